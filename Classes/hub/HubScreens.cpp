/*
 * Tells the screen registry how to reach the hub's screens by taps that start in the town, where
 * three of them already stand and need none.
 */
#include "hub/CCCollectionLayer.h"
#include "hub/CCCollectionPvpLayer.h"
#include "hub/MidasLayer.h"
#include "shell/ScreenRegistry.h"

void addHubScreens(ScreenRegistry& registry) {
  // The town is where every opener of the kind sets out from.
  registry.add({.name = "MainUIScene", .open = [](ScreenHand&) {}});
  registry.add({.name = "RollBackgroundLayer", .open = [](ScreenHand&) {}});
  registry.add({.name = "FastButtonLayer", .open = [](ScreenHand&) {}});
  // C++ wants designated initialisers in the order of the fields' declaration, so the tag goes
  // before the opener.
  registry.add({.name = "MidasLayer", .tag = MidasLayer::kTag, .open = [](ScreenHand& hand) { hand.tap("Button_MoneyAdd"); }});
  registry.add({.name = "CCCollectionLayer", .open = [](ScreenHand& hand) { hand.tapBuilding("Panel_hhyl"); }});
  registry.add({.name = "CCCollectionPvpLayer", .open = [](ScreenHand& hand) { hand.tapBuilding("Panel_jjc"); }});
  registry.add({.name = "CCChampionRoadLayer", .open = [](ScreenHand& hand) { hand.tapBuilding("Panel_bqt"); }});
}
