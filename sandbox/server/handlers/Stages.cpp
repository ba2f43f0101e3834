// Stage battles: beginning one, and believing its report only after fighting it again.

#include "data/Config.h"
#include "data/GlodalTollgate.h"
#include "data/GrowthRules.h"
#include "data/PetItem.h"
#include "data/PurchaseRules.h"
#include "data/StageNumbers.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/Refight.h"
#include "sandbox/server/game/StageProgress.h"
#include "sandbox/server/handlers/Dungeons.h"
#include "sandbox/server/handlers/Features.h"
#include "sandbox/server/handlers/Legend.h"
#include "sandbox/server/handlers/Mega.h"
#include "sandbox/server/handlers/SpecialDungeon.h"

namespace sandbox {
namespace {

using namespace pro_tollgate;

CGlodalTollgate& stageRows() { return *CGlodalTollgate::GetInstance(); }

// The first stage of a range, `base + 1`, has none before it and is open from the start. A later
// one needs at least one star on the stage numbered just below it.
bool followsPassedStage(const Player& player, int stageId, int base) {
  return stageId == base + 1 || progressOn(player, stageId - 1).max_star() > 0;
}

// The checks run from the path to the stage, through the player's level, to the stage itself, so a
// player who fails several of them is told of the earliest.
err_msg::Result mayEnterNormal(const Player& player, int stageId) {
  static const DataTable chapters("AllData/st_chapter.json");
  if (!followsPassedStage(player, stageId, kNormalStageBase)) return err_msg::PRE_GATE_NOT_FINISH;
  // Chapters count from 1 and the table's rows from 0, so chapter 1 reads row 0.
  if (player.info().level() < chapters[chapterOf(stageId) - 1].integer("level")) return err_msg::PLAYER_LEVEL_NOT_ENOUGH;
  // A normal stage that is not critical can be entered until its first star; after that only
  // critical stages may be fought again.
  const bool isSpent = !stageRows().isCritical(stageId) && progressOn(player, stageId).max_star() > 0;
  return isSpent ? err_msg::ERROR_TOLLGATE_ID : err_msg::SUCCESS;
}

// Looks at the last normal key stage of the chapter alone. That is enough because mayEnterNormal
// opens a stage only after the one before it has been passed.
bool hasCompleted(const Player& player, int chapter) {
  return progressOn(player, keyStagesOf(false, chapter).back()).max_star() > 0;
}

// Callers test the result as a condition, so SUCCESS has to stay the zero value and a refusal
// non-zero. A stage of a type not listed here cannot be entered.
err_msg::Result mayEnter(const Turn& turn, int stageId) {
  const Player& player = turn.player;
  switch (stageRows().GetFBType(stageId)) {
    case kFBNormal: return mayEnterNormal(player, stageId);
    case kFBElite:
      if (!hasCompleted(player, chapterOf(stageId))) return err_msg::ELITE_NOT_OPEN;
      if (!followsPassedStage(player, stageId, kEliteStageBase)) return err_msg::PRE_GATE_NOT_FINISH;
      // play_times grows in recordWin and in sweeps, not on entry, so an elite battle that is lost
      // or left uses up no attempt.
      return progressOn(player, stageId).play_times() < kEliteAttemptsADay ? err_msg::SUCCESS : err_msg::NO_ELITE_TIMES;
    case kFBDaily:
    case kFBGym: return mayEnterDungeon(turn, stageId);
    case kFBLegendary: return mayEnterLegendLair(turn, stageId);
    default: return err_msg::ERROR_TOLLGATE_ID;
  }
}

/// Gives each drop to some enemy of the stage to carry.
void placeDrop(Turn& turn, const PKStageInfo& stage, pro_common::RewardInfo& drop) {
  const int wave = turn.roll(kStageWaves);
  const int enemies = static_cast<int>(stage.filledSlots(wave).size());
  // A wave may have no filled slots; the lower bound of one keeps the roll from being asked for a
  // range of zero.
  drop.set_drop_pos(dropPosition(wave, turn.roll(std::max(enemies, 1))));
}

/// A battle that was never reported is forgotten; its energy stays spent.
SBeginTollgate beginStage(Turn& turn, const CBeginTollgate& request) {
  const PKStageInfo stage = stageTables().stage(request.tollgate_id());
  if (stage.tollgateId == 0) return answer<SBeginTollgate>(err_msg::ERROR_TOLLGATE_ID);
  // Both refusals come before the energy is spent, and the special dungeon's attempt is counted
  // only after that payment succeeds. A refused entry therefore costs neither energy nor an
  // attempt.
  if (const err_msg::Result refusal = mayEnter(turn, stage.tollgateId)) return answer<SBeginTollgate>(refusal);
  if (const err_msg::Result refusal = mayAttemptSpecialDungeon(turn, stage.tollgateId)) return answer<SBeginTollgate>(refusal);
  if (!spend(turn.player, MONEY_ENERGY, stage.useEnergy)) return answer<SBeginTollgate>(err_msg::LACK_OF_ENERGY);
  countSpecialDungeonAttempts(turn, stage.tollgateId);
  pushBalance(turn, MONEY_ENERGY);

  auto reply = answer<SBeginTollgate>(err_msg::SUCCESS);
  // Drops are rolled on entry and kept with the battle. finishStage grants this stored list and
  // does not roll again, so the player receives what this reply announced.
  for (pro_common::RewardInfo& drop : rollRewards(turn, stage.tollgateId)) {
    placeDrop(turn, stage, drop);
    *reply.add_rewards() = drop;
  }
  // There is room for one battle at a time: beginning another stage overwrites the stage and drops
  // of a battle still open.
  turn.player.mutable_battle()->set_stage_id(stage.tollgateId);
  *turn.player.mutable_battle()->mutable_drops() = reply.rewards();
  return reply;
}

/// What the client adds by itself after a win.
void payForWin(Turn& turn, const PKStageInfo& stage) {
  // Level, pet cap and top-level test are all worked out before gainExp runs. petLevelCap takes
  // the old experience and the gain separately, so reading the player afterwards would count the
  // gain twice.
  const int level = turn.info().level();
  const int exp = playerExpFor(stage.useEnergy, level);
  const int levelCap = growth::petLevelCap(level, turn.info().exp(), exp);
  const bool isAtTheTop = growth::isAtTopLevel(level);
  credit(turn.player, MONEY_GOLD, stage.goldCoin);
  credit(turn.player, MONEY_PET_EXP_POOL, stage.petSoul);
  gainExp(turn, exp);

  for (pro_pet::PetInfo& pet : *turn.player.mutable_pets()) {
    // Only pets seated in the team learn from the battle; the others keep their level and
    // experience.
    if (pet.status() != pet_fight) continue;
    const growth::PetGrowth grown = growth::grownPet(pet.level(), pet.exp(), stage.petExp, levelCap, isAtTheTop);
    pet.set_level(grown.level);
    pet.set_exp(grown.exp);
  }
}

void recordWin(Player& player, int stageId, int stars) {
  TollgateInfo& record = recordFor(player, stageId);
  // A weaker repeat does not lower the record: three stars followed by a win with one star stay
  // three.
  record.set_max_star(std::max(record.max_star(), stars));
  record.set_play_times(record.play_times() + 1);
  countMegaWins(player, stageId, 1);
  const FBType type = stageRows().GetFBType(stageId);
  if (const auto kind = taskKindOfStage(type)) advanceTasks(player, *kind, 1, stageId);
  if (isCountedGymStage(stageId)) advanceTasks(player, Enum_Task_Stage50k, 1);
}

/// A reported loss is taken on trust: it earns nothing.
SFinishTollgate finishStage(Turn& turn, const CFinishTollgate& report) {
  if (!turn.player.has_battle()) return answer<SFinishTollgate>(err_msg::NOT_START_TOLLGATE);
  // The battle is copied because the next line clears the original, while its stage and drops are
  // still needed below. Clearing before the checks means that one entry allows one report: after a
  // refusal, a second report gets NOT_START_TOLLGATE.
  const StageBattle battle = turn.player.battle();
  turn.player.clear_battle();
  if (report.star_number() == 0) return answer<SFinishTollgate>(err_msg::SUCCESS);

  const PKStageInfo stage = stageTables().stage(battle.stage_id());
  // The stage is fought again with the reported seed and skill releases, and the stars of that
  // fight decide. If the report says three and the refight gives two, the answer is DIFFERENT_STAR
  // and nothing is recorded or paid.
  const int stars = refightStage(turn.player, stage, report.seed(), releasesOf(report.player_skills()));
  if (stars == 0) return answer<SFinishTollgate>(err_msg::DIFFERENT_RESULT);
  if (stars != report.star_number()) return answer<SFinishTollgate>(err_msg::DIFFERENT_STAR);

  recordWin(turn.player, stage.tollgateId, stars);
  payForWin(turn, stage);
  for (const pro_common::RewardInfo& drop : battle.drops()) grant(turn, drop);
  return answer<SFinishTollgate>(err_msg::SUCCESS);
}

// Pays a chapter's box once for each difficulty, when its key stages of that difficulty all have
// the most stars. Normal and elite claims are kept in separate lists, so claiming chapter 2 in one
// leaves the other open.
SGetChapterReward openStarBox(Turn& turn, const CGetChapterReward& request) {
  static const DataTable chapters("AllData/st_chapter.json");
  const int chapter = request.chapter_id();
  const bool elite = request.gate_type() == kFBElite;
  // This range check must come before `chapters[chapter - 1]` is read below; a chapter of 0 would
  // otherwise ask for row -1.
  if (chapter < 1 || chapter > chapters.size() || (!elite && request.gate_type() != kFBNormal))
    return answer<SGetChapterReward>(err_msg::ERROR_CHAPTER_ID);

  STollgateList& progress = *turn.player.mutable_progress();
  auto& claimed = elite ? *progress.mutable_chapter_elite_rewards() : *progress.mutable_chapter_normal_rewards();
  if (std::ranges::count(claimed, chapter) > 0) return answer<SGetChapterReward>(err_msg::REWARD_BE_GOT);
  const auto isPerfect = [&](int stageId) { return progressOn(turn.player, stageId).max_star() == kMostStars; };
  if (!std::ranges::all_of(keyStagesOf(elite, chapter), isPerfect)) return answer<SGetChapterReward>(err_msg::CHAPTER_NOT_FINISH);

  claimed.Add(chapter);
  const int rewardId = chapters[chapter - 1].integer(elite ? "elite_full_reward" : "normal_full_reward");
  for (const pro_common::RewardInfo& reward : rollRewards(turn, rewardId)) grant(turn, reward);
  return answer<SGetChapterReward>(err_msg::SUCCESS);
}

/// One purchase gives back all of the day's attempts.
SBuyEliteTollgate buyEliteAttempts(Turn& turn, const CBuyEliteTollgate& request) {
  const Config& config = *Config::getInstence();
  const int stageId = request.tollgate_id();
  if (!isInEliteRange(stageId)) return answer<SBuyEliteTollgate>(err_msg::NOT_ELITE_TOLLGATE);
  // The purchase sets play_times to zero and does not add attempts, so it is refused while some
  // are left; they would be lost in the reset.
  if (progressOn(turn.player, stageId).play_times() < kEliteAttemptsADay)
    return answer<SBuyEliteTollgate>(err_msg::HAVE_ELITE_TIMES);

  TollgateInfo& record = recordFor(turn.player, stageId);
  const int purchase = record.buy_times() + 1;
  // The client names the number of the purchase it means to make. With one already made the next
  // is 2, so a request that still says 1 is refused and not charged at the price of the second.
  if (request.buy_times() != purchase || purchase > config.getVipCfg(turn.info().vip_level())->buy_elite_raid_times)
    return answer<SBuyEliteTollgate>(err_msg::NO_ELITE_TIMES);
  if (!spend(turn.player, MONEY_DIAMOND, config.getConsumeByType(kConsumeEliteAttempt, purchase)))
    return answer<SBuyEliteTollgate>(err_msg::LACK_OF_DIAMOND);

  record.set_buy_times(purchase);
  record.set_play_times(0);
  auto reply = answer<SBuyEliteTollgate>(err_msg::SUCCESS);
  reply.set_tollgate_id(stageId);
  reply.set_diamond(balance(turn.player, MONEY_DIAMOND));
  return reply;
}

// Entry costs are not returned, and a report that arrives afterwards finds no battle to finish.
void leaveStage(Turn& turn) { turn.player.clear_battle(); }

/// The fighters of a refused battle are for a developer to compare; they have no reply.
void noteRefusedFighters(Turn&) {}

}  // namespace

void addStageRoutes(Routes& routes) {
  routes.on(game_cmd::CBeginTollgate, beginStage);
  routes.on(game_cmd::CFinishTollgate, finishStage);
  routes.on(game_cmd::CGetChapterReward, openStarBox);
  routes.on(game_cmd::CBuyEliteTollgate, buyEliteAttempts);
  routes.on(game_cmd::CExitTollgate, leaveStage);
  routes.on(game_cmd::CPetDataList, noteRefusedFighters);
}

}  // namespace sandbox
