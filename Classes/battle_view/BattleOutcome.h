#pragma once

#include <cstdint>
#include <vector>

class CCGamePKLayer;

/// One pet on the win board.
struct PetInfoOver {
  int iconId = 0;
  int exp = 0;      ///< Within its level.
  int expNeed = 0;  ///< The result screen fills this in.
  int expGain = 0;
  int level = 0;
  int teamSlot = 0;
  int advance = 0;
  int star = 0;
  int form = 0;  ///< Form 0 shows no stars.
};

/// One reward on the win board.
struct OverRewardInfo {
  int rewardType = 0;
  int itemId = 0;
  int number = 0;
};

/// All that the win board shows.
struct BattleWinnings {
  int petSoul = 0;
  int gold = 0;
  int playerExp = 0;
  int stars = 0;
  std::vector<PetInfoOver> pets;
  std::vector<OverRewardInfo> rewards;
  bool grantExp = false;  ///< The board writes the experience into the stores when it has counted it up.
};

/// Whether the result screen stands. A repeated reply must not open a second board, which would grant the experience again.
bool isResultOpen();
/// The three faces of the result screen, opened over a battle.
void openWinBoard(const CCGamePKLayer& battle, const BattleWinnings& winnings);
void openLossPanel(const CCGamePKLayer& battle);
void openBossBoard(const CCGamePKLayer& battle, std::int64_t damage, int scoreGain, bool reachedMax);
