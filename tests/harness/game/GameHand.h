/*
 * Passes the calls of `ScreenHand` on to a `Game`, so that code written against that interface can
 * drive a test. It holds no state but a reference, so the `Game` has to outlive it.
 */
#pragma once

#include "engine/ui/Widget.h"
#include "shell/ScreenRegistry.h"
#include "tests/harness/game/Game.h"

/// The registry's openers, played by a test's finger on its stepped clock.
class GameHand : public ScreenHand {
public:
  explicit GameHand(Game& game) : m_game(game) {}

  void logIn() override { m_game.logIn(); }
  void tap(const engine::NodeKey& key, engine::Node* within) override { m_game.tap(key, within); }
  void tapAt(engine::Vec2 point) override { m_game.tapAt(point); }
  // `Game` drags from a point and not from a widget, so the key is looked up first and the centre
  // of what it finds is used. If there is no such widget, neither this nor `hold` touches the
  // screen.
  void drag(const engine::NodeKey& key, engine::Vec2 offset, engine::Node* within) override {
    if (engine::Widget* target = m_game.widget(key, within)) m_game.dragFrom(Game::centerOf(target), offset);
  }
  void hold(const engine::NodeKey& key, engine::Node* within) override {
    if (engine::Widget* target = m_game.widget(key, within)) m_game.press(Game::centerOf(target));
  }
  void type(std::string_view text) override { m_game.type(text); }
  void tapBuilding(const char* building) override { m_game.tapBuilding(building); }
  engine::Widget* widget(const engine::NodeKey& key, engine::Node* within) override { return m_game.widget(key, within); }
  void frame(int count) override { m_game.frame(count); }
  bool advanceUntil(const std::function<bool()>& condition, double limitSeconds) override {
    return m_game.advanceUntil(condition, limitSeconds);
  }

private:
  Game& m_game;
};
