/*
 * Handles the replies that open a daily dungeon or a gym, and those that confirm a bought attempt.
 * An opening reply puts a new screen in place of the one under the same tag. A purchase raises a
 * counter in the profile and then tells the screen, if it is still open. The gym's week has to be
 * in the store before its screen is created, because `Dungeon::gym` reads it there.
 */
#include <limits>

#include "data/GlodalTollgate.h"
#include "data/Gyms.h"
#include "engine/core/Log.h"
#include "hub/HubRoutes.h"
#include "net/msg/Reply.h"
#include "net/msg/tollgate.pb.h"
#include "stages/CCDayFBLayer.h"
#include "stages/CCPavilionLayer.h"
#include "ui/WindowTags.h"

namespace {

template <class Screen>
void replaceScreen(Screen* screen, int tag) {
  // Removing the old screen first keeps a repeated reply from leaving two under one tag. The new
  // one is already built by then, as it comes in as an argument.
  removeWindow<Screen>(tag);
  runningScene()->addChild(screen, 0, tag);
}

/// An attempt counts as bought only once the server has agreed.
template <class Screen, class Reply>
void completePurchase(const std::optional<Reply>& reply, int& purchases, int screenTag) {
  if (!succeeded(reply)) return;
  // `purchases` refers to the profile's own counter, which stops at the largest int instead of
  // overflowing.
  if (purchases < std::numeric_limits<int>::max()) ++purchases;
  if (reply->has_diamond()) profile().changeMoney(MONEY_DIAMOND, reply->diamond());
  if (auto* screen = findWindow<Screen>(screenTag)) screen->OnBuyTimesSucc();
}

// The adventure menu has closed itself to wait for these two, so a reply that opens nothing brings it back.

void OnSRaiderTollgate(const char* data, int len) {
  const auto reply = parseReply<pro_tollgate::SRaiderTollgate>(data, len);
  if (!reply) return openFeature(Feature::AdventureMenu);
  replaceScreen(CCDayFBLayer::create(reply->is_raider_open(), reply->is_water_open()), TAG_DAILY_DUNGEON);
}

void OnSDoKawnTollgate(const char* data, int len) {
  const auto reply = parseReply<pro_tollgate::SDoKawnTollgate>(data, len);
  const int type = reply ? reply->open_dokawn() : 0;
  // Gym n has the type `kGymTypeOffset` + n, with n from 1 to `kGymCount`. Were the offset 10 and
  // the count 7, types 11 to 17 would pass, and 10 and 18 would not.
  if (type <= kGymTypeOffset || type > kGymTypeOffset + kGymCount) {
    engine::log("There is no gym of type %d", type);
    return openFeature(Feature::AdventureMenu);
  }
  CGlodalTollgate::GetInstance()->SetWeek(type - kGymTypeOffset);
  replaceScreen(CCPavilionLayer::create(), TAG_GYM_DUNGEON);
}

void OnSBuyRaiderTimes(const char* data, int len) {
  completePurchase<CCDayFBLayer>(parseReply<pro_tollgate::SBuyRaiderTimes>(data, len), profile().nVKDBuyTimes, TAG_DAILY_DUNGEON);
}

void OnSBuyWaterTimes(const char* data, int len) {
  completePurchase<CCDayFBLayer>(parseReply<pro_tollgate::SBuyWaterTimes>(data, len), profile().nQMDBuyTimes, TAG_DAILY_DUNGEON);
}

void OnSBuyDokawnTimes(const char* data, int len) {
  completePurchase<CCPavilionLayer>(parseReply<pro_tollgate::SBuyDokawnTimes>(data, len), profile().nDayFBTimes, TAG_GYM_DUNGEON);
}

}  // namespace

void addDungeonReplies(HubRoutes& routes) {
  using namespace game_cmd;
  using enum HubRoutes::Afterwards;
  routes.on(SRaiderTollgate, OnSRaiderTollgate);
  routes.on(SDoKawnTollgate, OnSDoKawnTollgate);
  routes.on(SBuyRaiderTimes, OnSBuyRaiderTimes, kRefresh);
  routes.on(SBuyWaterTimes, OnSBuyWaterTimes, kRefresh);
  routes.on(SBuyDokawnTimes, OnSBuyDokawnTimes, kRefresh);
}
