#pragma once

#include "sandbox/packer/layouts/LayoutEntry.h"
#include "sandbox/packer/pictures/Pictures.h"

namespace packer {

/// Reports and drops the keys that the entry's type lacks, wrong values and missing pictures, in the entry and all below it.
/// What remains has one form: colours are [r, g, b, a], pairs and slices are written out, "size" and "at" are split by axis.
void checkProperties(LayoutEntry& entry, const Pictures& pictures, Problems& problems);

}  // namespace packer
