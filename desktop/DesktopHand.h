#pragma once

#include "shell/ScreenRegistry.h"

namespace engine {
class Window;
}

/// The registry's openers, played in the window in real time by a finger of its own, before the player takes over.
class DesktopHand : public ScreenHand {
public:
  explicit DesktopHand(engine::Window& window) : m_window(window) {}

  void logIn() override;
  void tap(const engine::NodeKey& key, engine::Node* within = nullptr) override;
  void tapAt(engine::Vec2 point) override;
  void drag(const engine::NodeKey& key, engine::Vec2 offset, engine::Node* within = nullptr) override;
  void hold(const engine::NodeKey& key, engine::Node* within = nullptr) override;
  void type(std::string_view text) override;
  void tapBuilding(const char* building) override;
  engine::Widget* widget(const engine::NodeKey& key, engine::Node* within = nullptr) override;
  void frame(int count = 1) override;
  bool advanceUntil(const std::function<bool()>& condition, double limitSeconds = 30) override;

private:
  void press(engine::Vec2 point);
  void moveTo(engine::Vec2 point);
  void release();

  engine::Window& m_window;
  engine::Vec2 m_finger;
};
