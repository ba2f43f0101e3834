#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/Singleton.h"

namespace pro_mail {
class MailInfo;
class SMailList;
}  // namespace pro_mail

enum MailStatus : int { kMailNew = 1, kMailRead = 2, kMailClaimed = 3 };

/// What the mailbox lists of one mail.
struct MailInfo {
  int mail_id = 0;
  int time = 0;
  int status = 0;  ///< A `MailStatus`.
  std::string title;
  std::string sender;
};

/// One attachment of a mail.
struct RewardInfo {
  int reward_type = 0;
  int item_id = 0;
  int number = 0;
};

/// The mailbox's order: unread first, then newest first.
bool MailSort(const MailInfo& a, const MailInfo& b);

/// The player's mails in the mailbox's order, from login until the return to the login scene.
class GolbalMailList {
public:
  static GolbalMailList* GetInstance() { return Singleton<GolbalMailList>::get(); }
  static void purge() { Singleton<GolbalMailList>::purge(); }

  const std::vector<MailInfo>& GetMailMap() const { return m_mails; }
  /// Null for none. Whoever changes the mail's status calls `SortState`.
  MailInfo* getMailInfo(int mailId);
  bool HaveNewMail() const;

  /// Adds a mail.
  void setMailInfo(const pro_mail::MailInfo& mail);
  void DeleteMail(int mailId);
  void clearMap() { m_mails.clear(); }
  /// The whole list, as the server sends it.
  void replaceMails(const pro_mail::SMailList& list);
  void SortState();

  /// The attachments whose claim is under way; the reply does not repeat them.
  void setCurrentReward(std::vector<RewardInfo> rewards) { m_currentReward = std::move(rewards); }
  std::vector<RewardInfo> getCurrentReward() const { return m_currentReward; }

private:
  std::vector<MailInfo> m_mails;
  std::vector<RewardInfo> m_currentReward;
};
