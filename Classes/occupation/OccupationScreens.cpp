#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "occupation/CCOccAreaLayer.h"
#include "occupation/CCOccMinLayer.h"
#include "occupation/CCOccMyLandMinLayer.h"
#include "occupation/CCOccOtherLandMinLayer.h"
#include "occupation/CCOccupationLayer.h"
#include "occupation/CCPotentialShopLayer.h"
#include "occupation/CCRobScene.h"
#include "shell/ScreenRegistry.h"

namespace {

/// The tutorial's area: a bot holds its second land, and its first is free.
constexpr const char* kBotsLand = "Image_47";
constexpr const char* kFreeGlow = "Image_guang46";

engine::Vec2 centreOf(engine::Widget* widget) {
  const engine::Size size = widget->getContentSize();
  return widget->convertToWorldSpace({size.width / 2, size.height / 2});
}

/// No building leads to the area overview: the scripts open it. Its map and the map's land pop-ups follow by taps.
constexpr const char* kOverviewOnlyByScripts =
    "only scripts open the area overview, from which the area's map and its land pop-ups open";

void openAreaMap(ScreenHand& hand) {
  CCOccupationLayer::showOverview();
  hand.settle();
  hand.tap("Button_6");
  hand.settle();
}

}  // namespace

void addOccupationScreens(ScreenRegistry& registry) {
  // The lands open from the land grades of the trainer's practice, the first card of the tower building's champion road.
  registry.add({.name = "CCOccupationLayer", .tag = CCOccupationLayer::kTag, .open = [](ScreenHand& hand) {
                  hand.tapBuilding("Panel_bqt");
                  hand.tap("Button_01", hand.widget("Image_xiuxing"));
                  hand.tap("Button_1", hand.widget("Image_zhongji"));
                }});
  registry.add({.name = "CCOccAreaLayer", .noTapsBecause = kOverviewOnlyByScripts, .open = openAreaMap});
  // The strip starts on an item without chips, so the first that has some is chosen, as a player would.
  registry.add({.name = "CCRobScene",
                .noTapsBecause = "no screen opens the chip robbery, and the server only acknowledges its question",
                .open = [](ScreenHand& hand) {
                  CCRobScene::show();
                  hand.frame(2);
                  auto* scene = dynamic_cast<CCRobScene*>(engine::director().getRunningScene());
                  if (!scene) return;
                  const auto& props = scene->robProps();
                  const auto withChips = std::ranges::find_if(props, [](const RobProp& prop) { return prop.nChipNum > 0; });
                  if (withChips != props.end()) scene->UpdataPropChip(static_cast<int>(withChips - props.begin()));
                  hand.settle();
                }});
  registry.add({.name = "CCPotentialShopLayer",
                .tag = CCPotentialShopLayer::kTag,
                .noTapsBecause = "no screen opens the potential shop: the practice's shop card sells the trainer's food",
                .open = byHelper(CCPotentialShopLayer::show)});
  registry.add({.name = "CCOccMinLayer", .noTapsBecause = kOverviewOnlyByScripts, .open = [](ScreenHand& hand) {
                  openAreaMap(hand);
                  hand.tap(kFreeGlow);
                  hand.settle();
                }});
  // A held land's glow is hidden, and still takes the touch.
  registry.add({.name = "CCOccOtherLandMinLayer", .noTapsBecause = kOverviewOnlyByScripts, .open = [](ScreenHand& hand) {
                  openAreaMap(hand);
                  hand.tapAt(centreOf(hand.widget(kBotsLand)));
                  hand.settle();
                }});
  registry.add({.name = "CCOccMyLandMinLayer", .noTapsBecause = kOverviewOnlyByScripts, .open = [](ScreenHand& hand) {
                  openAreaMap(hand);
                  hand.tap(kFreeGlow);
                  hand.settle();
                  hand.tap("Button_fight");
                  hand.settle();
                  hand.tap("Button_sure");
                  hand.settle();
                  hand.tap("Button_close");  // the free land's pop-up, and then the map
                  hand.settle();
                  hand.tap("Button_close");
                  hand.settle();
                  hand.tap("Button_wodedipan");
                  hand.settle();
                }});
}
