#include "data/GolbalMailList.h"
#include "hub/HubRoutes.h"
#include "mail/MailTheme.h"
#include "net/msg/Reply.h"
#include "net/msg/mail.pb.h"

namespace {

/// An open mailbox keeps its rows until it is next rebuilt.
void OnSMailList(const char* data, int len) {
  if (const auto reply = parseReply<pro_mail::SMailList>(data, len)) GolbalMailList::GetInstance()->replaceMails(*reply);
}

/// A refusal opens nothing; the row stays read.
void OnSReadMail(const char* data, int len) {
  const auto reply = parseReply<pro_mail::SReadMail>(data, len);
  if (succeeded(reply)) MailTheme::MailThemeShow(*reply);
}

/// After a refusal the mail stays in the list.
void OnSGetMailReward(const char* data, int len) {
  const auto reply = parseReply<pro_mail::SGetMailReward>(data, len);
  if (succeeded(reply)) MailTheme::GetReward(reply->mail_id());
}

}  // namespace

void addMailReplies(HubRoutes& routes) {
  using enum HubRoutes::Afterwards;
  routes.on(game_cmd::SMailList, OnSMailList, kRefresh);
  routes.on(game_cmd::SReadMail, OnSReadMail, kRefresh);
  routes.on(game_cmd::SGetMailReward, OnSGetMailReward, kRefresh);
}
