#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "net/msg/error_message.pb.h"
#include "sandbox.pb.h"
#include "sandbox/server/game/World.h"

namespace sandbox {

/// The frame that carries a message under the command of its name.
Frame frameOf(const google::protobuf::Message& message);

/// One request of one player, as a handler sees it. What the handler does to `player`, and to the others through `world`, is
/// committed in one transaction before anything that it sends leaves the server, so a handler checks first and changes
/// afterwards.
struct Turn {
  Player& player;
  World& world;
  std::int64_t now;
  std::mt19937& dice;
  std::vector<Frame> sent = {};
  /// The distribution channel of the session that asks, as its login named it; -1 for none.
  int channel = -1;

  login::PlayerInfo& info() const { return *player.mutable_info(); }
  /// Sends a message ahead of the reply.
  void push(const google::protobuf::Message& message) { sent.push_back(frameOf(message)); }
  /// From 0 to `limit` - 1.
  int roll(int limit) const { return std::uniform_int_distribution(0, limit - 1)(dice); }
};

/// `return answer<SBuyEnergy>(err_msg::LACK_OF_DIAMOND);`
template <class Reply>
Reply answer(err_msg::Result ret) {
  Reply reply;
  reply.set_ret(ret);
  return reply;
}

}  // namespace sandbox
