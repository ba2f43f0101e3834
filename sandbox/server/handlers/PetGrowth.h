#pragma once

#include "data/PetItem.h"
#include "net/msg/prop.pb.h"
#include "sandbox/server/game/Routes.h"

// What the handlers of pet growth share: finding the pet that a request names, and the checks that each operation begins with.
namespace sandbox {

/// The player's pet of this id, or null.
pro_pet::PetInfo* findPet(Player& player, int petId);
/// The pet as the shared growth rules read it. Only the stored fields are filled: no attribute or skill is derived.
PetItem growthView(const pro_pet::PetInfo& pet);
/// Whether the player's level has opened the operation of this `Open_Function_Type`.
bool isOpened(const Turn& turn, int function);
/// The total that the player now holds of an item or a currency.
pro_prop::PropChange holding(const Player& player, int itemId);

/// Cultivation, feeding and play, which `addPetGrowthRoutes` adds too.
void addPetCareRoutes(Routes& routes);

}  // namespace sandbox
