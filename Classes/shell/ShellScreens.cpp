#include "engine/scene/Director.h"
#include "shell/AppInitScene.h"
#include "shell/BackKeyLayer.h"
#include "shell/LogFile.h"
#include "shell/LogLayer.h"
#include "shell/QorScene.h"
#include "shell/ScreenRegistry.h"
#include "shell/WaitingLayer.h"

namespace {

template <class T>
bool isRunning() {
  return dynamic_cast<T*>(engine::director().getRunningScene()) != nullptr;
}

}  // namespace

void addShellScreens(ScreenRegistry& registry) {
  registry.add({.name = "AppInitScene", .start = ScreenStart::Launch, .open = [](ScreenHand& hand) {
                  (void)hand.advanceUntil(isRunning<AppInitScene>);
                }});
  // Every scene that takes the back key carries one, the town too.
  registry.add({.name = "BackKeyLayer", .open = [](ScreenHand&) {}});
  // A request on its way raises it: here the battle menu's arena card, until the answer comes.
  registry.add({.name = "WaitingLayer", .open = [](ScreenHand& hand) {
                  hand.tapBuilding("Panel_jjc");
                  hand.tap("Button_50", hand.widget("Image_jingjichang"));
                }});
  registry.add({.name = "LogLayer",
                .noTapsBecause = "nothing in the game opens the log window: it is for a developer's own build",
                .open = byHelper(OpenLogAndShow)});
}
