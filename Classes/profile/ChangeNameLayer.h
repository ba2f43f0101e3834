#pragma once

#include "shell/QorLayer.h"
#include "ui/Replies.h"
#include "ui/Window.h"

/// A new name for the player, for diamonds. The profile window owns it; it closes itself, at once once the name is taken.
class ChangeNameLayer : public QorLayer {
public:
  static ChangeNameLayer* create() { return engine::create<ChangeNameLayer>(); }
  bool init() override;
  void onEnter() override;

private:
  void OnButtonConfirm();
  void close();
  void OnSChangeName(const char* data, int len);
  std::string typedName() const;

  engine::Widget* m_panel = nullptr;
  bool m_isAsking = false;
  LifetimeLog m_lifetime{"ChangeNameLayer"};
  Replies m_replies{this};
};
