/*
 * Keeps the mails inside the player record: posting appends one under a fresh id, while finding
 * and removing go through the list by that id.
 */
#include "sandbox/server/game/Mailbox.h"

#include <algorithm>

namespace sandbox {

StoredMail& postMail(Player& player, const Letter& letter, std::int64_t now) {
  // The counter never goes back when a mail is removed, so an id is not given out twice.
  player.set_last_mail_id(player.last_mail_id() + 1);
  StoredMail& mail = *player.add_mails();
  mail.set_mail_id(player.last_mail_id());
  mail.set_title(letter.title);
  mail.set_sender(letter.sender);
  mail.set_context(letter.context);
  mail.set_time(now);
  mail.set_status(1);
  for (const pro_common::RewardInfo& reward : letter.rewards) *mail.add_rewards() = reward;
  return mail;
}

// Points into the player's own list, so don't hold it across a removal.
StoredMail* findMail(Player& player, int mailId) {
  for (StoredMail& mail : *player.mutable_mails()) {
    if (mail.mail_id() == mailId) return &mail;
  }
  return nullptr;
}

void removeMail(Player& player, int mailId) {
  auto& mails = *player.mutable_mails();
  const auto gone = std::ranges::remove_if(mails, [mailId](const StoredMail& mail) { return mail.mail_id() == mailId; });
  mails.erase(gone.begin(), gone.end());
}

}  // namespace sandbox
