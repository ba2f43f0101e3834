#include "shell/ScreenRegistry.h"

const ScreenRegistry& screenRegistry() {
  static const ScreenRegistry registry = [] {
    ScreenRegistry all;
    addShellScreens(all);
    addKitScreens(all);
    addLoginScreens(all);
    addHubScreens(all);
    addStagesScreens(all);
    addTowerScreens(all);
    addBattleScreens(all);
    addBagScreens(all);
    addPetHubScreens(all);
    addPetCareScreens(all);
    addPetDetailScreens(all);
    addPetRaiseScreens(all);
    addShopScreens(all);
    return all;
  }();
  return registry;
}
