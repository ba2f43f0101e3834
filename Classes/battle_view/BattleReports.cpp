// The end of a battle: what each kind tells the server, and what the answer does to the stores.

#include <fmt/core.h>

#include "Public/PlayerData.h"
#include "battle_view/BattleDrops.h"
#include "battle_view/BattleOutcome.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPetLayer.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "data/PetManager.h"
#include "data/RewardItem.h"
#include "data/StageRules.h"
#include "data/TaskManager.h"
#include "data/TeamManager.h"
#include "data/TowerRules.h"
#include "engine/core/Log.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"
#include "net/msg/tollgate.pb.h"
#include "net/msg/tower.pb.h"
#include "shell/TalkingData.h"

namespace {

using Views = std::vector<engine::RefPtr<CCPetLayer>>;

// Counted from the moment the field is cleared on a finished battle. The resend after a reconnect
// calls `SendGameOver` directly and does not wait.
constexpr float kSecondsBeforeReport = 2;

int constant(const char* name) { return Config::getInstence()->getConstDataInt(name); }

// Callers must widen one operand to 64 bits before adding, or the sum overflows before it gets
// here. With that, 2147483647 plus 1 stays 2147483647 instead of turning negative.
int saturated(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)); }

/// With the seed, these are all that the server needs to fight the same battle.
template <class Releases>
void writeReleases(Releases& list) {
  for (const auto& [wave, frames] : IEvent::GetInstance()->GetSceneActMap()) {
    for (const auto& [frame, fighters] : frames) {
      for (const int fighter : fighters) {
        // One entry per fighter, not per frame: two fighters that released in the same frame of a
        // wave give two entries with equal scene and frame.
        auto& release = *list.Add();
        release.set_scene(wave);
        release.set_frame(frame);
        release.set_pet_id(fighter);
      }
    }
  }
}

// Copies what the battle left of a tower pet back into the tower store. A pet is matched under its
// own id or its mega id, and one that has no view keeps its stored values.
void keepWounds(TowerPetC& pet, const Views& views, bool mayRest) {
  const auto view = std::ranges::find_if(
      views, [&](const CCPetLayer* fighter) { return fighter->m_petId == pet.uu_id || fighter->m_megaPetId == pet.uu_id; });
  if (view == views.end()) return;
  // A view's health can fall below zero, since `OnSetBlood` does not stop there: 30 health hit for
  // 50 stands at -20 and is stored as 0.
  pet.cur_hp = std::max((*view)->m_hp, 0);
  pet.cur_anger = (*view)->m_power;
  // Comes after the copying, so that resting starts from the wounds of this battle and not from
  // those stored before it.
  if (mayRest) tower::rest(pet);
}

// Raises the player's progress after a won stage. The normal range is tested first, so an id
// reaches the elite test only above the normal limit; an id above both limits moves neither.
// Taking the maximum keeps a replay of an earlier stage from lowering the progress.
void recordStageWin(int stageId, int stars) {
  const int chapters = constant("chapter_max");
  if (stageId <= kNormalStageBase + kNormalStagesPerChapter * chapters) {
    profile().nGuanKaId = std::max(profile().nGuanKaId, stageId);
  } else if (stageId <= kEliteStageBase + kEliteStagesPerChapter * chapters) {
    profile().nGuanKaIdElite = std::max(profile().nGuanKaIdElite, stageId);
  }

  CGlodalTollgate& stages = *CGlodalTollgate::GetInstance();
  // Keeps the best result: a two-star win after a three-star one leaves three.
  if (stars > stages.GetData(Enum_max_star)) stages.SetData(Enum_max_star, stars);
  stages.SetData(Enum_play_times, saturated(std::int64_t{stages.GetData(Enum_play_times)} + 1));
  if (isCountedGymStage(stageId)) TaskManager::getInstence()->taskProcessChange(Enum_Task_Stage50k, 1, 0);
}

/// The team's pets, which gain experience, in the order of their cards.
std::vector<PetInfoOver> growingPetLines(const Views& views, int expGain) {
  std::vector<PetInfoOver> lines(views.size());
  auto view = views.begin();
  for (int slot = 0; slot < kTeamSize && view != views.end(); ++slot) {
    const PetItem* pet = TeamManager::getInstence()->members[slot].pet;
    if (!pet) continue;
    // Level and experience are read from the stored pet before the gain is added; the board counts
    // up from them.
    lines[(*view++)->m_sortId] = {.iconId = pet->getConfig()->icon_id,
                                  .exp = pet->exp,
                                  .expGain = expGain,
                                  .level = pet->level,
                                  .teamSlot = slot,
                                  .advance = pet->advance,
                                  .star = pet->getStar(),
                                  .form = pet->getConfig()->form};
  }
  return lines;
}

/// The fighters as they stand on the field.
std::vector<PetInfoOver> fighterLines(const Views& views) {
  // These lines carry no experience, and `teamSlot` is merely the position in the list: 0 for the
  // first view, 1 for the next.
  std::vector<PetInfoOver> lines;
  for (const CCPetLayer* view : views) {
    lines.push_back({.iconId = view->m_modelId,
                     .level = view->m_level,
                     .teamSlot = static_cast<int>(lines.size()),
                     .advance = view->m_advance,
                     .star = view->m_star,
                     .form = PetManager::getInstence()->getPetConfig(view->m_petId)->form});
  }
  return lines;
}

// Turns drops into board lines, adding up equal chips. Two drops of 2 and 3 of the same chip make
// one line of 5, while two equal drops of another type stay two lines.
std::vector<OverRewardInfo> rewardLines(const std::vector<PKRewardInfo>& drops) {
  std::vector<OverRewardInfo> lines;
  for (const PKRewardInfo& drop : drops) {
    // An inclusive range over the reward types, so it depends on their numeric order: a type
    // inserted between these two would stack as well.
    const bool stacks = drop.rewardType >= reward_type_equipchip && drop.rewardType <= reward_type_propchip;
    const auto same = std::ranges::find_if(
        lines, [&](const OverRewardInfo& line) { return line.rewardType == drop.rewardType && line.itemId == drop.itemId; });
    if (stacks && same != lines.end()) {
      same->number = saturated(std::int64_t{same->number} + drop.number);
    } else {
      lines.push_back({drop.rewardType, drop.itemId, drop.number});
    }
  }
  return lines;
}

// Adds a won tower battle to the running totals. Each call adds again, so it must run once per
// result. A trainer changes only the gold; a floor brings both feathers and the gold of its stage.
void creditTowerRun(EnumPKStart kind) {
  tagTowerData& run = *CGlodalTower::GetInstance()->GetTowerData();
  if (kind == PKSTART_TOWER_TRAINER) {
    run.nGold = tower::withTrainerBonus(run.nGold);
    return;
  }
  run.nFeather = tower::sum(run.nFeather, tower::feathersFor(run.nCurFloor));
  run.nGold = tower::sum(run.nGold, CGlodalTollgate::GetInstance()->GetData(Enum_gold_coin, tower::stageOf(run.nCurFloor)));
}

}  // namespace

// A field cleared while the battle is not yet finished reports nothing.
void CCGamePKLayer::onFieldCleared() {
  if (m_finished) scheduleOnce(&CCGamePKLayer::SendGameOver, kSecondsBeforeReport);
}

// Fixes the stars and the result, then hands over to the report of the battle's kind. It can run a
// second time through `onSessionResumed`, so whatever it calls must bear repeating.
void CCGamePKLayer::SendGameOver(float) {
  m_star = isWin() ? GetXingShu() : 0;
  // No stars means a loss, even if the last wave was won. This must precede the switch, because
  // the reports and the panels ask `isWin`.
  if (m_star == 0) m_result = kBattleLost;

  switch (m_startType) {
    case PKSTART_DEFAULT: return;  // Its story ends it.
    case PKSTART_ARENA:
    case PKSTART_REPLAY: return SetGameOverPVP();
    case PKSTART_STAGE: return sendStageReport();
    case PKSTART_TOWER:
    case PKSTART_TOWER_TRAINER: return SendGameOverTower();
    case PKSTART_CATCH: return OnPlayCatchPetOver(false);
    case PKSTART_GUILD_BOSS: return SendGameOverBoss();
  }
}

void CCGamePKLayer::sendStageReport() {
  pro_tollgate::CFinishTollgate report;
  report.set_star_number(m_star);
  report.set_seed(m_seed);
  writeReleases(*report.mutable_player_skills());
  // `onSessionResumed` sends the report again only if this is set, so a kind that waits for an
  // answer has to set it.
  m_reportSent = true;
  GAME_SEND(game_cmd::CFinishTollgate, &report, true);
}

void CCGamePKLayer::SendGameOverTower() {
  CGlodalTower& tower = *CGlodalTower::GetInstance();
  const bool isTrainer = m_startType == PKSTART_TOWER_TRAINER;
  // Health and anger are overwritten from the views each time, so a report that goes out twice
  // does not rest the pets from values already rested. After a loss or a trainer the wounds stay
  // as they are.
  for (TowerPetC& pet : tower.GetGlobalMyPet()) keepWounds(pet, m_ourPets, isWin() && !isTrainer);
  // A trainer counts as dealt with whatever the result; a floor must be won.
  tower.GetTowerData()->bFloorCleared = isWin() || isTrainer;

  if (isTrainer) {
    pro_tower::CDareTrainer report;
    report.set_result(tower::kFight);
    report.set_seed(m_seed);
    writeReleases(*report.mutable_release_sskill());
    m_reportSent = true;
    return GAME_SEND(game_cmd::CDareTrainer, &report, true);
  }
  pro_tower::CGetResult report;
  report.set_floor_num(tower.GetTowerData()->nCurFloor);
  report.set_seed(m_seed);
  writeReleases(*report.mutable_release_sskill());
  m_reportSent = true;
  GAME_SEND(game_cmd::CGetResult, &report, true);
}

void CCGamePKLayer::SendGameOverBoss() {
  pro_guild::CFinishFightBoss report;
  report.set_seed(m_seed);
  // This path is reached when the battle has run to its end, not when the player leaves it early.
  report.set_is_exit(false);
  writeReleases(*report.mutable_skills());
  m_reportSent = true;
  GAME_SEND(game_cmd::CFinishFightBoss, &report, true);
}

/// A lost connection abandons the request that waited for its answer, and a reconnect does not send it again: the server
/// may have carried it out. A battle that waits for its result would wait for ever, so its report goes out again; a server
/// that carried out the first refuses the second, and the refusal leads out as any other does.
void CCGamePKLayer::onSessionResumed() {
  if (m_reportSent && !isResultOpen()) SendGameOver(0);
}

// Applies a finished stage to the stores and opens the board. Pet souls are added here at once,
// while experience waits for the board because of `grantExp`.
void CCGamePKLayer::SetGameOver() {
  CGlodalTollgate& stages = *CGlodalTollgate::GetInstance();
  const std::string mission = fmt::format("FB:{}", stages.GetTollgateId());
  if (!isWin()) {
    TalkingData::MissionFailed(mission, "failed!");
    return openLossPanel(*this);
  }
  // A first win is recognised by there being no stars on record. `recordStageWin` sets them, so it
  // must come after this line, or a first win would be reported as a repeated one.
  TalkingData::MissionCompleted(mission, stages.GetData(Enum_max_star) == 0);
  recordStageWin(stages.GetTollgateId(), m_star);
  SetUserData(MONEY_GOLD, m_stageInfo.goldCoin);
  profile().nPetExp = saturated(std::int64_t{profile().nPetExp} + m_stageInfo.petSoul);

  openWinBoard(*this, {.petSoul = m_stageInfo.petSoul,
                       .gold = m_stageInfo.goldCoin,
                       .playerExp = playerExpFor(m_stageInfo.useEnergy, profile().nLevel),
                       .stars = m_star,
                       .pets = growingPetLines(m_ourPets, m_stageInfo.petExp),
                       .rewards = rewardLines(m_drops->all()),
                       .grantExp = true});
}

// Changes no store: the board shows full stars whatever `m_star` holds, with no gold, experience
// or rewards.
void CCGamePKLayer::SetGameOverPVP() {
  if (!isWin()) return openLossPanel(*this);
  openWinBoard(*this, {.stars = kMostStars, .pets = fighterLines(m_ourPets), .rewards = {}});
}

// Works out stars and result anew, by the same rule as `SendGameOver`. A loss returns before the
// run is credited.
void CCGamePKLayer::SetGameOverTower() {
  m_star = isWin() ? GetXingShu() : 0;
  if (m_star == 0) {
    m_result = kBattleLost;
    return openLossPanel(*this);
  }
  creditTowerRun(m_startType);
  // `grantExp` stays false, as tower fighters gain no experience.
  openWinBoard(*this, {.petSoul = m_stageInfo.petSoul,
                       .gold = m_stageInfo.goldCoin,
                       .stars = m_star,
                       .pets = fighterLines(m_ourPets),
                       .rewards = rewardLines(m_drops->all())});
}

void CCGamePKLayer::SetGameOverGuildBoss(std::int64_t damage, int scoreGain, bool reachedMax) {
  // The meters are only logged; the board shows the damage that was passed in.
  for (const auto& [fighter, meter] : m_logic.GetOurRiftMeterDataMap()) engine::log("harm = %d", meter.harm);
  openBossBoard(*this, damage, scoreGain, reachedMax);
}
