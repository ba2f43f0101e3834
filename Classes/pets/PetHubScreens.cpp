/*
 * Registers the growth hub and two of its tabs with the taps that reach them; each tab's route
 * opens the hub first.
 */
#include "pets/PetStrenthPulic.h"
#include "shell/ScreenRegistry.h"

namespace {

/// The town's strengthen building opens the hub on its devour tab.
void openHub(ScreenHand& hand) { hand.tapBuilding("Panel_cwqh"); }

std::function<void(ScreenHand&)> openTab(const char* tabPicture) {
  // The returned function keeps only the pointer, so the name must outlive it, as a literal does.
  return [tabPicture](ScreenHand& hand) {
    openHub(hand);
    hand.tap(tabPicture);
  };
}

}  // namespace

void addPetHubScreens(ScreenRegistry& registry) {
  registry.add({.name = "PetStrenthPulic", .tag = PetStrenthPulic::kTag, .open = openHub});
  registry.add({.name = "PetStrengthJinhua", .open = openTab("Image_jinhua")});
  registry.add({.name = "PetStrengthHuanyuan", .open = openTab("Image_huanyuan")});
}
