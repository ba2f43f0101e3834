#pragma once

#include "shell/QorLayer.h"
#include "ui/Replies.h"
#include "ui/Window.h"

namespace engine {
class ScrollView;
}  // namespace engine

/// The avatars that the player's level and progress have unlocked, one to choose and confirm. The profile window owns it; it
/// closes itself once the server has answered.
class ChangeIconLayer : public QorLayer {
public:
  static ChangeIconLayer* create() { return engine::create<ChangeIconLayer>(); }
  bool init() override;
  void onEnter() override;

private:
  void addCells();
  void OnCellTouched(engine::Widget* sender);
  void OnButtonConfirm();
  void close();
  void OnSChangeIcon(const char* data, int len);

  int m_chosenIcon = 0;
  bool m_isAsking = false;
  engine::Widget* m_panel = nullptr;
  engine::ScrollView* m_list = nullptr;
  LifetimeLog m_lifetime{"ChangeIconLayer"};
  Replies m_replies{this};
};
