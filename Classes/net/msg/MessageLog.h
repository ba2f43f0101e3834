#pragma once

#include <string>

namespace google::protobuf {
class Message;
}

/// A message as logs show it: its full type name, then its text form in braces. Pass codes, passwords, session keys and gift
/// codes are masked, so this is the only text form of a message that may be written anywhere.
[[nodiscard]] std::string logForm(const google::protobuf::Message& message);

using ProtocolLog = void (*)(const std::string& line);

/// Names the log that the two functions below write to; the shell does so at launch. Without one they do nothing.
void setProtocolLog(ProtocolLog log);

/// Logs the log form of a message that is sent or was received.
void logMessage(const google::protobuf::Message& message);

void logProtocolLine(const std::string& line);
