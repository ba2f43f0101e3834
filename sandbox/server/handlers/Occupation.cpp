// Territory occupation: the lands of areas 4 to 6, a few held by bots and the rest by players, one land a player. A hold lasts a
// day and is settled once it has run out, for the land's day of gold and potential; a rob is fought again with its seed.

#include <optional>

#include "battle/BattleLogic.h"
#include "data/Config.h"
#include "data/DataTable.h"
#include "data/FighterBuilding.h"
#include "data/FighterRecords.h"
#include "data/OccupationRules.h"
#include "data/RewardItem.h"
#include "data/TowerRules.h"
#include "net/msg/rascal.pb.h"
#include "net/msg/rob.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/Refight.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

using namespace occupation;

constexpr int kFirstArea = 4;
constexpr int kBotIdBase = 900000;
constexpr const char* kBotNames[] = {"Old Bramble", "Captain Moss", "Widow Fern", "Sir Pebble", "Granny Thistle"};

const DataTable& lands() {
  static const DataTable table("AllData/st_rascal.json");
  return table;
}

const DataTable& potentialPacks() {
  static const DataTable table("AllData/st_potential.json");
  return table;
}

bool isLand(int domain) { return domain >= domainOf(kFirstArea, 0) && domain <= domainOf(kAreaCount, kLandsPerArea - 1); }

/// Every third land, counted from the first of area 4, has a bot on it while no player holds it; never the tutorial's.
bool hasBot(int domain) { return isLand(domain) && domain != kOwnTeamDomain && (domain - domainOf(kFirstArea, 0)) % 3 == 1; }

/// A bot takes its land afresh each day, at an hour of its own.
std::int64_t botSince(int domain, std::int64_t now) {
  const std::int64_t offset = (domain * 3557LL) % kHoldSeconds;
  return now - ((now - offset) % kHoldSeconds + kHoldSeconds) % kHoldSeconds;
}

std::vector<PetData> botTeam(int domain) {
  const int floor = 3 * (areaOf(domain) - kFirstArea) + slotOf(domain) + 1;
  return monsterFighters(stageTables().towerFloor(tower::stageOf(floor)), 0);
}

bool holdsLand(const Player& player) { return player.has_land() && isLand(player.land().domain_id()); }

/// Who holds a land now, as the lands and their fights see him.
struct Holder {
  int playerId = 0;
  std::string account;  // Empty for a bot.
  pro_rascal::RescalData record;
  std::vector<PetData> team;
};

void describe(pro_rascal::RescalData& record, int domain, std::int64_t since, bool isOccupy) {
  record.set_domain_id(domain);
  record.set_occupy_time(static_cast<int>(since));
  record.set_is_occupy(isOccupy);
}

Holder playerHolder(const std::string& account, const Player& player) {
  Holder holder{player.info().player_id(), account, {}, teamOf(player)};
  describe(holder.record, player.land().domain_id(), player.land().occupy_time(), player.land().is_occupy());
  holder.record.set_player_id(player.info().player_id());
  holder.record.set_icon_id(player.info().icon_id());
  holder.record.set_level(player.info().level());
  holder.record.set_name(player.info().name());
  for (const PetData& pet : holder.team) writePetData(pet, *holder.record.add_pet_data());
  return holder;
}

/// The player holding a land, whose hold has not run out; for the tutorial's land only the asker himself.
std::optional<Holder> holderOf(Turn& turn, int domain) {
  if (isLand(domain)) {
    for (const LandHold& hold : turn.world.holdsOn(domain)) {
      if (!isHeld(hold.since, turn.now)) continue;
      if (domain == kOwnTeamDomain && hold.account != turn.world.senderAccount()) continue;
      return playerHolder(hold.account, *turn.world.find(hold.account));
    }
  }
  if (!hasBot(domain)) return std::nullopt;

  Holder bot{kBotIdBase + domain, {}, {}, botTeam(domain)};
  describe(bot.record, domain, botSince(domain, turn.now), true);
  bot.record.set_player_id(bot.playerId);
  bot.record.set_icon_id(domain % 8 + 1);
  bot.record.set_level(20 + 3 * (areaOf(domain) - kFirstArea) + slotOf(domain));
  bot.record.set_name(kBotNames[domain % std::size(kBotNames)]);
  for (const PetData& pet : bot.team) writePetData(pet, *bot.record.add_pet_data());
  return bot;
}

void pay(Turn& turn, pro_rascal::BalanceData& balance, int itemId, int count) {
  if (count <= 0) return;
  pro_common::RewardInfo reward;
  reward.set_reward_type(reward_type_prop);
  reward.set_item_id(itemId);
  reward.set_number(count);
  grant(turn, reward);
  pro_rascal::RewardData& shown = *balance.add_reward_data();
  shown.set_item_id(itemId);
  shown.set_item_type(reward_type_prop);
  shown.set_item_num(count);
}

/// Settles the player's hold once its day has passed: the land's day of gold and potential, pushed as totals.
std::optional<pro_rascal::BalanceData> settle(Turn& turn) {
  if (!holdsLand(turn.player) || isHeld(turn.player.land().occupy_time(), turn.now)) return std::nullopt;
  const int domain = turn.player.land().domain_id();
  turn.player.clear_land();
  const JsonRow row = landRow(lands(), domain);
  pro_rascal::BalanceData balance;
  balance.set_domain_id(domain);
  pay(turn, balance, MONEY_GOLD, row.integer("gold"));
  pay(turn, balance, MONEY_POTENTIAL, row.integer("potential"));
  return balance;
}

pro_rascal::SGetRescal describeArea(Turn& turn, const pro_rascal::CGetRescal& request) {
  (void)settle(turn);
  pro_rascal::SGetRescal reply;
  reply.set_last_rescal_time(0);
  // The hub's own entry asks for area 0: it sees the player's area, or the tutorial's.
  const int area = request.area() >= kFirstArea && request.area() <= kAreaCount ? request.area()
                   : holdsLand(turn.player)                                     ? areaOf(turn.player.land().domain_id())
                                                                                : kAreaCount;
  for (int slot = 0; slot < kLandsPerArea; ++slot)
    if (auto holder = holderOf(turn, domainOf(area, slot))) *reply.add_rescal_data() = holder->record;
  return reply;
}

pro_rascal::SHasRescal describeHold(Turn& turn) {
  (void)settle(turn);
  pro_rascal::SHasRescal reply;
  reply.set_has_rescal(holdsLand(turn.player));
  for (const auto& [pack, times] : turn.player.potential_bought()) {
    pro_rascal::PotentialData& bought = *reply.add_potential_data();
    bought.set_id(pack);
    bought.set_num(times);
  }
  if (!reply.has_rescal()) return reply;
  reply.set_occupy_time(static_cast<int>(turn.player.land().occupy_time()));
  reply.set_is_occupy(turn.player.land().is_occupy());
  reply.set_do_main(turn.player.land().domain_id());
  return reply;
}

void take(Turn& turn, int domain, bool isOccupy) {
  Land& land = *turn.player.mutable_land();
  land.set_domain_id(domain);
  land.set_occupy_time(turn.now);
  land.set_is_occupy(isOccupy);
}

pro_rascal::SOccupy changedHands(Turn& turn, int domain, int result) {
  pro_rascal::SOccupy reply;
  reply.set_result(result);
  if (auto holder = holderOf(turn, domain)) *reply.mutable_new_rescal_data() = holder->record;
  return reply;
}

bool isLocked(const Player& player, std::int64_t now) {
  return holdsLand(player) && now - player.land().occupy_time() <= kLockSeconds;
}

/// The player's own land is no fight; a rob of it or of a free land is refused as having changed hands.
pro_rascal::SOccupy occupy(Turn& turn, const pro_rascal::COccupy& request) {
  pro_rascal::SOccupy refused;
  refused.set_result(0);
  const int domain = request.domain_id();
  if (!isLand(domain) || isLocked(turn.player, turn.now)) return refused;
  const bool isTutorialLand = domain == kOwnTeamDomain;
  if (!isTutorialLand && turn.info().arena_point() <= kFewestPointsRefused) return refused;
  auto balance = settle(turn);
  std::optional<Holder> holder = holderOf(turn, domain);
  const bool ownLand = holder && holder->playerId == turn.info().player_id();
  if (ownLand) return refused;

  if (request.type() == kOccupyEmpty) {
    if (holder && !isTutorialLand) return changedHands(turn, domain, kChangedHands);
    take(turn, domain, true);
    pro_rascal::SOccupy reply;
    reply.set_result(kOccupied);
    if (balance) *reply.mutable_balance_data() = *balance;
    return reply;
  }
  if (request.type() != kRob) return refused;
  if (!holder || holder->playerId != request.player_id()) return changedHands(turn, domain, kChangedHandsAgain);

  const std::vector<PetData> attackers = teamOf(turn.player);
  BattleLogic battle;
  const bool won =
      battle.ServerAutoFight(tower::unwounded(attackers), tower::unwounded(holder->team), request.seed()) == BattleLogic::Won;
  pro_rascal::SOccupy reply;
  reply.set_result(won ? kRobWon : kRobLost);
  if (balance) *reply.mutable_balance_data() = *balance;
  for (const PetData& pet : attackers) writePetData(pet, *reply.add_attack_pet());
  for (const PetData& pet : holder->team) writePetData(pet, *reply.add_defend_pet());
  if (!won) return reply;

  take(turn, domain, false);
  const JsonRow row = landRow(lands(), domain);
  pro_rascal::BalanceData spoils;
  pay(turn, spoils, MONEY_GOLD, row.integer("rob_gold"));
  pay(turn, spoils, MONEY_POTENTIAL, row.integer("rob_potential"));
  if (!holder->account.empty()) {
    if (Player* loser = turn.world.change(holder->account)) loser->clear_land();
    pro_rascal::SUpdaterescal lost;
    *lost.mutable_data() = playerHolder(turn.world.accountOf(turn.info().player_id()), turn.player).record;
    turn.world.pushTo(holder->account, lost);
  }
  return reply;
}

pro_rascal::SClientClear clear(Turn& turn, const pro_rascal::CClientClear&) {
  pro_rascal::SClientClear reply;
  const auto balance = settle(turn);
  reply.set_result(balance ? 1 : 0);
  if (balance) *reply.mutable_balance_data() = *balance;
  return reply;
}

/// A harvest of the player's own land: the day's next one, for its price in diamonds, pays a quarter of a day's yield. The
/// client deducts the price by itself.
pro_rascal::SPractice harvest(Turn& turn, const pro_rascal::CPractice& request) {
  pro_rascal::SPractice reply;
  reply.set_result(0);
  if (!holdsLand(turn.player) || turn.player.land().domain_id() != request.id()) return reply;
  if (!isHeld(turn.player.land().occupy_time(), turn.now)) return reply;
  login::PlayerInfo& info = turn.info();
  const VIPConfig* vip = Config::getInstence()->getVipCfg(info.vip_level());
  const int done = info.pratice_times();
  if (!vip || done >= vip->practice_times) return reply;
  if (!spend(turn.player, MONEY_DIAMOND, Config::getInstence()->getConsumeByType(kConsumeHarvest, done + 1))) return reply;

  info.set_pratice_times(done + 1);
  const JsonRow row = landRow(lands(), request.id());
  pro_rascal::BalanceData& paid = *reply.mutable_balance_data();
  paid.set_domain_id(request.id());
  pay(turn, paid, MONEY_GOLD, row.integer("rob_gold"));
  pay(turn, paid, MONEY_POTENTIAL, row.integer("rob_potential"));
  reply.set_result(1);
  return reply;
}

pro_rascal::SGetRescalPlayer describeHolder(Turn& turn, const pro_rascal::CGetRescalPlayer& request) {
  pro_rascal::SGetRescalPlayer reply;
  if (!isLand(request.id())) return reply;
  if (auto holder = holderOf(turn, request.id())) *reply.mutable_rescal_data() = holder->record;
  return reply;
}

/// A pack of potential: its own stock a day, and the VIP level's purchases a day across all packs. The reply carries the
/// diamonds as a total; the potential is pushed.
pro_rascal::SBuyPotential buyPotential(Turn& turn, const pro_rascal::CBuyPotential& request) {
  pro_rascal::SBuyPotential refused;
  refused.set_result(1);
  const JsonRow* pack = nullptr;
  for (const JsonRow& row : potentialPacks())
    if (row.integer("id") == request.id()) pack = &row;
  login::PlayerInfo& info = turn.info();
  const VIPConfig* vip = Config::getInstence()->getVipCfg(info.vip_level());
  if (!pack || !vip || info.buy_potential_times() >= vip->buy_potential_times) return refused;
  const auto bought = turn.player.potential_bought().find(request.id());
  const int times = bought == turn.player.potential_bought().end() ? 0 : bought->second;
  if (times >= pack->integer("num")) return refused;
  if (!spend(turn.player, MONEY_DIAMOND, pack->integer("cost"))) return refused;

  (*turn.player.mutable_potential_bought())[request.id()] = times + 1;
  info.set_buy_potential_times(info.buy_potential_times() + 1);
  pro_rascal::BalanceData shown;
  pay(turn, shown, MONEY_POTENTIAL, pack->integer("potential"));
  pro_rascal::SBuyPotential reply;
  reply.set_result(0);
  if (shown.reward_data_size() > 0) *reply.mutable_reward_data() = shown.reward_data(0);
  reply.set_cur_diamond(info.diamond());
  return reply;
}

/// The robbers' board of an item chip: the sandbox's bots, who always have one to lose.
pro_rob::SGetRobPlayer findChipHolders(Turn&, const pro_rob::CGetRobPlayer&) {
  pro_rob::SGetRobPlayer reply;
  for (int pos = 1; pos <= 3; ++pos) {
    pro_rob::RobPlayerInfo& holder = *reply.add_rob_player_info();
    holder.set_flag(0);
    holder.set_pos(pos);
    holder.set_player_name(kBotNames[pos]);
    holder.set_level(10 * pos);
  }
  return reply;
}

}  // namespace

void addOccupationRoutes(Routes& routes) {
  routes.on(game_cmd::CGetRescal, describeArea);
  routes.on(game_cmd::CHasRescal, describeHold);
  routes.on(game_cmd::COccupy, occupy);
  routes.on(game_cmd::CClientClear, clear);
  routes.on(game_cmd::CPractice, harvest);
  routes.on(game_cmd::CGetRescalPlayer, describeHolder);
  routes.on(game_cmd::CBuyPotential, buyPotential);
  routes.on(game_cmd::CGetRobPlayer, findChipHolders);
}

}  // namespace sandbox
