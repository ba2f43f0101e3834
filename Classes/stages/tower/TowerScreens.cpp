#include <string>

#include "data/FighterRecords.h"
#include "data/GlobalUserInfo.h"
#include "engine/core/Settings.h"
#include "shell/ScreenRegistry.h"
#include "stages/tower/CCTowerLayer.h"
#include "ui/WindowTags.h"

namespace {

constexpr int kFox = 6004;

/// Through the voyage menu, as a climber who has seen the tower's introduction.
void enterTheTower(ScreenHand& hand) {
  engine::settings().setInt("Tower_Fisrt_" + std::to_string(profile().nUserId), 1);
  hand.tapBuilding("Panel_hhyl");
  hand.tap("Button_50", hand.widget("Image_belqunta"));
  (void)hand.advanceUntil([] { return CCTowerLayer::running() != nullptr; });
}

/// A trainer who waits on a floor, as the server describes one.
tagPVPUserInfo trainer() {
  PetData fox;
  fox.uu_id = kFox;
  fox.level = 20;
  fox.star = 2;
  return {.level = 24, .icon = 1, .fight_power = 5400, .name = "Marlow", .pets = {fox, fox}};
}

}  // namespace

void addTowerScreens(ScreenRegistry& registry) {
  registry.add({.name = "CCTowerLayer", .tag = TAG_TOWER_SCREEN, .open = enterTheTower});
  registry.add({.name = "CCTowerLayerEx", .open = enterTheTower});
  // Only a floor that the server has given a trainer leads to him.
  registry.add({.name = "CCTowerUserLayer", .open = [](ScreenHand& hand) {
                  enterTheTower(hand);
                  if (CCTowerLayer* tower = CCTowerLayer::running()) tower->OpenUserInfo(trainer(), true);
                  hand.frame();
                }});
}
