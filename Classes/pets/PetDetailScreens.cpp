#include "common/PetChooseLayer.h"
#include "common/PetDetailLayer.h"
#include "pets/PetStrengthTunshi.h"
#include "pets/PetTempLayer.h"
#include "shell/ScreenRegistry.h"

namespace {

constexpr double kMenuRiseSeconds = 1;

/// The quick menu's bag, on its pets' tab, and its first cell.
void openFirstPetOfBag(ScreenHand& hand) {
  hand.tap("Button_FastOpen");
  (void)hand.advanceUntil([] { return false; }, kMenuRiseSeconds);
  hand.tap("Button_Pet");
  (void)hand.advanceUntil([&] { return hand.widget(0, hand.widget("ScrollView_bag")) != nullptr; }, kMenuRiseSeconds);
  hand.tap(0, hand.widget("ScrollView_bag"));
}

/// The team's second seat, and its change button.
void openTeamPicker(ScreenHand& hand) {
  hand.tap("Button_FastOpen");
  (void)hand.advanceUntil([] { return false; }, kMenuRiseSeconds);
  hand.tap("Button_team");
  hand.tap("Panel_pet2");
  hand.tap("Button_change");
}

/// The devour tab, which the strengthen building opens, and its first food slot.
void openDevourPicker(ScreenHand& hand) {
  hand.tapBuilding("Panel_cwqh");
  hand.tap(PetStrengthTunshi::kFirstFoodSlotTag);
}

}  // namespace

void addPetDetailScreens(ScreenRegistry& registry) {
  registry.add({.name = "PetDetailLayer", .tag = PetDetailLayer::kTag, .open = openFirstPetOfBag});
  registry.add({.name = "PetChooseLayer", .open = openTeamPicker});
  registry.add({.name = "PetTempLayer", .open = openDevourPicker});
}
