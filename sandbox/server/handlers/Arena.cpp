// The arena: a ladder of players and bots. A challenge is fought again here from the two teams and the seed, and only a win
// that this refight confirms moves anybody on the ladder.

#include "battle/BattleLogic.h"
#include "data/ArenaRules.h"
#include "data/Config.h"
#include "data/FighterBuilding.h"
#include "data/FighterRecords.h"
#include "data/TowerRules.h"
#include "net/msg/player.pb.h"
#include "net/msg/pvp.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/Refight.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

using namespace pro_pvp;
using WireTeam = google::protobuf::RepeatedPtrField<pro_pvp::PetData>;

/// Every rank up to here that no player holds is a bot's; a newcomer starts below them all.
constexpr int kBotRanks = 300;
/// Bots go by ids that no role gets.
constexpr int kBotIdBase = 1'000'000'000;
constexpr int kRankingRows = 20;
/// How far apart the opponents stand, in ranks, for every twenty ranks of the player's own.
constexpr int kRanksPerStep = 20;

constexpr const char* kBotNames[] = {"Ashby",  "Brisa",   "Corwin", "Delphine", "Emrys", "Fenna",  "Garrick", "Hollis", "Ione",
                                     "Jory",   "Kestrel", "Linnea", "Mabry",    "Niall", "Orla",   "Pell",    "Quill",  "Rowan",
                                     "Sabine", "Tamsin",  "Ulric",  "Vesna",    "Wynn",  "Yarrow", "Zephyr"};
constexpr const char* kBotFamilies[] = {"Ash",   "Birch", "Brook", "Clay", "Dale", "Dove",  "Ember", "Fern",  "Finch", "Flint",
                                        "Frost", "Gale",  "Glen",  "Hale", "Hart", "Heath", "Holt",  "Knoll", "Lark",  "Marsh",
                                        "Mead",  "Moss",  "Oak",   "Pike", "Reed", "Rook",  "Rush",  "Rye",   "Sedge", "Shaw",
                                        "Sloe",  "Stone", "Thorn", "Vale", "Wold", "Wren",  "Yew",   "Bray",  "Cole",  "Lynn"};

/// The top bots go by a first name alone; lower down each twenty-five ranks have a family name of their own, and the first
/// names turn with it, so that bots twenty-five ranks apart differ in both. Two bots share a name only a thousand ranks apart,
/// farther than any board of opponents reaches above rank five thousand.
std::string botName(int rank) {
  const int family = rank / static_cast<int>(std::ssize(kBotNames));
  const std::string given = kBotNames[(rank + family) % std::ssize(kBotNames)];
  if (family == 0) return given;
  return given + " " + kBotFamilies[(family - 1) % std::ssize(kBotFamilies)];
}

/// Who stands on one rank: a player or a bot.
struct Rival {
  int rank = 0;
  std::string account;  ///< Empty for a bot.
  int playerId = 0;
  int level = 0;
  int icon = 0;
  std::string name;
  std::vector<::PetData> team;
};

/// A bot's team is a floor of the tower: the better the rank, the higher the floor.
std::vector<::PetData> botTeam(int rank) {
  const int floor = std::clamp(tower::topFloor() - (rank - 1) * tower::topFloor() / kBotRanks, 1, tower::topFloor());
  return monsterFighters(stageTables().towerFloor(tower::stageOf(floor)), 0);
}

Rival botOn(int rank) {
  return {.rank = rank,
          .account = {},
          .playerId = kBotIdBase + rank,
          .level = std::clamp(80 - rank / 4, 5, 80),
          .icon = 1 + rank % 20,
          .name = botName(rank),
          .team = botTeam(rank)};
}

Rival playerAs(const std::string& account, const Player& player) {
  return {.rank = player.arena().rank(),
          .account = account,
          .playerId = player.info().player_id(),
          .level = player.info().level(),
          .icon = player.info().icon_id(),
          .name = player.info().name(),
          .team = teamOf(player)};
}

/// The players on the ladder, by rank.
std::map<int, std::string> playersByRank(World& world) {
  std::map<int, std::string> ranks;
  for (const ArenaPlace& place : world.arenaPlaces()) ranks[place.rank] = place.account;
  return ranks;
}

Rival rivalOn(World& world, const std::map<int, std::string>& players, int rank) {
  const auto held = players.find(rank);
  if (held == players.end()) return botOn(rank);
  return playerAs(held->second, *world.find(held->second));
}

/// A first visit puts the player at the foot of the ladder.
ArenaRecord& joinLadder(Turn& turn) {
  ArenaRecord& record = *turn.player.mutable_arena();
  if (record.rank() > 0) return record;
  const auto players = playersByRank(turn.world);
  const int lowest = players.empty() ? 0 : players.rbegin()->first;
  record.set_rank(std::max(kBotRanks, lowest) + 1);
  record.set_best_rank(record.rank());
  record.set_reward_day(localDay(turn.now));
  return record;
}

/// The rank's reward, once for each day that the player has held a place on the ladder.
void payRankReward(Turn& turn) {
  ArenaRecord& record = *turn.player.mutable_arena();
  const std::int64_t today = localDay(turn.now);
  if (record.reward_day() >= today) return;
  record.set_reward_day(today);
  credit(turn.player, MONEY_FRIENDSHIP, arena::rewardOfRank(record.rank()));
  pushBalance(turn, MONEY_FRIENDSHIP);
}

/// Those who may be challenged from a rank: the five above it, wider apart the lower it is; at the top, the top six.
std::vector<int> opponentRanks(int rank) {
  std::vector<int> ranks;
  if (rank <= arena::kOpponents + 1) {
    for (int r = 1; r <= arena::kOpponents + 1; ++r)
      if (r != rank) ranks.push_back(r);
    return ranks;
  }
  const int step = std::max(1, rank / kRanksPerStep);
  for (int k = arena::kOpponents; k >= 1; --k) ranks.push_back(std::max(1, rank - k * step));
  ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
  return ranks;
}

void writeTeam(const std::vector<::PetData>& team, WireTeam& wire) {
  for (const ::PetData& pet : team) writePetData(pet, *wire.Add());
}

SPVPInfo describeRank(Turn& turn) {
  const ArenaRecord& record = joinLadder(turn);
  payRankReward(turn);
  SPVPInfo reply;
  reply.set_high_rank(record.best_rank());
  reply.set_rank(record.rank());
  return reply;
}

SGetDefendList listOpponents(Turn& turn) {
  const int rank = joinLadder(turn).rank();
  const auto players = playersByRank(turn.world);
  SGetDefendList reply;
  for (const int r : opponentRanks(rank)) {
    const Rival rival = rivalOn(turn.world, players, r);
    DefendInfo& info = *reply.add_defend_info();
    info.set_player_id(rival.playerId);
    info.set_level(rival.level);
    info.set_icon(rival.icon);
    info.set_rank(rival.rank);
    info.set_name(rival.name);
    writeTeam(rival.team, *info.mutable_pet_data());
  }
  return reply;
}

SGetRichList listRanking(Turn& turn) {
  joinLadder(turn);
  const auto players = playersByRank(turn.world);
  SGetRichList reply;
  for (int r = 1; r <= kRankingRows; ++r) {
    const Rival rival = rivalOn(turn.world, players, r);
    RichPack& row = *reply.add_rich_pack_list();
    row.set_rank(r);
    row.set_name(rival.name);
    row.set_level(rival.level);
    row.set_icon(rival.icon);
    writeTeam(rival.team, *row.mutable_pet_data());
  }
  return reply;
}

SDefendPK refusal(int result, int rank) {
  SDefendPK reply;
  reply.set_result(result);
  reply.set_now_rank(rank);
  return reply;
}

/// Keeps the fight in front of the player's history, as the player sees it, and tells him if he is online.
void remember(World& world, const std::string& account, Player& player, ArenaFight fight, bool won, int rankChange,
              Turn* sender) {
  PVPHistoryPack& record = *fight.mutable_record();
  record.set_result(won ? 0 : 1);
  record.set_rank_change(rankChange);
  ArenaRecord& arena = *player.mutable_arena();
  arena.mutable_history()->Add(std::move(fight));
  for (int i = arena.history_size() - 1; i > 0; --i) arena.mutable_history()->SwapElements(i, i - 1);
  while (arena.history_size() > arena::kHistoryLength) arena.mutable_history()->RemoveLast();

  SNewRePlayer push;
  *push.mutable_pvp_history_pack() = arena.history(0).record();
  if (sender) return sender->push(push);
  world.pushTo(account, push);
}

ArenaFight fightOf(Turn& turn, const Rival& defender, int seed, const SDefendPK& reply) {
  ArenaRecord& arena = *turn.player.mutable_arena();
  arena.set_fights(arena.fights() + 1);
  ArenaFight fight;
  PVPHistoryPack& record = *fight.mutable_record();
  const login::PlayerInfo& info = turn.info();
  record.set_replayer_id(info.player_id() * 1000 + arena.fights() % 1000);
  record.set_attack_player_id(info.player_id());
  record.set_attack_player_level(info.level());
  record.set_attack_player_icon(info.icon_id());
  record.set_attack_player_name(info.name());
  record.set_defend_player_id(defender.playerId);
  record.set_defend_player_level(defender.level);
  record.set_defend_player_icon(defender.icon);
  record.set_defend_player_name(defender.name);
  record.set_seed(seed);
  record.set_time(static_cast<int>(turn.now));
  *fight.mutable_attackers() = reply.self_petdata_list();
  *fight.mutable_defenders() = reply.defend_pet_date_list();
  return fight;
}

/// The client shows the fight from what the reply carries, so the refight takes the same records.
bool refight(const SDefendPK& reply, int seed) {
  BattleLogic logic;
  return logic.ServerVersusFight(numberedFighters(readFighters(reply.self_petdata_list())),
                                 numberedFighters(readFighters(reply.defend_pet_date_list())), seed) == BattleLogic::Won;
}

SDefendPK challenge(Turn& turn, const CDefendPK& request) {
  const int rank = joinLadder(turn).rank();
  if (turn.info().arena_point() < arena::kChallengePrice) return refusal(arena::kNoPoints, rank);
  const auto players = playersByRank(turn.world);
  const std::vector<int> offered = opponentRanks(rank);
  const auto target =
      std::ranges::find_if(offered, [&](int r) { return rivalOn(turn.world, players, r).playerId == request.player_id(); });
  if (target == offered.end() || request.seed() < 0) return refusal(arena::kListOutOfDate, rank);
  const Rival defender = rivalOn(turn.world, players, *target);
  if (defender.team.empty() || teamOf(turn.player).empty()) return refusal(arena::kListOutOfDate, rank);

  SDefendPK reply;
  writeTeam(teamOf(turn.player), *reply.mutable_self_petdata_list());
  writeTeam(defender.team, *reply.mutable_defend_pet_date_list());
  const bool won = refight(reply, request.seed());
  const bool climbs = won && defender.rank < rank;
  reply.set_result(climbs ? arena::kWonAndClimbed : won ? arena::kWonInPlace : arena::kLost);

  if (!spend(turn.player, MONEY_ARENA_POINT, arena::kChallengePrice)) return refusal(arena::kNoPoints, rank);
  pro_player::SArenaPointChange points;
  points.set_arena_point(turn.info().arena_point());
  turn.push(points);
  credit(turn.player, MONEY_FRIENDSHIP, arena::kFriendshipPerFight);  // the client adds it by itself
  advanceTasks(turn.player, Enum_Task_ArenaFight, 1);

  ArenaFight fight = fightOf(turn, defender, request.seed(), reply);
  ArenaRecord& arena = *turn.player.mutable_arena();
  const int climb = climbs ? rank - defender.rank : 0;
  if (climbs) {
    arena.set_rank(defender.rank);
    if (!defender.account.empty()) turn.world.change(defender.account)->mutable_arena()->set_rank(rank);
    if (defender.rank < arena.best_rank()) {
      credit(turn.player, MONEY_DIAMOND, arena::diamondsForClimb(arena.best_rank(), defender.rank));
      pushBalance(turn, MONEY_DIAMOND);
      arena.set_best_rank(defender.rank);
    }
  }
  if (!defender.account.empty()) {
    Player& other = *turn.world.change(defender.account);
    remember(turn.world, defender.account, other, fight, !won, climb, nullptr);
  }
  remember(turn.world, {}, turn.player, std::move(fight), won, climb, &turn);
  reply.set_now_rank(arena.rank());
  return reply;
}

SGetHistory history(Turn& turn) {
  SGetHistory reply;
  for (const ArenaFight& fight : turn.player.arena().history()) *reply.add_pvp_history_pack_list() = fight.record();
  return reply;
}

/// A fight of the player's own history, or one that another player has shared.
SRePlayerInfoPack replay(Turn& turn, const CRePlayerInfoPack& request) {
  SRePlayerInfoPack reply;
  reply.set_replayer_id(request.replayer_id());
  const auto find = [&](const Player& player) {
    for (const ArenaFight& fight : player.arena().history()) {
      if (fight.record().replayer_id() != request.replayer_id()) continue;
      *reply.mutable_attack_pet_date_list() = fight.attackers();
      *reply.mutable_defend_pet_date_list() = fight.defenders();
      return true;
    }
    return false;
  };
  if (find(turn.player)) return reply;
  for (const std::string& account : turn.world.keepersOf(request.replayer_id())) {
    if (const Player* keeper = turn.world.find(account); keeper && find(*keeper)) break;
  }
  return reply;
}

pro_player::SBuyArenaPoint buyPoints(Turn& turn, const pro_player::CBuyArenaPoint& request) {
  using pro_player::SBuyArenaPoint;
  login::PlayerInfo& info = turn.info();
  const int bought = info.arena_buy_times();
  const VIPConfig* vip = Config::getInstence()->getVipCfg(info.vip_level());
  if (request.buy_times() != bought) return answer<SBuyArenaPoint>(err_msg::DIFFERENT_TIMES);
  if (!vip || bought >= vip->buy_arena_times) return answer<SBuyArenaPoint>(err_msg::NO_BUY_TIMES);
  if (!spend(turn.player, MONEY_DIAMOND, Config::getInstence()->getConsumeByType(kConsumeArenaAttempt, bought + 1)))
    return answer<SBuyArenaPoint>(err_msg::LACK_OF_DIAMOND);

  credit(turn.player, MONEY_ARENA_POINT, info.arena_point_max());
  info.set_arena_buy_times(bought + 1);
  auto reply = answer<SBuyArenaPoint>(err_msg::SUCCESS);
  reply.set_arena_point(info.arena_point());
  reply.set_diamond(info.diamond());
  return reply;
}

}  // namespace

void addArenaRoutes(Routes& routes) {
  routes.on(game_cmd::CPVPInfo, describeRank);
  routes.on(game_cmd::CGetDefendList, listOpponents);
  routes.on(game_cmd::CGetRichList, listRanking);
  routes.on(game_cmd::CDefendPK, challenge);
  routes.on(game_cmd::CGetHistory, history);
  routes.on(game_cmd::CRePlayerInfoPack, replay);
  routes.on(game_cmd::CBuyArenaPoint, buyPoints);
}

}  // namespace sandbox
