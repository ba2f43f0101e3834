#pragma once

#include <string>
#include <vector>

#include "net/msg/common.pb.h"
#include "sandbox.pb.h"

/// The mails that the game sends a player: a system reward, a guild notice. The player claims their goods once.
namespace sandbox {

struct Letter {
  std::string title;
  std::string sender;
  std::string context;
  std::vector<pro_common::RewardInfo> rewards = {};
};

/// Files the letter, unread, and returns it. Whoever sends it to a player who is online also pushes `SNewMail`.
StoredMail& postMail(Player& player, const Letter& letter, std::int64_t now);
/// Null for none.
StoredMail* findMail(Player& player, int mailId);
void removeMail(Player& player, int mailId);

}  // namespace sandbox
