#include "bag/EquipLevelUpLayer.h"
#include "bag/EquipPurifyScucessLayer.h"
#include "bag/EquipStrengthLayer.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/RewardItem.h"
#include "shell/ScreenRegistry.h"
#include "ui/Window.h"

namespace {

constexpr int kPopUpZOrder = 1000;
constexpr int kAwakenedLevel = 5;
constexpr int kStageGold = 2'000'000;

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
  registry.add({.name = "EquipPurifyScucessLayer",
                .noTapsBecause = "a fifth refine step opens it, which needs a piece four steps up and a spare to eat: the "
                                 "forge shows the veteran's first refinable piece as if it had just reached the first stage",
                .open = [](ScreenHand& hand) {
                  hand.tapBuilding("Panel_zbqh");
                  hand.frame(static_cast<int>(CGlobalEquipInfo::GetInstance()->tagEquip.size()) + 2);
                  auto* forge = findWindow<EquipStrengthLayer>(EquipStrengthLayer::kTag);
                  const std::vector<int>& refinable = forge->listOf(EquipStrengthLayer::kPurify);
                  if (refinable.empty()) return;
                  Equip shown = *CGlobalEquipInfo::GetInstance()->findEquip(refinable.front());
                  shown.nRefineLevel = kAwakenedLevel;
                  auto* result = EquipPurifyScucessLayer::create();
                  forge->addChild(result, kPopUpZOrder);
                  result->setData(shown, EquipPurifyScucessLayer::readAwakenings(), {{reward_type_prop, MONEY_GOLD, kStageGold}});
                  hand.settle();
                }});
}
