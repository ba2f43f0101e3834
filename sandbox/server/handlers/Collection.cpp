// The catching contest. Each day a player has tries; an entry issues one wild pet, whose catch the client decides from the
// roll and reports, and which the server accepts only for the pet it issued. Caught pets wait on a grid of three until they
// are released for rewards. The ranking sets the player among rivals of the tables. `result` 1 is success.

#include <algorithm>
#include <ctime>

#include "data/CatchingRules.h"
#include "data/Config.h"
#include "data/DataTable.h"
#include "data/PetManager.h"
#include "data/ReplyResults.h"
#include "net/msg/hold_pet.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

using namespace pro_hold_pet;

constexpr int kRefused = 2;

struct WildPet {
  int petId = 0;
  int strive = 0;
  int rate = 0;
  int weight = 0;
  int score = 0;
};

const std::vector<WildPet>& wildPets() {
  static const std::vector<WildPet> pets = [] {
    std::vector<WildPet> all;
    for (const JsonRow& row : DataTable("AllData/st_catch_pet.json")) {
      all.push_back(
          {row.integer("pet_id"), row.integer("strive"), row.integer("rate"), row.integer("weight"), row.integer("score")});
    }
    return all;
  }();
  return pets;
}

const WildPet* wildPet(int petId) {
  const auto& pets = wildPets();
  const auto found = std::ranges::find(pets, petId, &WildPet::petId);
  return found == pets.end() ? nullptr : &*found;
}

std::tm localCalendar(std::int64_t now) {
  const std::time_t time = now;
  std::tm local = {};
  ::localtime_r(&time, &local);
  return local;
}

int featuredPet(std::int64_t now) {
  const int weekday = localCalendar(now).tm_wday;
  return DataTable("AllData/st_catch_day.json").rowWhere("weekday", weekday).integer("pet_id");
}

struct Standing {
  std::string name;
  int score = 0;
  int playerId = 0;
};

/// The rivals and the player, best first; the player stands before a rival of the same score.
std::vector<Standing> ranking(const Turn& turn) {
  std::vector<Standing> all{{turn.player.info().name(), turn.player.contest().score(), turn.player.info().player_id()}};
  for (const JsonRow& row : DataTable("AllData/st_catch_rival.json")) all.push_back({row.text("name"), row.integer("score")});
  std::ranges::stable_sort(all, std::greater{}, &Standing::score);
  return all;
}

HoldPet standingOf(const Turn& turn) {
  HoldPet own;
  own.set_player_id(turn.info().player_id());
  own.set_name(turn.info().name());
  own.set_scroe(turn.player.contest().score());
  const auto all = ranking(turn);
  const auto found = std::ranges::find(all, turn.info().player_id(), &Standing::playerId);
  own.set_rank(static_cast<int>(found - all.begin()) + 1);
  return own;
}

/// A new local day brings new tries, an empty grid and another featured pet.
CatchContest& contestOf(Turn& turn) {
  CatchContest& contest = *turn.player.mutable_contest();
  if (contest.has_day() && contest.day() == localDay(turn.now)) return contest;
  contest.Clear();
  contest.set_day(localDay(turn.now));
  contest.set_tries(Config::getInstence()->getConstDataInt("catch_times"));
  return contest;
}

template <class Reply>
Reply withResult(int result) {
  Reply reply;
  reply.set_result(result);
  return reply;
}

SGetPetGird getGrid(Turn& turn) {
  const CatchContest& contest = contestOf(turn);
  SGetPetGird reply;
  for (int i = 0; i < contest.grid_size(); ++i) *reply.add_pet_gird() = contest.grid(i);
  reply.set_can_get_reward(contest.featured_reward());
  *reply.mutable_hold_pet() = standingOf(turn);
  reply.set_aua_pet_id(featuredPet(turn.now));
  reply.set_hold_num(contest.tries());
  return reply;
}

/// Weighted by the table's shares.
const WildPet* pickWildPet(Turn& turn) {
  int total = 0;
  for (const WildPet& pet : wildPets()) total += std::max(pet.weight, 0);
  if (total <= 0) return nullptr;
  int pick = turn.roll(total);
  for (const WildPet& pet : wildPets()) {
    if ((pick -= std::max(pet.weight, 0)) < 0) return &pet;
  }
  return nullptr;
}

SEnterHoldPet enter(Turn& turn) {
  CatchContest& contest = contestOf(turn);
  const std::tm local = localCalendar(turn.now);
  const bool isOpen = isCatchingOpen(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
  if (!isOpen || contest.tries() <= 0 || contest.grid_size() >= kCatchGridSize) return withResult<SEnterHoldPet>(kRefused);
  const WildPet* pet = pickWildPet(turn);
  if (!pet) return withResult<SEnterHoldPet>(kRefused);

  SEnterHoldPet reply = withResult<SEnterHoldPet>(kReplyAccepted);
  reply.set_pet_id(pet->petId);
  reply.set_n(pet->strive);
  // Below the pet's rate, so that a pet worn down far enough can always be caught.
  reply.set_x(turn.roll(std::max(pet->rate, 1)));
  reply.set_y(pet->rate);
  contest.set_tries(contest.tries() - 1);
  *contest.mutable_wild() = reply;
  return reply;
}

/// The client decides a normal throw: the rate that it reports must beat the roll it was given, and cannot pass the pet's rate.
SFinshHoldPet finishCatch(Turn& turn, const CFinshHoldPet& request) {
  CatchContest& contest = contestOf(turn);
  const SEnterHoldPet& wild = contest.wild();
  const bool isIssued =
      contest.has_wild() && request.pet_id() == wild.pet_id() && request.n() == wild.n() && request.x() == wild.x();
  if (!isIssued || contest.grid_size() >= kCatchGridSize) return withResult<SFinshHoldPet>(kRefused);
  if (request.special_ball() == 1) {
    const int price = Config::getInstence()->getConstDataInt("special_ball");
    if (turn.info().vip_level() < kSpecialBallVip || !spend(turn.player, MONEY_DIAMOND, price))
      return withResult<SFinshHoldPet>(kRefused);
  } else if (request.special_ball() != 0 || request.y2() > wild.y() || request.x() >= request.y2()) {
    return withResult<SFinshHoldPet>(kRefused);
  }

  PetGird& caught = *contest.add_grid();
  caught.set_pos(contest.grid_size() - 1);
  caught.set_pet_id(wild.pet_id());
  caught.set_strive(wild.n());
  const WildPet* pet = wildPet(wild.pet_id());
  contest.set_score(contest.score() + (pet ? pet->score : 0));
  if (contest.featured_reward() == 0 && wild.pet_id() == featuredPet(turn.now)) contest.set_featured_reward(1);
  contest.clear_wild();

  SFinshHoldPet reply = withResult<SFinshHoldPet>(kReplyAccepted);
  *reply.mutable_hold_pet() = standingOf(turn);
  return reply;
}

/// `pos` is the place in the grid as the client shows it.
SPetRowei release(Turn& turn, const CPetRowei& request) {
  CatchContest& contest = contestOf(turn);
  if (request.pos() < 0 || request.pos() >= contest.grid_size()) return withResult<SPetRowei>(kRefused);
  auto& grid = *contest.mutable_grid();
  const int stars = PetManager::getInstence()->getStar(grid.Get(request.pos()).strive());
  grid.erase(grid.begin() + request.pos());
  for (int i = 0; i < grid.size(); ++i) grid.Mutable(i)->set_pos(i);

  SPetRowei reply = withResult<SPetRowei>(kReplyAccepted);
  for (const pro_common::RewardInfo& reward : rollRewards(turn, kReleaseRewardBase + stars)) {
    grant(turn, reward);
    Reward& shown = *reply.add_reward();
    shown.set_reward_type(reward.reward_type());
    shown.set_item_id(reward.item_id());
    shown.set_num(reward.number());
  }
  return reply;
}

SGetReward claimFeaturedReward(Turn& turn) {
  CatchContest& contest = contestOf(turn);
  if (contest.featured_reward() != 1) return withResult<SGetReward>(kRefused);
  contest.set_featured_reward(2);
  for (const pro_common::RewardInfo& reward : rollRewards(turn, kFeaturedPetReward)) grant(turn, reward);
  return withResult<SGetReward>(kReplyAccepted);
}

/// The client deducts the price by itself.
SBuyHoldNum buyTry(Turn& turn) {
  CatchContest& contest = contestOf(turn);
  login::PlayerInfo& info = turn.info();
  const VIPConfig* vip = Config::getInstence()->getVipCfg(info.vip_level());
  SBuyHoldNum reply = withResult<SBuyHoldNum>(kRefused);
  reply.set_hold_num(contest.tries());
  if (contest.tries() > kMostTriesToBuyAt || !vip || info.buy_catch_times() >= vip->buy_catch_times) return reply;
  if (!spend(turn.player, MONEY_DIAMOND, kCatchTryPrice)) return reply;
  info.set_buy_catch_times(info.buy_catch_times() + 1);
  contest.set_tries(contest.tries() + kTriesPerPurchase);
  reply.set_result(kReplyAccepted);
  reply.set_hold_num(contest.tries());
  return reply;
}

SGetHoldPetTop top(Turn& turn) {
  (void)contestOf(turn);
  SGetHoldPetTop reply;
  int rank = 0;
  for (const Standing& standing : ranking(turn)) {
    HoldPet& row = *reply.add_hold_pet();
    row.set_player_id(standing.playerId);
    row.set_name(standing.name);
    row.set_scroe(standing.score);
    row.set_rank(++rank);
  }
  return reply;
}

}  // namespace

void addCollectionRoutes(Routes& routes) {
  routes.on(game_cmd::CGetPetGird, getGrid);
  routes.on(game_cmd::CEnterHoldPet, enter);
  routes.on(game_cmd::CFinshHoldPet, finishCatch);
  routes.on(game_cmd::CPetRowei, release);
  routes.on(game_cmd::CGetReward, claimFeaturedReward);
  routes.on(game_cmd::CBuyHoldNum, buyTry);
  routes.on(game_cmd::CGetHoldPetTop, top);
}

}  // namespace sandbox
