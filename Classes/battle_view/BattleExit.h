#pragma once

#include "battle_view/BattleKinds.h"

// The steps out of a battle, which the battle screen and the result screen share.

/// Where `OnExitPK` leads.
enum ExitDestination : int { kExitToCaller, kExitToPetGrowth, kExitToForge, kExitToTopUp };

/// Whether this is a battle for a normal or an elite stage.
bool isChapterBattle(EnumPKStart kind);
/// Whether the server has to be told when the player walks out of such a battle.
constexpr bool isLeaveReported(EnumPKStart kind) { return kind != PKSTART_DEFAULT && kind != PKSTART_ARENA; }

/// Frees the layouts, pictures and armatures that nothing shows any more.
void releaseBattleResources();
/// Brings back the screen that started the battle, the town and its music.
void returnToCaller(EnumPKStart kind);
/// Lets the screen that started the battle ready what it will show when the player comes back to it.
void readyCallerToReturn(EnumPKStart kind);
/// All that follows the removal of the battle: the calling screen or the destination, the town, and the tutorial's next step.
/// The channel hears of a finished stage only when it was `won`; a lost one it has heard of from the loss board.
void leaveBattleFor(EnumPKStart kind, int destination, bool won);
