#include <vector>

#include "data/PetManager.h"
#include "hub/Doors.h"
#include "pets/PetChooseLayer.h"
#include "pets/PetDetailLayer.h"
#include "pets/PetTempLayer.h"
#include "shell/ScreenRegistry.h"
#include "ui/Window.h"

namespace {

/// The pickers belong to the windows that open them; until one of those stands here, the rows host them on the scene.
constexpr int kPickerHostTag = 302;
constexpr int kDevourChoices = 5;

std::vector<PetItem*> ownedPets() {
  std::vector<PetItem*> pets;
  for (auto& [id, pet] : PetManager::getInstence()->my_pets) pets.push_back(&pet);
  return pets;
}

}  // namespace

void addPetDetailScreens(ScreenRegistry& registry) {
  registry.add(
      {.name = "PetDetailLayer", .tag = PetDetailLayer::kTag, .open = byHelper([] { openFeature(Feature::PetDetails); })});
  registry.add({.name = "PetChooseLayer", .tag = kPickerHostTag, .open = byHelper([] {
                                                                   PetChooseLayer* picker = addWindow(
                                                                       PetChooseLayer::create(PetChooseLayer::kTeamMode),
                                                                       kPickerHostTag);
                                                                   picker->show(ownedPets(), true);
                                                                 })});
  registry.add({.name = "PetTempLayer", .tag = kPickerHostTag, .open = byHelper([] {
                                                                 PetTempLayer* picker =
                                                                     addWindow(PetTempLayer::create(), kPickerHostTag);
                                                                 picker->setPets(ownedPets(), {});
                                                                 picker->setMaxSelectCount(kDevourChoices);
                                                                 picker->show();
                                                               })});
}
