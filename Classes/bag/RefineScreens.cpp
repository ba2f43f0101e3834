#include "bag/EquipLevelUpLayer.h"
#include "bag/EquipPurifyScucessLayer.h"
#include "bag/EquipStrengthLayer.h"
#include "data/GlobalEquipInfo.h"
#include "shell/ScreenRegistry.h"
#include "ui/Window.h"

namespace {

/// The forge's list fills a cell a frame.
int framesToFillTheList() { return static_cast<int>(CGlobalEquipInfo::GetInstance()->tagEquip.size()) + 2; }

}  // namespace

void addRefineScreens(ScreenRegistry& registry) {
  // The next piece of the level-up tab opens the comparison without levelling anything up.
  registry.add({.name = "EquipLevelUpLayer", .open = [](ScreenHand& hand) {
                  hand.tapBuilding("Panel_zbqh");
                  hand.tap("CheckBox_shengji");
                  hand.frame();
                  hand.tap("Image_kuang4");
                  hand.settle();
                }});
  // A fifth refine step awakens the piece: the row's player keeps one piece four steps up, and a spare for the step to eat.
  registry.add({.name = "EquipPurifyScucessLayer", .open = [](ScreenHand& hand) {
                  hand.tapBuilding("Panel_zbqh");
                  hand.tap("CheckBox_jinglian");
                  hand.frame(framesToFillTheList());
                  hand.tap("Button_shengji", findWindow<EquipStrengthLayer>(EquipStrengthLayer::kTag));
                  (void)hand.advanceUntil(isShowing<EquipPurifyScucessLayer>, 2);
                  hand.settle();
                }});
}
