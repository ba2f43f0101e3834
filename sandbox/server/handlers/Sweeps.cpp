// Sweeps of stages won with three stars, and the tickets that they cost.

#include "data/GlodalTollgate.h"
#include "data/PetItem.h"
#include "data/PurchaseRules.h"
#include "data/StageRules.h"
#include "data/SweepRound.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/StageProgress.h"
#include "sandbox/server/handlers/Features.h"
#include "sandbox/server/handlers/Mega.h"
#include "sandbox/server/handlers/SpecialDungeon.h"

namespace sandbox {
namespace {

using namespace pro_tollgate;

int fieldOf(int stageId, EnumTollgate field) { return CGlodalTollgate::GetInstance()->GetDataEx(field, stageId); }

// All the rounds must be allowed together: a request that is too large is refused whole and not
// cut down to what would fit. As with entry, zero means allowed.
err_msg::Result maySweep(const Turn& turn, int stageId, int rounds) {
  const Player& player = turn.player;
  if (rounds < 1 || rounds > kMostSweepRounds) return err_msg::FAILUE;
  const TollgateInfo& record = progressOn(player, stageId);
  if (record.max_star() < kMostStars) return err_msg::NOT_GET_3STAR;
  const FBType type = CGlodalTollgate::GetInstance()->GetFBType(stageId);
  if (type != kFBNormal && type != kFBElite) return err_msg::ERROR_TOLLGATE_ID;
  // A single round is open to every VIP level; only several at once need a level above 0.
  if (rounds > 1 && player.info().vip_level() == 0) return err_msg::ERROR_VIP_LEVEL;
  // Adds the rounds asked for to those already played. If the limit were 3 with 2 played, one
  // round would pass and two would be refused.
  if (type == kFBElite && record.play_times() + rounds > kEliteAttemptsADay) return err_msg::NO_ELITE_TIMES;
  if (const err_msg::Result refusal = mayAttemptSpecialDungeon(turn, stageId, rounds)) return refusal;
  return player.progress().sweep_times() < rounds ? err_msg::LACK_OF_SWEEP_TIMES : err_msg::SUCCESS;
}

/// What the sweep window adds by itself for one round.
void payForRound(Turn& turn, int stageId) {
  static const LevelTables tables;
  const int level = turn.info().level();
  // Starts from the player's and pets' present state, so with several rounds each one builds on
  // the levels and experience that the round before it left.
  SweepRound round(tables, level, turn.info().exp(), fieldOf(stageId, Enum_use_energy));
  const auto gain = static_cast<int>(round.player().gain);
  std::vector<pro_pet::PetInfo*> team;
  for (pro_pet::PetInfo& pet : *turn.player.mutable_pets()) {
    if (pet.status() != pet_fight) continue;
    team.push_back(&pet);
    round.addPet(pet.level(), pet.exp(), fieldOf(stageId, Enum_pet_exp));
  }
  while (!round.isOver()) round.tick();

  // For the tasks and the energy of a new level. At the top level a sweep keeps the experience that a battle drops.
  if (round.player().level > level) gainExp(turn, gain);
  // Must follow gainExp, which changes the experience too: the round's own result is the one that
  // has to remain.
  turn.info().set_exp(round.player().finalExp());
  // `team` and the round's pets were filled in the same loop, so index i means the same pet in
  // both. A pet skipped in one list must be skipped in the other.
  for (std::size_t i = 0; i < team.size(); ++i) {
    team[i]->set_level(round.pets()[i].level);
    team[i]->set_exp(round.pets()[i].finalExp());
  }
  credit(turn.player, MONEY_GOLD, fieldOf(stageId, Enum_gold_coin));
  credit(turn.player, MONEY_PET_EXP_POOL, fieldOf(stageId, Enum_pet_soul));
}

SSweepTollgate sweep(Turn& turn, const CSweepTollgate& request) {
  const int stageId = request.tollgate_id();
  const int rounds = request.sweep_times();
  if (const err_msg::Result refusal = maySweep(turn, stageId, rounds)) return answer<SSweepTollgate>(refusal);
  // Energy for all rounds is taken in one payment: 3 rounds at 6 energy need 18. If that fails,
  // tickets, attempts and records are still untouched.
  if (!spend(turn.player, MONEY_ENERGY, rounds * fieldOf(stageId, Enum_use_energy)))
    return answer<SSweepTollgate>(err_msg::LACK_OF_ENERGY);
  pushBalance(turn, MONEY_ENERGY);

  STollgateList& progress = *turn.player.mutable_progress();
  // Cannot fall below zero, since maySweep has already compared the tickets with the rounds.
  progress.set_sweep_times(progress.sweep_times() - rounds);
  countSpecialDungeonAttempts(turn, stageId, rounds);
  TollgateInfo& record = recordFor(turn.player, stageId);
  // Swept rounds count as plays and so use up an elite stage's daily attempts. The stars need no
  // update, because a sweep requires the most stars already.
  record.set_play_times(record.play_times() + rounds);
  if (const auto kind = taskKindOfStage(CGlodalTollgate::GetInstance()->GetFBType(stageId)))
    advanceTasks(turn.player, *kind, rounds, stageId);
  countMegaWins(turn.player, stageId, rounds);

  // All drops come first: one of gold is pushed as a total, which must not hold what the client has yet to add.
  auto reply = answer<SSweepTollgate>(err_msg::SUCCESS);
  // Each round rolls its own drops and gets its own entry in the reply, even when it drops
  // nothing.
  for (int round = 0; round < rounds; ++round) {
    SweepReward& drops = *reply.add_sweep_rewards();
    for (const pro_common::RewardInfo& drop : rollRewards(turn, stageId)) {
      *drops.add_rewards() = drop;
      grant(turn, drop);
    }
  }
  for (int round = 0; round < rounds; ++round) payForRound(turn, stageId);
  return reply;
}

SBuySweepTimes buyTickets(Turn& turn, const CBuySweepTimes& request) {
  const int tickets = request.buy_number();
  // Bounds the number before it is priced, so zero or a negative count never reaches the payment.
  if (tickets < 1 || tickets > kMostSweepRounds) return answer<SBuySweepTimes>(err_msg::FAILUE);
  if (!spend(turn.player, MONEY_DIAMOND, sweepTicketsPrice(tickets))) return answer<SBuySweepTimes>(err_msg::LACK_OF_DIAMOND);
  STollgateList& progress = *turn.player.mutable_progress();
  progress.set_sweep_times(progress.sweep_times() + tickets);

  auto reply = answer<SBuySweepTimes>(err_msg::SUCCESS);
  reply.set_sweep_times(progress.sweep_times());
  reply.set_diamond(turn.info().diamond());
  return reply;
}

}  // namespace

void addSweepRoutes(Routes& routes) {
  routes.on(game_cmd::CSweepTollgate, sweep);
  routes.on(game_cmd::CBuySweepTimes, buyTickets);
}

}  // namespace sandbox
