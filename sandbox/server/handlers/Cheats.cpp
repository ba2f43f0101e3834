// The cheat console's requests, for testing. A sandbox started without its cheat switch refuses every one of them.

#include <algorithm>

#include "data/Config.h"
#include "data/GrowthRules.h"
#include "data/RewardItem.h"
#include "engine/core/Log.h"
#include "net/msg/cheat.pb.h"
#include "net/msg/player.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

using namespace pro_cheat;

/// What a cheat may add at once, so that a typo cannot overflow a purse.
constexpr int kMostAtOnce = 100'000'000;

// A negative amount becomes 0, so these requests can add but never take away: -5 gives 0, and
// 250,000,000 gives 100,000,000.
int bounded(int amount) { return std::clamp(amount, 0, kMostAtOnce); }

// The message type is deduced from the setter that the caller names, so one function serves each
// currency that has its own push. It sends the balance as it stands, not the amount added, so it
// must run after addMoney.
template <class Push>
void pushTotal(Turn& turn, void (Push::*set)(std::int32_t), int itemId) {
  Push push;
  (push.*set)(balance(turn.player, itemId));
  turn.push(push);
}

// Changes the record only and tells the client nothing; each caller has to push the new value
// afterwards.
void addMoney(Turn& turn, int itemId, int amount) { credit(turn.player, itemId, bounded(amount)); }

void pushLevel(Turn& turn) {
  const login::PlayerInfo& info = turn.info();
  pro_player::SLevelup push;
  push.set_level(info.level());
  push.set_exp(info.exp());
  push.set_arena_point(info.arena_point());
  push.set_arena_point_max(info.arena_point_max());
  turn.push(push);
}

void addEnergy(Turn& turn, const CCheatAddEnergy& request) {
  addMoney(turn, MONEY_ENERGY, request.add_energy());
  pushBalance(turn, MONEY_ENERGY);
}

void addArenaPoint(Turn& turn, const CCheatAddArenaPoint& request) {
  addMoney(turn, MONEY_ARENA_POINT, request.add_arena_point());
  pushTotal(turn, &pro_player::SArenaPointChange::set_arena_point, MONEY_ARENA_POINT);
}

void addGold(Turn& turn, const CCheatAddGoldCoin& request) {
  addMoney(turn, MONEY_GOLD, request.gold_coin());
  pushTotal(turn, &pro_player::SGoldCoinChange::set_gold_coin, MONEY_GOLD);
}

void addDiamonds(Turn& turn, const CCheatAddDiamond& request) {
  addMoney(turn, MONEY_DIAMOND, request.diamond());
  pushTotal(turn, &pro_player::SDiamondChange::set_diamond, MONEY_DIAMOND);
}

void addPetCoins(Turn& turn, const CCheatAddPetCoin& request) {
  addMoney(turn, MONEY_PET_COIN, request.pet_coin());
  pushTotal(turn, &pro_player::SPetCoinChange::set_pet_coin, MONEY_PET_COIN);
}

/// As many levels as the experience pays for.
void addExp(Turn& turn, const CCheatAddExp& request) {
  login::PlayerInfo& info = turn.info();
  // Copied before the loop, because `info` refers to the live record and its level changes below.
  const int levelBefore = info.level();
  addMoney(turn, MONEY_EXP, request.add_exp());
  // The top level is tested first, so that a player who has reached it pays nothing more and keeps
  // the surplus. Each turn pays the price of the level being left. If levels 1 and 2 cost 100 and
  // 150, a level 1 player with 300 reaches level 3 with 50 over, and stays there if level 3 costs
  // more than 50.
  while (!growth::isAtTopLevel(info.level()) && spend(turn.player, MONEY_EXP, Config::getInstence()->getExpByLevel(info.level())))
    info.set_level(info.level() + 1);
  // The level push carries the experience too, so the experience push is needed only when no level
  // was gained.
  if (info.level() != levelBefore) return pushLevel(turn);
  pushTotal(turn, &pro_player::SExpChange::set_exp, MONEY_EXP);
}

void setLevel(Turn& turn, const CCheatPlayerLevel& request) {
  // A request for 0 or less gives level 1, and one above the configured maximum gives that
  // maximum, which must itself be at least 1 for the clamp to hold.
  turn.info().set_level(std::clamp(request.level(), 1, Config::getInstence()->getConstDataInt("player_max_level")));
  turn.info().set_exp(0);
  pushLevel(turn);
}

void grantReward(Turn& turn, int type, int id, int number) {
  // A missing or negative id or number is dropped silently, so after this check bounded() can only
  // lower the number.
  if (id <= 0 || number <= 0) return;
  pro_common::RewardInfo reward;
  reward.set_reward_type(type);
  reward.set_item_id(id);
  reward.set_number(bounded(number));
  grant(turn, reward);
}

void addProp(Turn& turn, const CCheatAddProp& request) {
  grantReward(turn, reward_type_prop, request.prop_id(), request.number());
}

void addPet(Turn& turn, const CCheatAddPet& request) {
  if (request.pet_config_id() <= 0) return;
  // The qualifier picks the namespace's function that takes a player, not this handler of the same
  // name. The reference it returns is edited in place, and the push copies the pet only after its
  // fields are set. The handbook needs no call here: tellOfNewEntries runs after every request and
  // finds a new kind by itself.
  pro_pet::PetInfo& pet = sandbox::addPet(turn.player, request.pet_config_id());
  pet.set_level(std::max(request.level(), 1));
  pet.set_advance(std::max(request.advance(), 0));
  pet.set_strive(std::max(request.star(), 0));
  pro_pet::SAddPet push;
  *push.mutable_pet_info() = pet;
  turn.push(push);
}

// The first field present wins, so a request with both a pet chip and a prop chip grants only the
// pet chip. Presence decides, not value: a pet chip sent as 0 still ends here, and grants nothing.
void addChip(Turn& turn, const CCheatAddChip& request) {
  if (request.has_pet_chip()) return grantReward(turn, reward_type_petchip, request.pet_chip(), request.chip_number());
  if (request.has_prop_chip()) return grantReward(turn, reward_type_propchip, request.prop_chip(), request.chip_number());
  if (request.has_equip_chip()) grantReward(turn, reward_type_equipchip, request.equip_chip(), request.chip_number());
}

void addEquip(Turn& turn, const CCheatAddEquip& request) { grantReward(turn, reward_type_equip, request.equip_id(), 1); }

/// The sandbox has no guilds.
SCheatChangeGuildBoss changeGuildBoss(Turn&, const CCheatChangeGuildBoss&) {
  return answer<SCheatChangeGuildBoss>(err_msg::FAILUE);
}

void refuse(Turn&) { engine::log("a cheat is refused: this sandbox was started without them"); }

// The guild boss request is the one cheat whose handler returns a reply, so its refusal must
// answer as well as log.
SCheatChangeGuildBoss refuseGuildBoss(Turn& turn) {
  refuse(turn);
  return answer<SCheatChangeGuildBoss>(err_msg::FAILUE);
}

}  // namespace

// The switch is read once, while the routes are set up; the handlers do not test it themselves.
// The early return is what keeps them unregistered when cheats are off.
void addCheatRoutes(Routes& routes) {
  using game_cmd::GameCmd, game_cmd::CHEAT_CMD_BEGIN, game_cmd::CHEAT_CMD_END;
  if (!routes.cheatsAllowed()) {
    // Both ends of the range are included, so a cheat command that has no handler below is refused
    // too.
    for (int command = CHEAT_CMD_BEGIN; command <= CHEAT_CMD_END; ++command) routes.on(static_cast<GameCmd>(command), refuse);
    routes.on(game_cmd::CCheatChangeGuildBoss, refuseGuildBoss);
    return;
  }
  routes.on(game_cmd::CCheatAddEnergy, addEnergy);
  routes.on(game_cmd::CCheatAddArenaPoint, addArenaPoint);
  routes.on(game_cmd::CCheatAddExp, addExp);
  routes.on(game_cmd::CCheatAddGoldCoin, addGold);
  routes.on(game_cmd::CCheatAddDiamond, addDiamonds);
  routes.on(game_cmd::CCheatAddPetCoin, addPetCoins);
  routes.on(game_cmd::CCheatAddProp, addProp);
  routes.on(game_cmd::CCheatAddPet, addPet);
  routes.on(game_cmd::CCheatAddChip, addChip);
  routes.on(game_cmd::CCheatPlayerLevel, setLevel);
  routes.on(game_cmd::CCheatAddEquip, addEquip);
  routes.on(game_cmd::CCheatChangeGuildBoss, changeGuildBoss);
}

}  // namespace sandbox
