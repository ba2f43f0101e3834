#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/TouchGroup.h"

/// The full-screen view of the debug log. It needs nothing from the package. The running scene owns it, and it closes itself.
class LogLayer : public engine::TouchGroup {
public:
  static LogLayer* create() { return engine::create<LogLayer>(); }
  bool init() override;

  void setText(const std::string& text) { m_label->setText(text); }

private:
  void addTextButton(engine::Widget* panel, const char* title, engine::Vec2 position, void (LogLayer::*handler)());
  void closeHandle() { removeFromParent(); }
  void clearHandle();

  engine::Label* m_label = nullptr;
};
