/*
 * Keeps the mails in one vector that is sorted again after each addition, so readers can show it
 * as it stands. Lookups by id scan it from the front.
 */
#include "data/GolbalMailList.h"

#include <algorithm>

#include "net/msg/mail.pb.h"

bool MailSort(const MailInfo& a, const MailInfo& b) { return a.status != b.status ? a.status < b.status : a.time > b.time; }

// The pointer aims into the vector: a later addition, deletion or sort can leave it on another
// mail or make it invalid.
MailInfo* GolbalMailList::getMailInfo(int mailId) {
  const auto found = std::ranges::find(m_mails, mailId, &MailInfo::mail_id);
  return found == m_mails.end() ? nullptr : &*found;
}

bool GolbalMailList::HaveNewMail() const { return std::ranges::count(m_mails, kMailNew, &MailInfo::status) > 0; }

void GolbalMailList::setMailInfo(const pro_mail::MailInfo& mail) {
  m_mails.push_back({mail.mail_id(), mail.time(), mail.status(), mail.title(), mail.sender()});
  SortState();
}

void GolbalMailList::replaceMails(const pro_mail::SMailList& list) {
  clearMap();
  for (const auto& mail : list.mail_list()) setMailInfo(mail);
}

void GolbalMailList::DeleteMail(int mailId) {
  const auto found = std::ranges::find(m_mails, mailId, &MailInfo::mail_id);
  if (found != m_mails.end()) m_mails.erase(found);
}

// Mails equal in both status and time keep their present order.
void GolbalMailList::SortState() { std::ranges::stable_sort(m_mails, MailSort); }
