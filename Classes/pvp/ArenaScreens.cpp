/*
 * Registers three arena screens, each with the taps that reach it. The two deeper ones first run
 * the arena's own opener and go on from there.
 */
#include "pvp/CCPvPHistoryLayer.h"
#include "pvp/CCPvPLayer.h"
#include "pvp/CCPvPUserLayer.h"
#include "shell/ScreenRegistry.h"
#include "ui/WindowTags.h"

namespace {

/// Through the battle menu's arena card.
void enterTheArena(ScreenHand& hand) {
  hand.tapBuilding("Panel_jjc");
  hand.tap("Button_50", hand.widget("Image_jingjichang"));
  (void)hand.advanceUntil([] { return CCPvPLayer::running() && !CCPvPLayer::running()->m_userList.empty(); });
}

}  // namespace

void addArenaScreens(ScreenRegistry& registry) {
  registry.add({.name = "CCPvPLayer", .tag = PVP_LAYER_TAG, .open = enterTheArena});
  registry.add({.name = "CCUserInfoLayer", .open = [](ScreenHand& hand) {
                  enterTheArena(hand);
                  // Cards are tagged with their place in the list, so 0 is the first card. The
                  // opener's wait for a filled list comes first, as there is no card to tap before
                  // that.
                  hand.tap(0, hand.widget("ScrollView_21"));
                }});
  registry.add({.name = "CCPvPHistoryLayer", .open = [](ScreenHand& hand) {
                  enterTheArena(hand);
                  hand.tap("Button_zhandoujilu");
                  (void)hand.advanceUntil([] { return isShowing<CCPvPHistoryLayer>(); });
                }});
}
