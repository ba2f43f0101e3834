// Trainer training: one level a request, for the gold and potential of the level's row.

#include "data/GlobalUserInfo.h"
#include "data/TrainerManager.h"
#include "net/msg/trainer.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

// Trains exactly one level above the current one; the request carries no level of its own. A
// refusal returns before anything is changed.
pro_trainer::SEnhanceTrainer enhanceTrainer(Turn& turn) {
  using Reply = pro_trainer::SEnhanceTrainer;
  const int next = turn.player.trainer_level() + 1;
  if (!mayTrainTo(next, turn.info().level())) return answer<Reply>(err_msg::PLAYER_LEVEL_NOT_ENOUGH);
  const st_trainer_enhance& row = *TrainerManager::GetInstence()->getTrainerEnhanceConfig(next);
  // Both balances are checked before either is spent, so a player with enough gold but too little
  // potential keeps his gold. That is also why the results of the two spend calls can be ignored.
  if (balance(turn.player, MONEY_GOLD) < row.gold_coin) return answer<Reply>(err_msg::LACK_OF_GOLDCOIN);
  if (balance(turn.player, MONEY_POTENTIAL) < row.potential) return answer<Reply>(err_msg::LACK_OF_POTENTIAL);

  (void)spend(turn.player, MONEY_GOLD, row.gold_coin);
  (void)spend(turn.player, MONEY_POTENTIAL, row.potential);
  turn.player.set_trainer_level(next);
  auto reply = answer<Reply>(err_msg::SUCCESS);
  reply.set_train_level(next);
  // Read after spending, so the client receives what is left, not the price.
  reply.set_gold_coin(balance(turn.player, MONEY_GOLD));
  reply.set_potential(balance(turn.player, MONEY_POTENTIAL));
  return reply;
}

}  // namespace

void addTrainerRoutes(Routes& routes) { routes.on(game_cmd::CEnhanceTrainer, enhanceTrainer); }

}  // namespace sandbox
