#pragma once

#include <functional>

class ScreenHand;

/// The kind of a battle (PK, "player kill"): where its fighters come from and how its end is reported.
enum EnumPKStart : int {
  PKSTART_DEFAULT,  ///< A new player's opening battle, or the introduction to the tower.
  PKSTART_ARENA,
  PKSTART_STAGE,
  PKSTART_REPLAY,
  PKSTART_TOWER,
  PKSTART_TOWER_TRAINER,
  PKSTART_CATCH,
  PKSTART_GUILD_BOSS,
};

constexpr bool isTowerBattle(EnumPKStart kind) { return kind == PKSTART_TOWER || kind == PKSTART_TOWER_TRAINER; }

/// A screen that starts battles and stays, hidden, while they run. The battle's end finds it by its tag and tells it.
class BattleCaller {
public:
  /// The battle is over and the screen shows again.
  virtual void OnReturnFromBattle(EnumPKStart kind) = 0;
  /// The player left the battle for another feature, and the screen is about to close.
  virtual void OnLeaveBattleForElsewhere(EnumPKStart) {}
  /// The result stands, seconds before the player can leave it: the screen has the loader ready what the battle's outcome
  /// will have it show anew, through the purge of the caches that leaving makes.
  virtual void readyReturn() {}

protected:
  ~BattleCaller() = default;
};

/// The values of `m_result`, of a wave or of the whole battle.
inline constexpr int kBattleRunning = -1;
inline constexpr int kBattleWon = 0;
inline constexpr int kBattleLost = 1;

/// One drop of a stage, as the server's start reply gives it.
struct PKRewardInfo {
  int rewardType = 0;
  int itemId = 0;
  int number = 0;
  int dropPos = 0;  ///< Wave times ten, plus the sole id of the enemy that drops it.
};

/// The wild pet of a catch battle, and the server's word on catching it.
struct CatchTarget {
  int petId = 0;
  int strive = 0;
  int roll = 0;
  int rate = 0;
};

enum class ThrowOutcome { Escaped = 1, Caught, CaughtBySpecialBall };

/// The search through the grass before a catch battle, which keeps every touch: the rarer the pet, the more `loops`, eight at
/// most. `searched` runs after the last, unless it was made of a callback whose target has gone meanwhile.
void searchTheGrass(int loops, std::function<void()> searched);

/// A player's way through the running battle without a super skill, for the screen registry's openers: every line of a story
/// read, every level-up closed, the arrow followed after each wave, up to the result's exit button, which is left to tap.
void watchToTheEnd(ScreenHand& hand);
