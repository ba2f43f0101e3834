#pragma once

#include <functional>

class Game;
class Stage;

/// How long the fighters of a battle go on walking onto the field once its first second has passed, when the first ball of a
/// catch is ready. A picture of the field waits for them.
constexpr double kWalkOnSeconds = 1.5;

/// Taps the card of one of our fighters, without waiting afterwards.
void tapCard(Stage& stage, int soleId);

/// Moves a story on by one line. `playBattle` and `watchBattle` do so by themselves.
void tapStory(Stage& stage);

/// Plays the running battle as an eager player does: every super skill as soon as it is ready, and the arrow after each wave.
/// It returns when the battle is decided; the report follows two seconds after the last drop has landed.
/// `meanwhile` runs every few frames.
void playBattle(Stage& stage, const std::function<void()>& meanwhile = {});
/// The same without a super skill.
void watchBattle(Stage& stage, const std::function<void()>& meanwhile = {});
/// Leaves the report of a battle that has been decided by its exit, the one after a win or the one after a loss, once the report
/// offers it and two seconds have passed, as for a player who reads it.
void leaveBattleReport(Game& game);
