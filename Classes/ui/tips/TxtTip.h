#pragma once

#include "shell/QorLayer.h"

namespace engine {
class Label;
}

/// A tip that shows one text next to the finger. The scene owns it from `show` until `close`, or until the next tap.
class TxtTip : public QorLayer {
public:
  static TxtTip* show(std::string text, engine::Vec2 point);
  static void close();

  bool init() override;

private:
  void close(engine::Widget*, engine::TouchEvent event);

  engine::Label* m_text = nullptr;
  engine::Widget* m_background = nullptr;
};
