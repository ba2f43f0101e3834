#pragma once

#include "shell/QorLayer.h"
#include "ui/Replies.h"
#include "ui/Window.h"

/// The golden touch: sells gold for diamonds, dearer with each of the day's uses. The scene owns it, and it closes itself.
class MidasLayer : public QorLayer {
public:
  static constexpr int kTag = 401;

  static MidasLayer* create() { return engine::create<MidasLayer>(); }
  /// Follow it with `show`.
  static MidasLayer* createAndAddToCurrentScene() { return findOrAddWindow<MidasLayer>(kTag); }
  bool init() override;

  void show();

private:
  void updateUI();
  void okBtnOnTouch();
  void cancelBtnOnTouch() { removeFromParent(); }
  void msgCallback(const char* data, int len);
  void showEffect(int multiplier);
  void hideEffect();

  engine::Widget* m_form = nullptr;
  engine::Widget* m_goldWon = nullptr;
  engine::Widget* m_critical = nullptr;
  int m_price = 0;
  Replies m_replies{this};
};
