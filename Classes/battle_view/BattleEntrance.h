#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/PetData.h"
#include "battle_view/BattleKinds.h"
#include "data/GlodalTower.h"
#include "data/StageTables.h"
#include "engine/scene/Texture.h"

// How another feature starts a battle, and what the replies that end it may ask of it. The battle screen itself stays
// inside its folder.

struct tagPVPUserInfo;

/// A battle as the screens that start it and the replies that end it see it. The battle screen is the one heir; the running
/// scene owns it from `enterBattle` until the player leaves.
class Battle {
public:
  virtual EnumPKStart kind() const = 0;
  /// `kBattleRunning`, `kBattleWon` or `kBattleLost`.
  virtual int result() const = 0;
  virtual bool isWin() const = 0;
  /// Our fighters and the three waves as they were built, for a server that refuses the report.
  virtual const std::array<std::vector<PetData>, 1 + kStageWaves>& builtFighters() const = 0;
  virtual void setTouchEnabled(bool enabled) = 0;
  /// Whether a line of the battle's story holds it, until a tap on the screen reads on.
  virtual bool isTellingStory() const = 0;

  // The reply handlers call these to open the result screen.

  virtual void SetGameOver() = 0;
  virtual void SetGameOverTower() = 0;
  virtual void SetGameOverGuildBoss(std::int64_t damage, int scoreGain, bool reachedMax) = 0;
  virtual void OnExitPKEx() = 0;
  /// The server's word on the catch that the last throw shows.
  virtual void OnCatchVerdict(bool accepted) = 0;
  /// The connection, lost, is back and the session taken up again: a report whose answer went with it is sent again.
  virtual void onSessionResumed() = 0;

protected:
  ~Battle() = default;
};

/// Each gives null when the battle cannot be fought: a table row is missing, or a camp has more than five fighters.
namespace battles {
/// The opening battle, or the tower's introduction.
Battle* opening();
Battle* stage(bool mode, bool autoFight, int tollgateId, std::vector<PKRewardInfo> drops);
/// An arena fight if `live`, else its replay.
Battle* arena(int seed, std::vector<PetData> ours, std::vector<PetData> theirs, bool live);
/// The replay of a battle between wounded teams.
Battle* woundedReplay(int seed, const std::vector<TowerPetC>& ours, const std::vector<TowerPetC>& theirs);
Battle* towerFloor(int tollgateId);
Battle* towerTrainer(const tagPVPUserInfo& trainer);
Battle* wildPet(int petId, int strive, int roll, int rate);
Battle* guildBoss(int bossId);
}  // namespace battles

/// Puts a battle that `battles` has made on the running scene. For null it tells the player and answers false, and the caller
/// stays on its screen; otherwise the caller hides its screen and the town.
bool enterBattle(Battle* battle);

/// Hands the loader the backdrop of a battle's first wave while the screen that asked for the battle waits for the server's
/// word, so that the battle's first frame does not decode it, nor, `Readied::Made`, make its texture.
void prepareBattleBackground(int background, engine::Readied readied = engine::Readied::Decoded);
/// Has helper threads read, at the same moment, the files of the armatures that the stage's battle adds as it opens (the
/// effects that every battle adds, and its fighters' forms, skills and buffs) and the tables of what a battle looks like, and
/// the loader decode the backdrop and the bar's pictures.
void readBattleFilesAhead(int stage);
/// Has helper threads read the tables that `readBattleFilesAhead` reads to find a stage's fighters, the monsters' table
/// above all, while the stage's detail waits for its fight button.
void readStageBattleTablesAhead();
/// Has the tables' helpers read the four in which a battle's fighters' armatures are found, the mega forms' and the three of
/// what a battle looks like, while the request whose answer names the fighters is on its way.
void readBattleTablesAhead();
/// The same as `readBattleFilesAhead` for the catch of a wild pet, which the server has chosen: the grass is searched for a
/// second or more before the battle opens, so the backdrop and the pictures of the bar and of the catch are uploaded too.
void readCatchBattleAhead(int petId, int strive);
/// The same for an arena fight of the player's team against a keeper's, or a land's holder's, whose team only the answer
/// gives, while its request waits for the answer.
void readArenaFightAhead(std::vector<PetData> keepers);
/// The same for an arena replay, from the fighters that are known: none, for a request that the answer gives them to, reads
/// only what every such battle adds. Without `readied` the backdrop and the bar's pictures are left to the battle.
void readArenaReplayAhead(std::vector<PetData> attackers, std::vector<PetData> defenders,
                          std::optional<engine::Readied> readied = engine::Readied::Made);
/// The same, and the backdrop and the bar's pictures, for the tower's introduction, which its first visit plays as the tower's
/// run arrives. Its fighters are found in the tables given, which the climb, built in the same frame, reads too; the battle
/// that the answer opens takes them from there.
void readTowerIntroductionAhead(const StageTables& tables);
/// Has the loader upload the introduction's backdrop and the bar's pictures, whose textures its first frame would make.
void readyTowerIntroductionPictures();

/// The battle on the running scene, or null.
Battle* battleUnderway();
