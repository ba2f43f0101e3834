#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/TouchGroup.h"

/// The full-screen view of the debug log, with a button that closes it and one that empties the log. The running scene owns
/// it, and it closes itself.
class LogLayer : public engine::TouchGroup {
public:
  static LogLayer* create() { return engine::create<LogLayer>(); }
  bool init() override;

  void setText(const std::string& text) { m_label->setText(text); }

private:
  void closeHandle() { removeFromParent(); }
  void clearHandle();

  engine::Label* m_label = nullptr;
};
