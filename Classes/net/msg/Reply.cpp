#include "net/msg/Reply.h"

#include <google/protobuf/message.h>

#include "net/msg/MessageLog.h"

using google::protobuf::Message;

namespace {

bool lacksRequired(const Message& reply, const std::string& fieldName) {
  const auto* field = reply.GetDescriptor()->FindFieldByName(fieldName);
  return field && field->is_required() && !reply.GetReflection()->HasField(reply, field);
}

// What was read of a bad body stays out of the log: a credential under a garbled tag would not be masked.
bool refuse(const Message& reply, const char* reason) {
  logProtocolLine("parse " + reply.GetTypeName() + " err: " + reason);
  return false;
}

}  // namespace

bool parseReply(Message& reply, const char* body, int length) {
  const bool hasBytes = length == 0 || (length > 0 && body);
  if (!hasBytes || !reply.ParsePartialFromArray(body, length)) return refuse(reply, "not valid wire data");
  if (lacksRequired(reply, "ret")) return refuse(reply, "no ret");
  if (lacksRequired(reply, "result")) return refuse(reply, "no result");

  logMessage(reply);
  return true;
}
