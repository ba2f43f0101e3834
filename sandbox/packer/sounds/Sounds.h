#pragma once

#include "sandbox/packer/core/Families.h"
#include "sandbox/packer/core/Job.h"

namespace packer {

/// Synthesises the sounds and music of every feature's sounds.json as MP3 files.
void packSounds(Job& job, const Families& families);

}  // namespace packer
