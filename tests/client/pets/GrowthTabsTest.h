#pragma once

#include <functional>

#include "data/PetManager.h"
#include "net/msg/pet.pb.h"
#include "pets/PetStrenthPulic.h"
#include "tests/harness/game/GameTest.h"

/// Play-throughs of the growth hub's tabs: the hub opened from the town's strengthen building, a tab chosen by its picture,
/// and a pet by the hub's choice.
class GrowthTabsTest : public GameTest {
protected:
  static constexpr const char* kStrengthenBuilding = "Panel_cwqh";

  /// Starts as `player`, opens the hub from the town and the tab by its picture ("Image_jinjie"; none for devour, where the
  /// hub opens), and chooses the first pet of this kind.
  void openTab(const PlayerSetup& player, const char* tabPicture, int petKind = 0) {
    start(player);
    tapBuilding(kStrengthenBuilding);
    ASSERT_NE(hub(), nullptr);
    if (tabPicture) tap(tabPicture);
    if (petKind) choose(firstPetOf(petKind));
    forgetSent();
  }

  PetStrenthPulic* hub() const { return findWindow<PetStrenthPulic>(PetStrenthPulic::kTag); }
  /// Steps through the carousel by its next arrow until the pet is chosen.
  void choose(int petId) {
    for (size_t step = 0; step < hub()->carousel().size(); ++step) {
      if (hub()->getSelectedPet() && hub()->getSelectedPet()->pet_id == petId) return;
      tap("Image_left");
    }
    ADD_FAILURE() << "pet " << petId << " is not in the carousel";
  }
  /// The id of the first pet of this kind that the player holds, or 0.
  static int firstPetOf(int configId) {
    for (const auto& [id, pet] : PetManager::getInstence()->my_pets)
      if (pet.config_id == configId) return id;
    return 0;
  }
  static PetItem& pet(int petId) { return PetManager::getInstence()->my_pets.at(petId); }
  static int count(const std::vector<int>& commands, int command) {
    return static_cast<int>(std::count(commands.begin(), commands.end(), command));
  }
  /// Whether a label or digit label is red, as a requirement that the player lacks.
  bool isShort(const char* label) const { return widget(label) && widget(label)->getColor() == engine::Color{255, 0, 0}; }
};

/// Adds a free pet of this kind to a saved player, changed by `edit`.
inline PlayerSetup withFreePet(const PlayerSetup& player, int configId, std::function<void(pro_pet::PetInfo&)> edit = {}) {
  return player.with([=](sandbox::Player& saved) {
    saved.set_last_id(saved.last_id() + 1);
    pro_pet::PetInfo& pet = *saved.add_pets();
    pet.set_pet_id(saved.last_id());
    pet.set_config_id(configId);
    pet.set_level(1);
    pet.set_status(pet_free);
    pet.set_grid(kNoGrid);
    if (edit) edit(pet);
  });
}
