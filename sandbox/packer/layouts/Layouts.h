#pragma once

#include "sandbox/packer/pictures/Pictures.h"

namespace packer {

/// Turns each file under a feature's "layouts" into the plain widget tree that the game reads. Runs after the pictures.
void packLayouts(Job& job, const Pictures& pictures, const Families& families);

}  // namespace packer
