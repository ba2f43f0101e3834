#pragma once

#include "sandbox/packer/core/Job.h"

namespace packer {

/// Merges every feature's texts.json into the property list "language.xml".
void packTexts(Job& job);

/// Turns each feature's plists/NAME.EXTENSION.json into the property list NAME.EXTENSION.
void packPropertyLists(Job& job);

}  // namespace packer
