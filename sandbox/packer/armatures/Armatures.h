#pragma once

#include "sandbox/packer/pictures/Pictures.h"

namespace packer {

/// Turns each entry NAME of every feature's armatures.json into "animation/NAME/NAME.ExportJson" and its parts' pictures.
void packArmatures(Job& job, const Families& families, Pictures& pictures);

}  // namespace packer
