/*
 * Draws one mailbox row and reacts to its tap. SetData copies a mail into the row and reload draws
 * from that copy, so a change in the store does not show until the copy changes too. A tap asks
 * the server for the mail and marks it read both in the store and in the copy.
 */
#include "mail/Mail.h"

#include <ctime>

#include "data/Config.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/mail.pb.h"

using namespace engine;

namespace {

// MailLayer.cpp spaces the rows by the same width and height, so the two must change together.
constexpr Size kRowSize{446, 74};
constexpr float kFontSize = 17;
constexpr Color kInk{72, 37, 8};
constexpr Color kTitleInk{40, 24, 60};
constexpr Size kSenderBox{188, 22};
constexpr Vec2 kTitlePlace{-100, 16};
constexpr Vec2 kSenderPlace{-100, -25};
constexpr Vec2 kDatePlace{95, -25};

// Takes seconds since the epoch and gives the day in the device's time zone. A date such as
// 2024-03-09 needs 11 bytes with its terminator, so 16 are enough.
std::string localDate(int time) {
  const std::time_t when = time;
  std::tm local{};
  localtime_r(&when, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

Label* addLabel(Widget* row, Vec2 anchor, Vec2 place) {
  Label* label = Label::create({}, kFontSize);
  label->setAnchorPoint(anchor);
  label->setPosition(place);
  row->addChild(label);
  return label;
}

}  // namespace

bool Mail::init() {
  if (!Button::init()) return false;
  setName(kName);
  m_title = addLabel(this, {0, 0.5f}, kTitlePlace);
  m_title->setColor(kTitleInk);
  m_sender = addLabel(this, {0, 0}, kSenderPlace);
  m_sender->setColor(kInk);
  // A long name shrinks rather than run into the date.
  m_sender->setContentSize(kSenderBox);
  m_date = addLabel(this, {0, 0}, kDatePlace);
  m_date->setColor(kInk);
  onTap(this, &Mail::open);
  return true;
}

void Mail::onEnter() {
  Button::onEnter();
  setTouchEnabled(true);
}

void Mail::SetData(const MailInfo& mail) {
  m_mail = mail;
  reload();
}

// A mail that is no longer new gets the same picture for all three textures.
void Mail::reload() {
  const bool isNew = m_mail.status == kMailNew;
  const char* face = isNew ? "youxiang/YXUI_diban4.png" : "youxiang/YXUI_diban3.png";
  loadTextures(face, isNew ? "youxiang/YXUI_diban5.png" : "youxiang/YXUI_diban3.png", face);
  setSize(kRowSize);
  m_title->setText(m_mail.title);
  m_sender->setText(Config::getInstence()->getLanguage("mail_sender") + "  " + m_mail.sender);
  m_date->setText(localDate(m_mail.time));
}

/// The row shows the mail as read at once; the server agrees when it answers.
void Mail::open() {
  // The request goes out before the status is looked at, because a mail that was read earlier
  // still needs the server's reply to open.
  pro_mail::CReadMail request;
  request.set_mail_id(m_mail.mail_id);
  GAME_SEND(game_cmd::CReadMail, &request, true);

  GolbalMailList* mailbox = GolbalMailList::GetInstance();
  MailInfo* stored = mailbox->getMailInfo(m_mail.mail_id);
  // Only a new mail becomes read, so a claimed one keeps its status.
  if (!stored || stored->status != kMailNew) return;
  stored->status = kMailRead;
  m_mail.status = kMailRead;
  reload();
  mailbox->SortState();
}
