// The tabs that raise a pet by what the player spends: advance, devour, train and break through.

#include "data/PetManager.h"
#include "pets/PetStrengthSuccess.h"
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
  // It opens above the veteran's level: the hub's own helper goes there, as a caller that has checked the level does.
  registry.add({.name = "PetStrengthTuPo", .open = [](ScreenHand& hand) {
                  hand.tapBuilding(kStrengthenBuilding);
                  findWindow<PetStrenthPulic>(PetStrenthPulic::kTag)->gotoSubView(SUBVIEW_TUPO);
                  hand.settle();
                }});
  // A feed that gains a star opens it over the feeding screen; here it shows the first pet as it is.
  registry.add({.name = "PetStrengthSuccess", .open = [](ScreenHand& hand) {
                  const PetItem& pet = PetManager::getInstence()->my_pets.begin()->second;
                  PetStrengthSuccess* result = PetStrengthSuccess::getInstence();
                  runningScene()->addChild(result, 100);
                  result->show(pet, pet, PetStrengthSuccess::kStarUpTitle);
                  hand.settle();
                }});
}
