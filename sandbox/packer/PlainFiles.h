#pragma once

#include "sandbox/packer/core/Job.h"

namespace packer {

/// Copies each feature's files/ folder into the package as it is, and the installed fonts that its fonts.json names.
void packPlainFiles(Job& job);

}  // namespace packer
