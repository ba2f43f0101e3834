#pragma once

#include <functional>
#include <string>

namespace google::protobuf {
class Message;
}

/// A message as logs show it: its full type name, then its text form in braces. Pass codes, passwords, session keys and gift
/// codes are masked, so this is the only text form of a message that may be written anywhere.
[[nodiscard]] std::string logForm(const google::protobuf::Message& message);

/// A line of the protocol's log, which the log makes when it writes it: printing a message in full is left to the log's own
/// thread. It reads only what it owns.
using ProtocolLine = std::function<std::string()>;
using ProtocolLog = void (*)(ProtocolLine line);

/// Names the log that the two functions below write to; the shell does so at launch. Without one they do nothing.
void setProtocolLog(ProtocolLog log);

/// Logs the log form of a message that is sent or was received, as the message is now: the line holds a copy of it.
void logMessage(const google::protobuf::Message& message);

void logProtocolLine(const std::string& line);
