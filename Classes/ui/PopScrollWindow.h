#pragma once

#include "engine/ui/TouchGroup.h"

/// A paper scroll that unrolls from the middle of the screen. No screen opens it at present. Its parent owns it.
class PopScrollWindow : public engine::TouchGroup {
public:
  static PopScrollWindow* create() { return engine::create<PopScrollWindow>(); }
  bool init() override;

  /// Starts rolled up.
  void show();

private:
  engine::Node* m_leftRoller = nullptr;
  engine::Node* m_rightRoller = nullptr;
  engine::Node* m_paper = nullptr;
  engine::Node* m_stencil = nullptr;
};
