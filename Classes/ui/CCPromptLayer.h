#pragma once

#include "ui/Window.h"

/// A board with one text that slides in over the dimmed screen. The scene owns it, and a touch after its arrival removes it.
class CCPromptLayer : public engine::Layer {
public:
  static void show(std::string text);
  static CCPromptLayer* create(std::string text) { return engine::create<CCPromptLayer>(std::move(text)); }
  explicit CCPromptLayer(std::string text);

  bool ccTouchBegan(const engine::Touch&) override { return true; }
  void ccTouchEnded(const engine::Touch&) override;

private:
  LifetimeLog m_log{"CCPromptLayer"};
  bool m_hasArrived = false;
};
