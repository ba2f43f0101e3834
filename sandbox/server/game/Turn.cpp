/*
 * Wraps a protobuf message in a frame by looking up its type's command in a table built once from
 * the command enum.
 */
#include "sandbox/server/game/Turn.h"

#include <map>

#include "net/msg/Schema.h"
#include "net/msg/game_cmd.pb.h"

namespace sandbox {

Frame frameOf(const google::protobuf::Message& message) {
  static const auto commands = [] {
    std::map<const google::protobuf::Descriptor*, int> byType;
    for (int i = 0; i < game_cmd::GameCmd_descriptor()->value_count(); ++i) {
      const int command = game_cmd::GameCmd_descriptor()->value(i)->number();
      byType.emplace(messageTypeOf(command), command);
    }
    return byType;
  }();
  Frame frame;
  // A type without a command makes `at` throw `std::out_of_range`.
  frame.set_command(commands.at(message.GetDescriptor()));
  frame.set_body(message.SerializePartialAsString());
  return frame;
}

}  // namespace sandbox
