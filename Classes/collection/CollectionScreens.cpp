#include "battle_view/BattleEntrance.h"
#include "collection/CCActivationPetLayer.h"
#include "collection/CCCatchPet.h"
#include "collection/CCCatchPetFree.h"
#include "collection/CCCatchPetRankReward.h"
#include "collection/CCCatchPetRewardLayer.h"
#include "collection/CCFeedLayer.h"
#include "collection/CCFeedShopLayer.h"
#include "collection/CCPetMapLayer.h"
#include "collection/CCPetMega.h"
#include "collection/CCPetReCallLayer.h"
#include "common/CCCatchPetRank.h"
#include "data/GlobalPetMap.h"
#include "engine/ui/Widget.h"
#include "shell/ScreenRegistry.h"

namespace {

/// Every player's team begins with this pet, whose cell is its config id.
constexpr int kFirstOwnedEntry = 6001;
/// The entry of a family that the recall row's player no longer owns.
constexpr int kLostEntry = 6016;

/// The voyage menu's card of the contest, and its go button.
void openContest(ScreenHand& hand) {
  hand.tapBuilding("Panel_hhyl");
  hand.tap("Button_50", hand.widget("Image_zhuochong"));
  (void)hand.advanceUntil(isShowing<CCCatchPet>);
}

/// A catch fills the grid's first place: the contest's go button, and the special ball, which always catches, once it is
/// ready; the contest shows again when the battle has ended.
void catchWithTheSpecialBall(ScreenHand& hand) {
  constexpr double kLongestCatchSeconds = 120;
  openContest(hand);
  hand.settle();
  hand.tap("Button_jinruzhandou");
  const auto isReady = [&hand] {
    const engine::Widget* ball = hand.widget("Button_orbalto");
    return ball && ball->isTouchEnabled();
  };
  (void)hand.advanceUntil(isReady);
  hand.tap("Button_orbalto");
  (void)hand.advanceUntil([] { return battleUnderway() == nullptr; }, kLongestCatchSeconds);
  hand.settle();
}

/// The book arrives a moment after the town.
void awaitHandbook(ScreenHand& hand) {
  (void)hand.advanceUntil([] { return CCGlobalPetMap::GetInstance()->getTotalActiveNum() > 0; });
}

/// The quick menu's handbook button.
void openHandbook(ScreenHand& hand) {
  awaitHandbook(hand);
  hand.tap("Button_FastOpen");
  (void)hand.advanceUntil([&] { return hand.widget("Button_tujian") != nullptr; });
  hand.settle();
  hand.tap("Button_tujian");
  (void)hand.advanceUntil(isShowing<CCPetMapLayer>);
}

/// The first entry that the player has owned, and its details' activate button.
void openActivation(ScreenHand& hand) {
  openHandbook(hand);
  hand.tap(kFirstOwnedEntry);
  hand.settle();
  hand.tap("Button_qianghua_0");
}

/// The featured pet's badge takes the touch, and the button drawn on it does not.
engine::Vec2 centreOf(const engine::Widget* widget) {
  return widget ? widget->convertToWorldSpace(widget->getContentSize().center()) : engine::Vec2{};
}

}  // namespace

void addCollectionScreens(ScreenRegistry& registry) {
  registry.add({.name = "CCCatchPet", .tag = CCCatchPet::kTag, .open = openContest});
  registry.add({.name = "CCCatchPetRank", .open = [](ScreenHand& hand) {
                  openContest(hand);
                  hand.tap("Button_paihangbang");
                  (void)hand.advanceUntil(isShowing<CCCatchPetRank>);
                }});
  registry.add({.name = "CCCatchPetRankReward", .open = [](ScreenHand& hand) {
                  openContest(hand);
                  hand.tap("Button_paihangjiangli");
                }});
  registry.add({.name = "CCCatchPetRewardLayer", .open = [](ScreenHand& hand) {
                  openContest(hand);
                  hand.tapAt(centreOf(hand.widget("Button_jiangli")));
                }});
  registry.add({.name = "CCPetMapLayer", .tag = CCPetMapLayer::kTag, .open = openHandbook});
  registry.add({.name = "CCActivationPetLayer", .open = openActivation});
  // The row's player once had a boar, and has let its whole family go since: its entry's details offer the recall.
  registry.add({.name = "CCPetReCallLayer", .open = [](ScreenHand& hand) {
                  openHandbook(hand);
                  hand.tap(kLostEntry);
                  hand.settle();
                  hand.tap("Button_zhaohui");
                  (void)hand.advanceUntil(isShowing<CCPetReCallLayer>);
                  hand.settle();
                }});
  // The feed tab of the growth hub, which the town's strengthen building opens, has the pet-food shop's button.
  registry.add({.name = "CCFeedShopLayer", .open = [](ScreenHand& hand) {
                  hand.tapBuilding("Panel_cwqh");
                  hand.tap("Image_siyang");
                  hand.tap("Button_buy");
                  (void)hand.advanceUntil(isShowing<CCFeedShopLayer>);
                }});
  registry.add({.name = "CCPetMega", .tag = CCPetMega::kTag, .open = [](ScreenHand& hand) {
                  hand.tapBuilding("Panel_mega");
                  (void)hand.advanceUntil(isShowing<CCPetMega>);
                  hand.settle();
                }});
  registry.add({.name = "CCFeedLayer",
                .tag = CCFeedLayer::kTag,
                .noTapsBecause = "no screen leads to the feeding screen: the growth hub's feed and play tabs do its work",
                .open = [](ScreenHand& hand) {
                  CCFeedLayer::show();
                  hand.settle();
                }});
  registry.add({.name = "CCCatchPetFree", .open = [](ScreenHand& hand) {
                  catchWithTheSpecialBall(hand);
                  hand.tap("Image_13");
                }});
}
