#include "legend/CCKelvadraLayer.h"
#include "legend/CCKelvadraPKLayer.h"
#include "shell/ScreenRegistry.h"

namespace {

/// The event's building asks the server, whose calendar chooses the gifts or the lair: each row's player stands on its day.
void openTheEvent(ScreenHand& hand) {
  hand.tapBuilding("Panel_kelvadra");
  (void)hand.advanceUntil([] { return isShowing<CCKelvadraLayer>() || isShowing<CCKelvadraPKLayer>(); }, 5);
  hand.settle();
}

}  // namespace

void addLegendScreens(ScreenRegistry& registry) {
  registry.add({.name = "CCKelvadraLayer", .open = openTheEvent});
  registry.add({.name = "CCKelvadraPKLayer", .tag = CCKelvadraPKLayer::kTag, .open = openTheEvent});
}
