/*
 * Gathers the screens of every feature group into one registry that the whole program shares; a
 * group joins by adding its call to the list.
 */
#include "shell/ScreenRegistry.h"

const ScreenRegistry& screenRegistry() {
  // Filled on the first call and kept from then on, so later calls return the same registry
  // without registering anything twice.
  static const ScreenRegistry registry = [] {
    ScreenRegistry all;
    addShellScreens(all);
    addKitScreens(all);
    addLoginScreens(all);
    addHubScreens(all);
    addStagesScreens(all);
    addTowerScreens(all);
    addBattleScreens(all);
    addForgeScreens(all);
    addRefineScreens(all);
    addBagScreens(all);
    addPetHubScreens(all);
    addPetCareScreens(all);
    addPetDetailScreens(all);
    addTeamScreens(all);
    addPetRaiseScreens(all);
    addProfileScreens(all);
    addCollectionScreens(all);
    addShopScreens(all);
    addWelfareScreens(all);
    addActivityScreens(all);
    addArenaScreens(all);
    addChatScreens(all);
    addMailScreens(all);
    addLegendScreens(all);
    addGuildScreens(all);
    addOccupationScreens(all);
    addTeamBattleScreens(all);
    return all;
  }();
  return registry;
}
