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
  registry.add({.name = "WaitingLayer", .open = byHelper(WaitingLayer::show)});
  registry.add({.name = "LogLayer", .open = byHelper(OpenLogAndShow)});
}
