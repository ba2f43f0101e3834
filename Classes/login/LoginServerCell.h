#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "login/ServerData.h"

/// One server of the paged list: its name and its state. Its page owns it.
class LoginServerCell : public engine::Panel {
public:
  static LoginServerCell* create() { return engine::create<LoginServerCell>(); }
  bool init() override;

  void setData(const serverData& server);
  const serverData& getData() const { return m_server; }

private:
  engine::Label* m_name = nullptr;
  engine::ImageView* m_state = nullptr;
  serverData m_server;
};
