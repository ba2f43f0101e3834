/*
 * Registers the team battle's main layer and three popups, each with a recipe that reaches it by
 * tapping through the interface. The popup recipes run the map's recipe first, because their
 * buttons are tapped on the battle layer.
 */
#include "shell/ScreenRegistry.h"
#include "teambattle/CCTBAreaMessageLayer.h"
#include "teambattle/CCTBStatisticsLayer.h"
#include "teambattle/CCTBVideoLayer.h"
#include "teambattle/CCTeamBattleLayer.h"

namespace {

/// Through the town's gate, whose script asks for the battle.
void openTheMap(ScreenHand& hand) {
  hand.tapBuilding("Panel_gate");
  (void)hand.advanceUntil([] { return CCTeamBattleLayer::running() != nullptr; });
}

template <class Popup>
ScreenRow popupRow(const char* name, const char* button) {
  // The lambda keeps the pointer, not a copy of the text, so `button` must still exist when the
  // recipe runs, as a literal does.
  return {.name = name, .open = [button](ScreenHand& hand) {
            openTheMap(hand);
            hand.tap(button);
            (void)hand.advanceUntil(isShowing<Popup>);
          }};
}

}  // namespace

void addTeamBattleScreens(ScreenRegistry& registry) {
  registry.add({.name = "CCTeamBattleLayer", .tag = CCTeamBattleLayer::kTag, .open = openTheMap});
  registry.add(popupRow<CCTBAreaMessageLayer>("CCTBAreaMessageLayer", "Button_judian1"));
  registry.add(popupRow<CCTBStatisticsLayer>("CCTBStatisticsLayer", "Button_tongji"));
  registry.add(popupRow<CCTBVideoLayer>("CCTBVideoLayer", "Button_tongji_0"));
}
