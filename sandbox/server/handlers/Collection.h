#pragma once

#include "sandbox.pb.h"

namespace sandbox {

/// Gives every kind of pet that the player holds its handbook entry, and raises an entry's stars to the best pet's. Entries
/// are never taken away: a pet once owned stays in the book.
void noteOwnedPets(Player& player);

}  // namespace sandbox
