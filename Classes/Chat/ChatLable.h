#pragma once

#include "engine/scene/Actions.h"
#include "engine/ui/Label.h"

struct BarrageLine;

/// One chat line crossing the town from right to left (the barrage). It counts itself on the chat store's lines on screen while
/// it lives, so that a line removed with the town is counted off too. The town owns it; its motion removes it at the end.
class ChatLable : public engine::Label {
public:
  static ChatLable* create(std::string text, float fontSize);
  ~ChatLable() override;

  /// Counts the line on the lines on screen, until it is released or destroyed.
  void countOn();
  /// Counts the line off and removes it.
  void ReleaseChatLable();

private:
  void countOff();

  bool m_isCounted = false;
};

/// The line's motion: a move-to that gives the line a new random colour about every 0.5 s when it is told to, and hides the
/// line while the barrage is switched off.
class MoveToChangeColor : public engine::Action {
public:
  static engine::ActionPtr create(float seconds, engine::Vec2 target, bool changesColor);
  MoveToChangeColor(float seconds, engine::Vec2 target, bool changesColor);

  /// Consumes three random draws at each change of colour.
  void update(engine::Node& target, float progress) override;

private:
  void onStart(engine::Node& target) override;

  engine::ActionPtr m_move;
  float m_lastRecolour = 0;
  bool m_changesColor;
};

/// Sends the text of a chat line across the town, when the town is shown and the barrage has room.
void showBarrageLine(const BarrageLine& message);
