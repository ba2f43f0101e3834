/*
 * Registers the two mail screens, each with the taps that lead to it from the building.
 */
#include "mail/Mail.h"
#include "mail/MailLayer.h"
#include "shell/ScreenRegistry.h"

void addMailScreens(ScreenRegistry& registry) {
  registry.add({.name = "MailLayer", .open = [](ScreenHand& hand) { hand.tapBuilding("Panel_yx"); }});
  // A veteran has mail.
  registry.add({.name = "MailTheme", .open = [](ScreenHand& hand) {
                  hand.tapBuilding("Panel_yx");
                  // Rows arrive over several frames, so the tap waits for one.
                  hand.advanceUntil([&hand] { return hand.widget(Mail::kName) != nullptr; }, 2);
                  hand.tap(Mail::kName);
                }});
}
