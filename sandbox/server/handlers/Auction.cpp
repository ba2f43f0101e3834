// The lottery auction: its lots go on sale one after the other, each until its last ticket is sold, when the holder of the
// most tickets wins it (of equal holders, the lowest player id). A ticket costs 10 diamonds and gives 20 pet coins, which the
// client deducts and adds by itself. The tickets of a run count only for that run.

#include <algorithm>
#include <map>

#include "data/ActivityRules.h"
#include "data/GlobalUserInfo.h"
#include "net/msg/active.pb.h"
#include "sandbox/server/game/ActivityPlan.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

using namespace pro_active;

enum BuyResult : int { kFailed = 0, kBought = 1, kTooLate = 2 };

std::optional<PlannedActivity> runningAuction(std::int64_t now) {
  for (const PlannedActivity& planned : activitiesAround(now)) {
    if (planned.type == kAuctionActivity && planned.begin <= now && now < planned.end) return planned;
  }
  return std::nullopt;
}

/// The tickets of every lot of this run, by player: the sender's from the turn, the others' as stored.
struct Holdings {
  std::map<int, std::map<int, int>> byPlayer;  // player id, then lot
  std::map<int, std::string> names;

  int sold(int lot) const {
    int total = 0;
    for (const auto& [player, lots] : byPlayer) {
      if (const auto found = lots.find(lot); found != lots.end()) total += found->second;
    }
    return total;
  }
  int of(int player, int lot) const {
    const auto lots = byPlayer.find(player);
    if (lots == byPlayer.end()) return 0;
    const auto found = lots->second.find(lot);
    return found == lots->second.end() ? 0 : found->second;
  }
};

void joinRun(Player& player, const PlannedActivity& run) {
  if (player.auction_run() == run.begin) return;
  player.clear_auction_tickets();
  player.set_auction_run(run.begin);
}

Holdings holdings(Turn& turn, const PlannedActivity& run) {
  Holdings found;
  for (const AuctionTickets& held : turn.world.auctionTickets(run.begin)) {
    found.names[held.playerId] = held.name;
    found.byPlayer[held.playerId][held.lot] = held.tickets;
  }
  return found;
}

/// The first lot with tickets left, or -1 when every lot is drawn.
int currentLot(const std::vector<AuctionLot>& lots, const Holdings& held) {
  for (int lot = 0; lot < static_cast<int>(lots.size()); ++lot) {
    if (held.sold(lot) < lots[lot].tickets) return lot;
  }
  return -1;
}

SGetCurAhID currentLotReply(Turn& turn, const CGetCurAhID&) {
  SGetCurAhID reply;
  reply.set_ah_id(-1);
  reply.set_surplus_lottery_num(0);
  reply.set_self_lottery_num(0);
  const auto run = runningAuction(turn.now);
  if (!run) return reply;
  joinRun(turn.player, *run);
  const std::vector<AuctionLot> lots = auctionLots();
  const Holdings held = holdings(turn, *run);
  const int lot = currentLot(lots, held);
  if (lot < 0) return reply;
  reply.set_ah_id(lot);
  reply.set_surplus_lottery_num(lots[lot].tickets - held.sold(lot));
  reply.set_self_lottery_num(held.of(turn.info().player_id(), lot));
  return reply;
}

SBuyLottery buyTickets(Turn& turn, const CBuyLottery& request) {
  SBuyLottery reply;
  reply.set_result(kFailed);
  reply.set_lottery_num(0);
  const auto run = runningAuction(turn.now);
  if (!run) return reply.set_result(kTooLate), reply;
  joinRun(turn.player, *run);
  const std::vector<AuctionLot> lots = auctionLots();
  const Holdings held = holdings(turn, *run);
  const int lot = currentLot(lots, held);
  // A lot that has been drawn since the client asked is too late; any other lot is not on sale.
  if (lot < 0 || request.ah_id() < lot) return reply.set_result(kTooLate), reply;
  if (request.ah_id() != lot) return reply;
  const int wanted = request.lottery_num();
  if (wanted != 1 && wanted != 10 && wanted != 100) return reply;
  const int own = held.of(turn.info().player_id(), lot);
  if (turn.info().vip_level() == 0 && (own != 0 || wanted != 1)) return reply;
  const int bought = std::min(wanted, lots[lot].tickets - held.sold(lot));
  if (!spend(turn.player, MONEY_DIAMOND, kAuctionTicketPrice * bought)) return reply;
  credit(turn.player, MONEY_PET_COIN, kPetCoinsPerAuctionTicket * bought);
  (*turn.player.mutable_auction_tickets())[lot] = own + bought;
  reply.set_result(kBought);
  reply.set_lottery_num(bought);
  return reply;
}

SGetSuccessPlayer winners(Turn& turn, const CGetSuccessPlayer&) {
  SGetSuccessPlayer reply;
  const auto run = runningAuction(turn.now);
  if (!run) return reply;
  const std::vector<AuctionLot> lots = auctionLots();
  const Holdings held = holdings(turn, *run);
  for (int lot = 0; lot < static_cast<int>(lots.size()); ++lot) {
    if (held.sold(lot) < lots[lot].tickets) break;
    int winner = -1;
    int most = 0;
    for (const auto& [player, tickets] : held.byPlayer) {
      if (const int count = held.of(player, lot); count > most) winner = player, most = count;
    }
    SuccessPlayer& row = *reply.add_success_player();
    row.set_ah_id(lot);
    row.set_player_id(winner);
    row.set_name(winner < 0 ? "" : held.names.at(winner));
  }
  return reply;
}

}  // namespace

void addAuctionRoutes(Routes& routes) {
  routes.on(game_cmd::CGetCurAhID, currentLotReply);
  routes.on(game_cmd::CBuyLottery, buyTickets);
  routes.on(game_cmd::CGetSuccessPlayer, winners);
}

}  // namespace sandbox
