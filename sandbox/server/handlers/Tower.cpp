// The tower: one floor after another, fought again or mopped up, until the run's gold and feathers are collected.

#include "battle/PetWarriors.h"
#include "data/FighterBuilding.h"
#include "data/FighterRecords.h"
#include "data/ItemIds.h"
#include "data/RewardItem.h"
#include "data/TowerRules.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/Refight.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

using Pets = std::vector<TowerPetC>;

constexpr const char* kTrainerNames[] = {"Maren", "Tobble", "Isko", "Wrenna", "Halvard"};

// The reply type can't be deduced from the arguments, so each caller names it. It fits any message
// with a set_result.
template <class Reply>
Reply verdict(int result) {
  Reply reply;
  reply.set_result(result);
  return reply;
}

PKStageInfo floorInfo(int floor) { return stageTables().towerFloor(tower::stageOf(floor)); }

/// The team as it is now, until the run's first floor fixes it.
Pets petsOf(const Player& player) {
  return player.tower().pets().empty() ? tower::unwounded(teamOf(player)) : readFighters(player.tower().pets());
}

// Replaces the stored team as a whole: without the clear, add_pets would append and petsOf would
// read the team twice over. From the first non-empty write on, petsOf reads this copy with its
// wounds and no longer the player's current team.
void keep(TowerRun& run, const Pets& pets) {
  run.clear_pets();
  for (const TowerPetC& pet : pets) writePetData(pet, *run.add_pets());
}

// The gate that beginFloor, finishFloor and mopUp share. Floors go strictly in order: a run at
// floor 7 admits 8 and nothing else. A collected run, a trainer still waiting for an answer or a
// team with nobody fit to fight closes it. Limits by level or best floor are left to the callers.
bool mayEnter(const Player& player, int floor) {
  const TowerRun& run = player.tower();
  return !run.is_collected() && !run.has_trainer() && floor == run.floor() + 1 && !towerFighters(petsOf(player)).fighters.empty();
}

void clearFloor(TowerRun& run, Pets pets) {
  // The floor goes up first because the gold below is looked up by run.floor(): a run at 7 becomes
  // 8 and earns floor 8's gold.
  run.set_floor(run.floor() + 1);
  run.set_gold(tower::sum(run.gold(), floorInfo(run.floor()).goldCoin));
  for (TowerPetC& pet : pets) tower::rest(pet);
  keep(run, pets);
}

/// Whether the reported battle is won. It leaves its wounds on `pets`.
bool refight(Pets& pets, const BattleLogic::Team& enemies, const auto& report) {
  // The battle is run again from the reported seed and skill releases, so the outcome is computed
  // here and not taken from the client. Anything but Won, a draw included, counts as not won.
  return refightWounded(pets, enemies, report.seed(), releasesOf(report.release_sskill())) == BattleLogic::Won;
}

// Grants the item and lists the same amount in the reply. A count of zero does neither, so a run
// without gold yields no gold pack.
void give(Turn& turn, int itemId, int count, auto& reply) {
  if (count <= 0) return;
  pro_common::RewardInfo reward;
  reward.set_reward_type(reward_type_prop);
  reward.set_item_id(itemId);
  reward.set_number(count);
  grant(turn, reward);

  pro_tower::RewardPack& pack = *reply.add_reward_pack();
  pack.set_reward_type(reward_type_prop);
  pack.set_item_id(itemId);
  pack.set_num(count);
}

/// The sandbox has no other players, so a trainer leads the floor's own monsters.
pro_pvp::DefendInfo trainerOn(int floor) {
  const int number = floor / tower::kFloorsPerTrainer;
  pro_pvp::DefendInfo trainer;
  // The names repeat once they run out: number 7 gives 7 % 5 = 2, "Isko". The icon takes the
  // number itself, without wrapping.
  trainer.set_name(kTrainerNames[number % std::ssize(kTrainerNames)]);
  trainer.set_icon(number);
  trainer.set_level(floor);
  for (const PetData& pet : monsterFighters(floorInfo(floor), 0)) writePetData(pet, *trainer.add_pet_data());
  return trainer;
}

pro_tower::SGetTowerInfo describeRun(Turn& turn) {
  // Comes before the run is read, so that the reply shows the state after any change of day.
  beginTowerDay(turn.player, turn.now);
  const TowerRun& run = turn.player.tower();
  pro_tower::SGetTowerInfo reply;
  reply.set_refresh_num(run.resets());
  reply.set_cur_floors(run.floor());
  reply.set_his_floor(run.best_floor());
  reply.set_revive_num(run.revives());
  reply.set_get_reward(run.is_collected());
  reply.set_gold_num(run.gold());
  *reply.mutable_self_data() = run.pets();
  if (run.has_trainer()) *reply.mutable_defend_info() = run.trainer();
  return reply;
}

pro_tower::SGetTowerNum countResets(Turn& turn) {
  beginTowerDay(turn.player, turn.now);
  pro_tower::SGetTowerNum reply;
  reply.set_refresh_num(turn.player.tower().resets());
  return reply;
}

pro_tower::SNextTowerFight beginFloor(Turn& turn, const pro_tower::CNextTowerFight& request) {
  if (!mayEnter(turn.player, request.floor_num()) || request.floor_num() > tower::highestFloorOffered(turn.info().level()))
    return verdict<pro_tower::SNextTowerFight>(tower::kRefused);
  TowerRun& run = *turn.player.mutable_tower();
  // Stores the team at the start, so that finishFloor fights with this one even if the player
  // changes his line-up in between.
  keep(run, petsOf(turn.player));
  run.set_is_fighting(true);

  auto reply = verdict<pro_tower::SNextTowerFight>(tower::kDone);
  *reply.mutable_self_data() = run.pets();
  return reply;
}

pro_tower::SGetResult finishFloor(Turn& turn, const pro_tower::CGetResult& report) {
  TowerRun& run = *turn.player.mutable_tower();
  if (!run.is_fighting() || !mayEnter(turn.player, report.floor_num()))
    return verdict<pro_tower::SGetResult>(tower::kFloorRefused);
  // One start allows one report: a repeated report finds the flag gone and is refused.
  run.clear_is_fighting();

  Pets pets = petsOf(turn.player);
  const bool won = refight(pets, monsterFighters(floorInfo(report.floor_num()), 0), report);
  won ? clearFloor(run, pets) : keep(run, pets);
  // A lost battle counts for the task too. The floor is read after the battle is settled: winning
  // floor 8 reports 8, losing it reports 7.
  advanceTasks(turn.player, Enum_Task_Tower, 1, run.floor());
  return verdict<pro_tower::SGetResult>(won ? tower::kFloorWon : tower::kFloorLost);
}

pro_tower::STowerMopUp mopUp(Turn& turn, const pro_tower::CTowerMopUp& request) {
  TowerRun& run = *turn.player.mutable_tower();
  if (!mayEnter(turn.player, request.floor_num()) || request.floor_num() > run.best_floor())
    return verdict<pro_tower::STowerMopUp>(tower::kRefused);
  clearFloor(run, petsOf(turn.player));
  // Drops a battle begun earlier; otherwise finishFloor would accept a report for the following
  // floor without a beginFloor for it.
  run.clear_is_fighting();

  auto reply = verdict<pro_tower::STowerMopUp>(tower::kDone);
  reply.set_cur_floor(run.floor());
  *reply.mutable_self_data() = run.pets();
  // The assignment runs from right to left: the trainer is stored in the run, then copied to the
  // reply. While stored, he keeps mayEnter shut.
  if (tower::isTrainerFloor(run.floor(), run.best_floor()))
    *reply.mutable_defend_info() = *run.mutable_trainer() = trainerOn(run.floor());
  return reply;
}

// Decides the outcome and stores a fight's wounds, won or lost; answerTrainer settles the rest.
// The opponents come from the trainer kept in the run, not from the request.
tower::TrainerVerdict meetTrainer(Turn& turn, const pro_tower::CDareTrainer& request) {
  TowerRun& run = *turn.player.mutable_tower();
  if (!run.has_trainer()) return tower::kTrainerRefused;
  switch (request.result()) {
    case tower::kLetGo: return tower::kTrainerLetGo;
    case tower::kSkip:
      return tower::maySkipTrainer(run.floor(), turn.info().vip_level()) ? tower::kTrainerSkipped : tower::kTrainerRefused;
    case tower::kFight: {
      Pets pets = petsOf(turn.player);
      const bool won = refight(pets, numberedFighters(readFighters(run.trainer().pet_data())), request);
      keep(run, pets);
      return won ? tower::kTrainerBeaten : tower::kLostToTrainer;
    }
    default: return tower::kTrainerRefused;
  }
}

pro_tower::SDareTrainer answerTrainer(Turn& turn, const pro_tower::CDareTrainer& request) {
  const tower::TrainerVerdict result = meetTrainer(turn, request);
  auto reply = verdict<pro_tower::SDareTrainer>(result);
  if (result == tower::kTrainerRefused) return reply;

  TowerRun& run = *turn.player.mutable_tower();
  // A refusal has returned above and leaves the trainer waiting. Every other verdict, a defeat
  // included, sends him away and opens the next floor.
  run.clear_trainer();
  if (result != tower::kTrainerLetGo) advanceTasks(turn.player, Enum_Task_Tower, 1, run.floor());
  if (result == tower::kTrainerBeaten || result == tower::kTrainerSkipped) {
    // The bonus only raises the run's gold, which collect pays out later, while the potion is
    // granted at once.
    run.set_gold(tower::withTrainerBonus(run.gold()));
    give(turn, kStaminaPotion, 1, reply);
  }
  return reply;
}

pro_tower::SRevivePet revive(Turn& turn, const pro_tower::CRevivePet& request) {
  TowerRun& run = *turn.player.mutable_tower();
  Pets pets = petsOf(turn.player);
  // Only a fallen pet matches, so asking for one that still stands is refused and costs nothing.
  const auto pet =
      std::ranges::find_if(pets, [&](const TowerPetC& one) { return one.uu_id == request.uu_id() && one.cur_hp <= 0; });
  const int price = tower::revivePrice(run.revives());
  if (run.is_collected() || pet == pets.end() || run.gold() < price) return verdict<pro_tower::SRevivePet>(tower::kRefused);

  tower::revive(*pet);
  keep(run, pets);
  run.set_gold(run.gold() - price);
  run.set_revives(run.revives() + 1);
  return verdict<pro_tower::SRevivePet>(tower::kDone);
}

pro_tower::SGetTowerReward collect(Turn& turn) {
  TowerRun& run = *turn.player.mutable_tower();
  if (run.is_collected()) return verdict<pro_tower::SGetTowerReward>(tower::kRefused);
  auto reply = verdict<pro_tower::SGetTowerReward>(tower::kDone);
  // The payout has to precede clear_gold, which empties the amount it reads.
  give(turn, MONEY_GOLD, run.gold(), reply);
  give(turn, MONEY_FEATHER, tower::feathersUpTo(run.floor()), reply);
  run.set_is_collected(true);
  run.clear_gold();
  // An unanswered trainer is forfeited. The floor stays, since reset still needs it for the best
  // floor.
  run.clear_trainer();
  return reply;
}

pro_tower::SRefreshTower reset(Turn& turn) {
  TowerRun& run = *turn.player.mutable_tower();
  if (!run.is_collected() || run.resets() >= tower::resetsPerDay(turn.info().vip_level()))
    return verdict<pro_tower::SRefreshTower>(tower::kRefused);
  // Starting from an empty run puts floor, gold, team, revives and the collected flag back to
  // their defaults; whatever must outlast a reset has to be copied here. With a best of 12 and a
  // run that reached 15, the next run may mop up to 15.
  TowerRun next;
  next.set_best_floor(std::max(run.best_floor(), run.floor()));
  next.set_resets(run.resets() + 1);
  run = next;
  return verdict<pro_tower::SRefreshTower>(tower::kDone);
}

}  // namespace

void addTowerRoutes(Routes& routes) {
  routes.on(game_cmd::CGetTowerInfo, describeRun);
  routes.on(game_cmd::CGetTowerNum, countResets);
  routes.on(game_cmd::CNextTowerFight, beginFloor);
  routes.on(game_cmd::CGetResult, finishFloor);
  routes.on(game_cmd::CTowerMopUp, mopUp);
  routes.on(game_cmd::CDareTrainer, answerTrainer);
  routes.on(game_cmd::CRevivePet, revive);
  routes.on(game_cmd::CGetTowerReward, collect);
  routes.on(game_cmd::CRefreshTower, reset);
}

}  // namespace sandbox
