#pragma once

#include "shell/ScreenRegistry.h"
#include "tests/harness/game/Game.h"

/// The registry's openers, played by a test's finger on its stepped clock.
class GameHand : public ScreenHand {
public:
  explicit GameHand(Game& game) : m_game(game) {}

  void logIn() override { m_game.logIn(); }
  void tap(const engine::NodeKey& key, engine::Node* within) override { m_game.tap(key, within); }
  void tapAt(engine::Vec2 point) override { m_game.tapAt(point); }
  void tapBuilding(const char* building) override { m_game.tapBuilding(building); }
  engine::Widget* widget(const engine::NodeKey& key, engine::Node* within) override { return m_game.widget(key, within); }
  void frame(int count) override { m_game.frame(count); }
  bool advanceUntil(const std::function<bool()>& condition, double limitSeconds) override {
    return m_game.advanceUntil(condition, limitSeconds);
  }

private:
  Game& m_game;
};
