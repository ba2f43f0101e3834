// The mailbox's requests: the list, reading one mail, and claiming its goods, which are delivered by the usual pushes, once.

#include "net/msg/mail.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/Mailbox.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

// Each handler works on the mails stored with the player, and answers with copies of their fields.
// The list leaves out the text and the goods, which come only with the reading of one mail.
// Reading and claiming first find the mail by its id and fail if it is gone. Reading keeps the
// mail, while claiming removes it, so a second claim fails.
constexpr int kUnread = 1;
constexpr int kRead = 2;

pro_mail::SMailList mailList(Turn& turn) {
  pro_mail::SMailList reply;
  for (const StoredMail& stored : turn.player.mails()) {
    pro_mail::MailInfo& mail = *reply.add_mail_list();
    mail.set_mail_id(stored.mail_id());
    mail.set_title(stored.title());
    mail.set_sender(stored.sender());
    mail.set_time(static_cast<int>(stored.time()));
    mail.set_status(stored.status());
  }
  return reply;
}

pro_mail::SReadMail readMail(Turn& turn, const pro_mail::CReadMail& request) {
  StoredMail* mail = findMail(turn.player, request.mail_id());
  if (!mail) return answer<pro_mail::SReadMail>(err_msg::FAILUE);
  // Only an unread mail changes; any other status is kept.
  if (mail->status() == kUnread) mail->set_status(kRead);
  auto reply = answer<pro_mail::SReadMail>(err_msg::SUCCESS);
  reply.set_mail_id(mail->mail_id());
  reply.set_context(mail->context());
  *reply.mutable_rewards() = mail->rewards();
  return reply;
}

/// A mail without goods has nothing to claim, and stays.
pro_mail::SGetMailReward claimMail(Turn& turn, const pro_mail::CGetMailReward& request) {
  StoredMail* mail = findMail(turn.player, request.mail_id());
  if (!mail || mail->rewards().empty()) return answer<pro_mail::SGetMailReward>(err_msg::FAILUE);
  for (const pro_common::RewardInfo& reward : mail->rewards()) grant(turn, reward);
  // Removed only after the loop, which still reads the rewards out of the stored mail.
  removeMail(turn.player, request.mail_id());
  auto reply = answer<pro_mail::SGetMailReward>(err_msg::SUCCESS);
  // The id comes from the request, since `mail` may not be used once its mail is removed.
  reply.set_mail_id(request.mail_id());
  return reply;
}

}  // namespace

void addMailRoutes(Routes& routes) {
  routes.on(game_cmd::CMailList, mailList);
  routes.on(game_cmd::CReadMail, readMail);
  routes.on(game_cmd::CGetMailReward, claimMail);
}

}  // namespace sandbox
