// The tabs that raise a pet by what the player spends: advance, devour, train and break through.

#include "pets/PetStrenthPulic.h"
#include "shell/ScreenRegistry.h"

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
}
