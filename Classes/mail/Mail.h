#pragma once

#include "data/GolbalMailList.h"
#include "engine/ui/Button.h"

namespace engine {
class Label;
}

/// One row of the mailbox: title, sender and date of its own copy of a mail. A tap opens the mail. The list owns it.
class Mail : public engine::Button {
public:
  /// Every row's name.
  static constexpr const char* kName = "Mail";

  static Mail* create() { return engine::create<Mail>(); }
  bool init() override;
  void onEnter() override;

  void SetData(const MailInfo& mail);
  void reload();
  const MailInfo& mail() const { return m_mail; }

private:
  void open();

  MailInfo m_mail;
  engine::Label* m_title = nullptr;
  engine::Label* m_sender = nullptr;
  engine::Label* m_date = nullptr;
};
