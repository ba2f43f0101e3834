// The tabs that raise a pet by what the player spends: advance, devour, train and break through.

#include "common/PetStrengthSuccess.h"
#include "data/PetManager.h"
#include "pets/PetStrenthPulic.h"
#include "shell/ScreenRegistry.h"
#include "ui/Window.h"

namespace {

constexpr const char* kStrengthenBuilding = "Panel_cwqh";

std::function<void(ScreenHand&)> byTab(const char* tabPicture) {
  return [tabPicture](ScreenHand& hand) {
    hand.tapBuilding(kStrengthenBuilding);
    hand.tap(tabPicture);
  };
}

}  // namespace

void addPetRaiseScreens(ScreenRegistry& registry) {
  registry.add({.name = "PetStrengthJinjie", .open = byTab("Image_jinjie")});
  // The hub opens on it.
  registry.add({.name = "PetStrengthTunshi", .open = [](ScreenHand& hand) { hand.tapBuilding(kStrengthenBuilding); }});
  registry.add({.name = "PetStrengthXunlian", .open = byTab("Image_xunlian")});
  // Its tab opens at a level above the veteran's: the row's player has reached it.
  registry.add({.name = "PetStrengthTuPo", .open = byTab("Image_tupo")});
  registry.add({.name = "PetStrengthSuccess",
                .noTapsBecause =
                    "a feed that gains a star opens it over the feeding screen, which only scripts open; it shows the "
                    "first pet as it is",
                .open = [](ScreenHand& hand) {
                  const PetItem& pet = PetManager::getInstence()->my_pets.begin()->second;
                  PetStrengthSuccess* result = PetStrengthSuccess::getInstence();
                  runningScene()->addChild(result, 100);
                  result->show(pet, pet, PetStrengthSuccess::kStarUpTitle);
                  hand.settle();
                }});
}
