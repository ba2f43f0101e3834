#pragma once

#include <memory>
#include <vector>

namespace google::protobuf {
class Descriptor;
class FileDescriptor;
class Message;
}  // namespace google::protobuf

/// Ends the program if the protobuf runtime does not fit the generated code. The application calls it first thing, which also
/// keeps the files that only scripts speak in the library, where they register with the rest when it is loaded.
void verifyProtocolRuntime();

/// Every definition file of the protocol.
[[nodiscard]] std::vector<const google::protobuf::FileDescriptor*> protocolFiles();

/// The type of the body that frames of this `game_cmd::GameCmd` number carry. Null for a command without a message, for a
/// block's marker and for a number that is no command.
[[nodiscard]] const google::protobuf::Descriptor* messageTypeOf(int command);

/// An empty message of that type, or null where there is none.
[[nodiscard]] std::unique_ptr<google::protobuf::Message> createMessage(int command);
