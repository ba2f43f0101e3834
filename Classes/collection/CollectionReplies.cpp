// The replies of the catching contest and of the handbook. Both families succeed with `result` 1.

#include <utility>

#include "Public/PlayerData.h"
#include "battle_view/BattleEntrance.h"
#include "collection/CCCatchPet.h"
#include "collection/CCPetMapLayer.h"
#include "data/CatchingRules.h"
#include "data/Config.h"
#include "data/GlobalPetMap.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/ReplyResults.h"
#include "data/TaskManager.h"
#include "hub/HubRoutes.h"
#include "net/msg/Reply.h"
#include "net/msg/handbook.pb.h"
#include "net/msg/hold_pet.pb.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"

namespace {

using namespace pro_hold_pet;

// An unreadable reply leaves the optional empty and counts as a refusal; the test for it comes
// first, so `result()` is not read from an empty optional.
template <class Reply>
bool accepted(const std::optional<Reply>& reply) {
  return reply && reply->result() == kReplyAccepted;
}

// Looked up anew for each reply, since the player may have closed the contest while the request
// was under way; callers test for null.
CCCatchPet* contest() { return findWindow<CCCatchPet>(CCCatchPet::kTag); }

void OnSGetPetGird(const char* data, int len) {
  const auto reply = parseReply<SGetPetGird>(data, len);
  // Parsing is the one test here, and no contest has to be open yet: this reply is what opens it.
  if (!reply) return;
  CatchPetInfo info{
      .score = reply->hold_pet().scroe(),
      .rank = reply->hold_pet().rank(),
      .aua_pet_id = reply->aua_pet_id(),
      .can_get_reward = reply->can_get_reward(),
      .hold_num = reply->hold_num(),
      .pet_gird = {},
  };
  for (const auto& pet : reply->pet_gird())
    info.pet_gird.push_back({.pos = pet.pos(), .pet_id = pet.pet_id(), .strive = pet.strive()});
  openCatchContest(info);
}

void OnSEnterHoldPet(const char* data, int len) {
  const auto reply = parseReply<SEnterHoldPet>(data, len);
  if (!accepted(reply)) return;
  // An accepted reply can still bring no wild pet. An id below `kFirstWildPet` is told to the
  // player and the contest is left as it was.
  if (reply->pet_id() < kFirstWildPet) return (void)showMessage("catch_pet_fail");
  if (CCCatchPet* screen = contest()) screen->SetCatchPetInfo(reply->pet_id(), reply->n(), reply->x(), reply->y());
}

/// The battle shows a reported throw as a catch until the server has its say. The special ball was paid for on the throw, so
/// a refused catch gives its price back, and the wild pet breaks free.
void OnSFinshHoldPet(const char* data, int len) {
  // Taken and cleared before anything is tested, so that each outcome, an unreadable reply too,
  // ends the pending payment. With 50 remembered, a refusal hands 50 to `SetUserData`; a second
  // refusal finds 0.
  const int paid = std::exchange(profile().unconfirmedBallPrice, 0);
  const auto reply = parseReply<SFinshHoldPet>(data, len);
  const bool isCaught = accepted(reply);
  if (!isCaught) SetUserData(MONEY_DIAMOND, paid);
  // The battle hears either verdict, so this stands before the early return; the contest below
  // hears of a success alone.
  if (Battle* battle = battleUnderway()) battle->OnCatchVerdict(isCaught);
  if (!isCaught) return;
  if (CCCatchPet* screen = contest()) screen->OnCatchSucc(reply->hold_pet().rank(), reply->hold_pet().scroe());
}

void OnSGetHoldPetTop(const char* data, int len) {
  const auto reply = parseReply<SGetHoldPetTop>(data, len);
  CCCatchPet* screen = contest();
  // The contest keeps the rows, so without one the reply is dropped.
  if (!reply || !screen) return;
  std::vector<CatchPetRank> rows;
  for (const HoldPet& row : reply->hold_pet()) {
    rows.push_back({.player_id = row.player_id(), .name = row.name(), .score = row.scroe(), .rank = row.rank()});
  }
  // The rows go in before the ranking opens: `CCCatchPetRank::init` copies them from the contest
  // once, and rows stored later would not show.
  screen->setRanking(std::move(rows));
  screen->OpenRank();
}

void OnSPetRowei(const char* data, int len) {
  const auto reply = parseReply<SPetRowei>(data, len);
  if (!accepted(reply)) return;
  if (CCCatchPet* screen = contest()) screen->OnFreeSucc();
  std::vector<RewardItem> rewards;
  for (const Reward& reward : reply->reward()) rewards.push_back({reward.reward_type(), reward.item_id(), reward.num()});
  // The rewards are shown even when the contest has been closed; an accepted reply without rewards
  // opens no alert.
  if (!rewards.empty()) RewardAlert::initWithData(rewards);
}

void OnSGetReward(const char* data, int len) {
  const auto reply = parseReply<SGetReward>(data, len);
  if (!accepted(reply)) return;
  if (CCCatchPet* screen = contest()) screen->OnGetSucceed();
}

void OnSBuyHoldNum(const char* data, int len) {
  const auto reply = parseReply<SBuyHoldNum>(data, len);
  if (!accepted(reply)) return;
  // The reply's own number is passed on as it stands, and nothing is added up here.
  if (CCCatchPet* screen = contest()) screen->SetBuyCatchTimesSucc(reply->hold_num());
}

/// The reply names no price: the store remembers how the request paid, and only an entry that comes back activated is charged.
void OnSActiveHandBookPet(const char* data, int len) {
  const auto reply = parseReply<pro_handbook::SActiveHandBookPet>(data, len);
  // The other handlers here pass over a refusal in silence or tell the battle; this one tells the
  // player, and changes neither the book nor the purse.
  if (!accepted(reply)) return (void)showMessageText("Active err");
  CCGlobalPetMap& book = *CCGlobalPetMap::GetInstance();
  CCPetMapLayer* screen = findWindow<CCPetMapLayer>(CCPetMapLayer::kTag);
  int activated = 0;
  for (const pro_handbook::HandBookData& entry : reply->hand_book_data()) {
    // Entries that are not activated are written to the book too; they only skip the cell's
    // activation and the charge.
    book.apply(entry);
    if (entry.activated() == 0) continue;
    // Keeps the last activated entry, with 0 for none. If entries 6001 and 6003 come back
    // activated, it ends as 6003, and the block below charges once for the whole reply.
    activated = entry.pet_id();
    if (screen) screen->OnCellActivation(activated);
  }
  if (screen) screen->OnActivationUpdata();
  if (activated != 0) {
    const Config& config = *Config::getInstence();
    CGlobalPropInfo& items = *CGlobalPropInfo::GetInstance();
    const int item = book.getProp_id(activated);
    if (book.getActive_type() == kActivateWithItem) {
      // `propChange` is given the new total and not the difference: with 10 held and a price of 3,
      // it gets 7.
      items.propChange(item, items.propNum(item) - config.getConstDataInt("hand_book_prop"));
    } else {
      profile().nRMBCoin -= config.getConstDataInt("hand_book_diamond");
    }
  }
  // Stands outside the charge, so an accepted reply that activated nothing reports to the task
  // manager as well.
  TaskManager::getInstence()->taskProcessChange(Enum_Task_Handbook, 0, 0);
}

}  // namespace

// Inside this function the bare names mean the commands of `game_cmd`: the using-declarations of
// the block hide the message classes of the same names. The three routes without `kRefresh` have
// handlers that only open or feed the contest and write no store themselves.
void addCollectionReplies(HubRoutes& routes) {
  using enum HubRoutes::Afterwards;
  using game_cmd::SGetPetGird, game_cmd::SEnterHoldPet, game_cmd::SFinshHoldPet, game_cmd::SGetHoldPetTop, game_cmd::SPetRowei,
      game_cmd::SGetReward, game_cmd::SBuyHoldNum;
  routes.on(SGetPetGird, OnSGetPetGird);
  routes.on(SEnterHoldPet, OnSEnterHoldPet);
  routes.on(SFinshHoldPet, OnSFinshHoldPet, kRefresh);
  routes.on(SGetHoldPetTop, OnSGetHoldPetTop);
  routes.on(SPetRowei, OnSPetRowei, kRefresh);
  routes.on(SGetReward, OnSGetReward, kRefresh);
  routes.on(SBuyHoldNum, OnSBuyHoldNum, kRefresh);
  routes.on(game_cmd::SActiveHandBookPet, OnSActiveHandBookPet, kRefresh);
}
