#pragma once

namespace game_cmd {
enum GameCmd : int;
}
namespace google::protobuf {
class Message;
}

/// Sends a request to the game server, or drops it when there is no connection. A null message is an empty body.
/// With `wait` the spinner shows until a reply comes, and the reply time-out is armed.
void GAME_SEND(game_cmd::GameCmd cmd, const google::protobuf::Message* msg, bool wait);
