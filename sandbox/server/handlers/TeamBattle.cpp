// The camp team battle: six areas that both camps' players and bots march into during the fight windows. At the start of
// each round a player who stands in an area fights one foe of the other camp there; his team carries its wounds from fight to
// fight until it goes back to base.

#include <algorithm>
#include <climits>

#include "battle/BattleLogic.h"
#include "battle/PetWarriors.h"
#include "data/Config.h"
#include "data/FighterBuilding.h"
#include "data/FighterRecords.h"
#include "data/TeamBattleRules.h"
#include "data/TowerRules.h"
#include "net/msg/team_fight.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/Refight.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

using namespace pro_team_fight;
using Pets = std::vector<TowerPetC>;

/// Bots go by ids that no role gets.
constexpr int kBotIdBase = 1'100'000'000;
constexpr int kReplaysKept = 10;
constexpr int kRankingRows = 10;
/// A streak this long makes its end news of its own.
constexpr int kNotedStreak = 2;
constexpr int kStreakEnded = 2;

constexpr const char* kBotNames[] = {"Aldric", "Brenna", "Cato", "Dagny", "Eryn",  "Fitch", "Gwen",   "Halden",
                                     "Isolde", "Jarek",  "Kaia", "Lorne", "Maeve", "Nils",  "Odessa", "Piers"};

const std::vector<int>& startHours() {
  static const std::vector<int> hours = teambattle::parseStartHours(Config::getInstence()->getConstDataStr("team_time"));
  return hours;
}

std::int64_t currentWindow(const Turn& turn) { return teambattle::windowStart(startHours(), turn.now); }
int currentRound(const Turn& turn, std::int64_t window) { return teambattle::roundOf(window, turn.now) + 1; }

int campOf(int camp) { return camp == teambattle::kBlack ? teambattle::kBlack : teambattle::kWhite; }
int campOf(const Player& player) { return campOf(player.info().camp()); }
int otherCamp(int camp) { return camp == teambattle::kWhite ? teambattle::kBlack : teambattle::kWhite; }

/// The player's part in this window, started afresh when it is another's.
TeamBattle& partIn(Player& player, std::int64_t window) {
  TeamBattle& part = *player.mutable_team_battle();
  if (part.window() != window) {
    part.Clear();
    part.set_window(window);
  }
  return part;
}

bool takesPart(const Player& player, std::int64_t window) {
  return window != 0 && player.has_team_battle() && player.team_battle().window() == window;
}

/// Those who take part in this window; outside a window, nobody.
std::vector<BattlePart> partsIn(Turn& turn, std::int64_t window) {
  return window == 0 ? std::vector<BattlePart>() : turn.world.battleParts(window);
}

/// How many bots of a camp stand in an area during a window: from none to four, the same for everybody.
int botsIn(std::int64_t window, int areaId, int camp) {
  const auto mix = static_cast<std::uint64_t>(window) * 2654435761u + static_cast<std::uint64_t>(areaId * 7 + camp * 3);
  return static_cast<int>((mix >> 7) % 5);
}

struct AreaCounts {
  int white = 0;
  int black = 0;
};

std::array<AreaCounts, teambattle::kAreas> countPeople(Turn& turn, std::int64_t window) {
  std::array<AreaCounts, teambattle::kAreas> counts{};
  for (int id = 1; id <= teambattle::kAreas; ++id) {
    counts[id - 1] = {botsIn(window, id, teambattle::kWhite), botsIn(window, id, teambattle::kBlack)};
  }
  for (const BattlePart& part : partsIn(turn, window)) {
    if (!teambattle::isArea(part.area)) continue;
    AreaCounts& area = counts[part.area - 1];
    ++(campOf(part.camp) == teambattle::kWhite ? area.white : area.black);
  }
  return counts;
}

/// Every area as it stands; outside a window none takes part.
void describeAreas(Turn& turn, std::int64_t window, google::protobuf::RepeatedPtrField<AreaData>& areas) {
  if (window == 0) return;
  const auto counts = countPeople(turn, window);
  for (int id = 1; id <= teambattle::kAreas; ++id) {
    const AreaCounts& count = counts[id - 1];
    AreaData& area = *areas.Add();
    area.set_area_id(id);
    area.set_white_num(count.white);
    area.set_black_num(count.black);
    area.set_state(teambattle::kFighting);
    // The camp with more people in it holds it.
    area.set_their(count.white == count.black  ? teambattle::defaultHolder(id)
                   : count.white > count.black ? teambattle::kWhite
                                               : teambattle::kBlack);
  }
}

/// The player's place among those who have killed in this window; 0 without a kill.
struct Killer {
  int playerId = 0;
  std::string name;
  int kills = 0;
};
std::vector<Killer> killRanking(Turn& turn, std::int64_t window) {
  std::vector<Killer> killers;
  for (const BattlePart& part : partsIn(turn, window)) {
    if (part.kills > 0) killers.push_back({part.playerId, part.name, part.kills});
  }
  std::ranges::stable_sort(killers, std::greater{}, &Killer::kills);
  return killers;
}
int placeOf(Turn& turn, std::int64_t window) {
  const auto killers = killRanking(turn, window);
  const auto found = std::ranges::find(killers, turn.info().player_id(), &Killer::playerId);
  return found == killers.end() ? 0 : static_cast<int>(found - killers.begin()) + 1;
}

Pets petsOf(const Player& player) {
  const TeamBattle& part = player.team_battle();
  return part.pets().empty() ? tower::unwounded(teamOf(player)) : readFighters(part.pets());
}

void keep(TeamBattle& part, const Pets& pets) {
  part.clear_pets();
  for (const TowerPetC& pet : pets) writePetData(pet, *part.add_pets());
}

/// Those who have joined this window and are online, but for the sender.
std::vector<std::string> othersInBattle(Turn& turn, std::int64_t window) {
  std::vector<std::string> accounts;
  const int self = turn.info().player_id();
  for (const BattlePart& part : partsIn(turn, window)) {
    if (part.playerId != self && turn.world.isOnline(part.account)) accounts.push_back(part.account);
  }
  return accounts;
}

void tellEveryone(Turn& turn, std::int64_t window, const google::protobuf::Message& news) {
  turn.push(news);
  for (const std::string& account : othersInBattle(turn, window)) turn.world.pushTo(account, news);
}

/// A bot of the other camp, as strong as a tower floor a little below the player's reach.
struct Foe {
  int id = 0;
  std::string name;
  int level = 0;
  Pets team;
};
Foe botFoe(Turn& turn) {
  const int level = turn.info().level();
  const int floor = std::clamp(tower::highestFloorOffered(level) / 2, 1, tower::topFloor());
  const int pick = turn.roll(static_cast<int>(std::size(kBotNames)));
  return {.id = kBotIdBase + pick,
          .name = kBotNames[pick],
          .level = std::max(1, level - 2 + turn.roll(5)),
          .team = tower::unwounded(monsterFighters(stageTables().towerFloor(tower::stageOf(floor)), 0))};
}

/// Fights the player's standing fighters against the foe with the seed, and leaves the wounds on `pets`.
int fight(Pets& pets, const Pets& foes, int seed) {
  std::vector<PetData> enemies(foes.begin(), foes.end());
  const auto result = refightWounded(pets, numberedFighters(enemies), seed, {});
  if (result == BattleLogic::Won) return teambattle::kAttackerWon;
  if (result == BattleLogic::Lost) return teambattle::kDefenderWon;
  return teambattle::kDraw;
}

ReplayerData recordFight(Turn& turn, const Pets& attackers, const Foe& foe, int seed, int result) {
  ReplayerData record;
  record.set_attack_player_id(turn.info().player_id());
  record.set_attack_player_level(turn.info().level());
  record.set_attack_player_name(turn.info().name());
  record.set_defend_player_id(foe.id);
  record.set_defend_player_level(foe.level);
  record.set_defend_player_name(foe.name);
  record.set_attack_camp(campOf(turn.player));
  record.set_defend_camp(otherCamp(campOf(turn.player)));
  record.set_seed(seed);
  record.set_result(result);
  for (const TowerPetC& pet : attackers) writePetData(pet, *record.add_attack_pet_data());
  for (const TowerPetC& pet : foe.team) writePetData(pet, *record.add_defend_pet_data());
  return record;
}

void keepReplay(TeamBattle& part, const ReplayerData& record) {
  auto& fights = *part.mutable_fights();
  *fights.Add() = record;
  // The latest first, and only the last few.
  std::rotate(fights.rbegin(), fights.rbegin() + 1, fights.rend());
  while (fights.size() > kReplaysKept) fights.RemoveLast();
}

void announce(Turn& turn, std::int64_t window, const std::string& winner, int winnerCamp, const std::string& loser, int loserCamp,
              int streak, int flag) {
  SKillBroadCast news;
  news.set_player_name_a(winner);
  news.set_camp_a(winnerCamp);
  news.set_player_name_b(loser);
  news.set_camp_b(loserCamp);
  news.set_kill_num(streak);
  news.set_flag(flag);
  tellEveryone(turn, window, news);
}

/// The round's fight of a player who stands in an area. A foe is there when the other camp has people in it, and a team with
/// nobody standing fights nobody; the push tells the player either way.
void fightRound(Turn& turn, std::int64_t window, TeamBattle& part) {
  const auto counts = countPeople(turn, window);
  const AreaCounts& here = counts[part.area() - 1];
  const int camp = campOf(turn.player);
  const bool foeHere = (camp == teambattle::kWhite ? here.black : here.white) > 0;
  Pets pets = petsOf(turn.player);

  SUpdateArea update;
  if (foeHere && !towerFighters(pets).fighters.empty()) {
    const Foe foe = botFoe(turn);
    const Pets before = pets;
    // Draws the fight's seed.
    const int seed = turn.roll(INT_MAX);
    const int result = fight(pets, foe.team, seed);
    keep(part, pets);
    const ReplayerData record = recordFight(turn, before, foe, seed, result);
    keepReplay(part, record);
    *update.mutable_replayer_data() = record;
    if (result == teambattle::kAttackerWon) {
      part.set_kills(part.kills() + 1);
      part.set_streak(part.streak() + 1);
      announce(turn, window, turn.info().name(), camp, foe.name, otherCamp(camp), part.streak(), 0);
    } else if (result == teambattle::kDefenderWon) {
      part.set_losses(part.losses() + 1);
      const int ended = part.streak();
      part.set_streak(0);
      announce(turn, window, foe.name, otherCamp(camp), turn.info().name(), camp, 1, ended >= kNotedStreak ? kStreakEnded : 0);
    }
  }
  describeAreas(turn, window, *update.mutable_area_data());
  if (const int place = placeOf(turn, window); place > 0) update.set_rank(place);
  turn.push(update);
}

/// Once a round at most: a player who stands in an area when a new round begins fights it.
void passTeamBattleTime(Turn& turn) {
  const std::int64_t window = currentWindow(turn);
  if (!takesPart(turn.player, window)) return;
  TeamBattle& part = *turn.player.mutable_team_battle();
  const int round = currentRound(turn, window);
  if (part.settled_round() >= round) return;
  part.set_settled_round(round);
  if (teambattle::isArea(part.area())) fightRound(turn, window, part);
}

SGetTeamFight describeBattle(Turn& turn) {
  const std::int64_t window = currentWindow(turn);
  SGetTeamFight reply;
  if (window != 0) {
    TeamBattle& part = partIn(turn.player, window);
    if (part.settled_round() == 0) part.set_settled_round(currentRound(turn, window));
  }
  describeAreas(turn, window, *reply.mutable_area_data());
  const bool joined = takesPart(turn.player, window);
  const TeamBattle& part = turn.player.team_battle();
  const bool cooling = joined && part.moved_at() + teambattle::kMoveCooldown > turn.now;
  reply.set_cd(cooling ? static_cast<int>(part.moved_at()) : 0);
  reply.set_cur_move(joined ? part.area() : 0);
  if (joined) *reply.mutable_self_pet_data() = part.pets();
  reply.set_kill_num(joined ? part.kills() : 0);
  reply.set_self_rank(placeOf(turn, window));
  return reply;
}

SMove move(Turn& turn, const CMove& request) {
  SMove reply;
  const std::int64_t window = currentWindow(turn);
  if (!takesPart(turn.player, window)) {
    reply.set_result(teambattle::kBattleOver);
    return reply;
  }
  TeamBattle& part = *turn.player.mutable_team_battle();
  const int dest = request.area_id();
  // A place that is none of the map's is refused without a word.
  if (!teambattle::isPlace(dest)) {
    reply.set_result(-1);
    return reply;
  }
  const bool cooling = part.moved_at() + teambattle::kMoveCooldown > turn.now;
  if (dest != 0 && cooling) {
    reply.set_result(teambattle::kCoolingDown);
    return reply;
  }
  const int src = part.area();
  reply.set_result(teambattle::kMoved);
  reply.set_area_id(dest);
  if (src == dest) return reply;

  part.set_area(dest);
  if (dest == 0) {
    // Home again the team is whole, as the client shows it; the cooldown runs on.
    part.clear_pets();
  } else {
    part.set_moved_at(turn.now);
  }
  SMoveArea news;
  news.set_area_src(src);
  news.set_camp(campOf(turn.player));
  news.set_area_dest(dest);
  news.set_name(turn.info().name());
  for (const std::string& account : othersInBattle(turn, window)) turn.world.pushTo(account, news);
  return reply;
}

/// The client deducts the price by itself, so the diamonds go silently.
SResetCD resetCooldown(Turn& turn) {
  SResetCD reply;
  reply.set_result(0);
  const std::int64_t window = currentWindow(turn);
  if (!takesPart(turn.player, window)) return reply;
  TeamBattle& part = *turn.player.mutable_team_battle();
  if (part.moved_at() + teambattle::kMoveCooldown <= turn.now) return reply;
  if (!spend(turn.player, MONEY_DIAMOND, Config::getInstence()->getConstDataInt("team_cd_diamond"))) return reply;
  part.set_moved_at(0);
  reply.set_result(1);
  return reply;
}

SGetReplayerList listReplays(Turn& turn, const CGetReplayerList&) {
  SGetReplayerList reply;
  if (takesPart(turn.player, currentWindow(turn)) || turn.player.has_team_battle())
    *reply.mutable_replayer_data() = turn.player.team_battle().fights();
  return reply;
}

STeamFightInfo statistics(Turn& turn) {
  const std::int64_t window = currentWindow(turn);
  int whiteWins = 0;
  int whiteLosses = 0;
  for (const BattlePart& part : partsIn(turn, window)) {
    const bool white = campOf(part.camp) == teambattle::kWhite;
    // Every fight is one camp's win and the other's loss.
    (white ? whiteWins : whiteLosses) += part.kills;
    (white ? whiteLosses : whiteWins) += part.losses;
  }
  STeamFightInfo reply;
  reply.set_white_win_num(whiteWins);
  reply.set_white_loss_num(whiteLosses);
  reply.set_black_win_num(whiteLosses);
  reply.set_black_loss_num(whiteWins);
  return reply;
}

SKillTop killTop(Turn& turn) {
  SKillTop reply;
  const auto killers = killRanking(turn, currentWindow(turn));
  for (int i = 0; i < std::min<int>(kRankingRows, std::ssize(killers)); ++i) {
    KillTopData& row = *reply.add_kill_top_data();
    row.set_rank(i + 1);
    row.set_name(killers[i].name);
    row.set_score(killers[i].kills);
    row.set_player_id(killers[i].playerId);
  }
  return reply;
}

}  // namespace

void addTeamBattleRoutes(Routes& routes) {
  routes.everyTurn(passTeamBattleTime);
  routes.on(game_cmd::CGetTeamFight, describeBattle);
  routes.on(game_cmd::CMove, move);
  routes.on(game_cmd::CResetCD, resetCooldown);
  routes.on(game_cmd::CGetReplayerList, listReplays);
  routes.on(game_cmd::CTeamFightInfo, statistics);
  routes.on(game_cmd::CKillTop, killTop);
}

}  // namespace sandbox
