#include "net/MsgHeader.h"

#include <google/protobuf/message.h>

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little && sizeof(MsgHeader) == MsgHeader::kSize,
              "A header is copied to and from the wire as it lies in memory.");

MsgHeader MsgHeader::decode(const char* bytes) {
  MsgHeader header;
  std::memcpy(&header, bytes, kSize);
  return header;
}

std::string makeFrame(int command, std::string_view body) {
  const MsgHeader header{command, static_cast<std::int32_t>(body.size())};
  std::string frame(reinterpret_cast<const char*>(&header), MsgHeader::kSize);
  frame += body;
  return frame;
}

std::string makeFrame(int command, const google::protobuf::Message* message) {
  // The strict form would end the program over an unset required field; the server is the judge of that.
  return makeFrame(command, message ? message->SerializePartialAsString() : std::string());
}
