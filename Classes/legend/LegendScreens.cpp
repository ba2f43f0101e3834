#include "legend/CCKelvadraLayer.h"
#include "legend/CCKelvadraPKLayer.h"
#include "shell/ScreenRegistry.h"
#include "ui/Window.h"

namespace {

/// The server's calendar decides which of the two the event's building opens; these open each as its day's reply would.
void openGiftWeek() {
  pro_zorvath::SGetZorvathGifeData reply;
  reply.set_curr_day(kLegendFirstGiftDay + 2);
  if (CCKelvadraLayer* gifts = CCKelvadraLayer::create(reply); gifts && runningScene()) runningScene()->addChild(gifts, 0);
}

void openLair() {
  if (runningScene()) runningScene()->addChild(CCKelvadraPKLayer::create(), 0, CCKelvadraPKLayer::kTag);
}

}  // namespace

void addLegendScreens(ScreenRegistry& registry) {
  registry.add({.name = "CCKelvadraLayer", .open = byHelper(openGiftWeek)});
  registry.add({.name = "CCKelvadraPKLayer", .tag = CCKelvadraPKLayer::kTag, .open = byHelper(openLair)});
}
