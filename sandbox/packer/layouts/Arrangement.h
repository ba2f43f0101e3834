#pragma once

#include "sandbox/packer/layouts/LayoutEntry.h"

namespace packer {

/// Works out where everything goes. In the tree that it returns there are no groups, rows or margins: each widget has
/// an "anchor", a "position" from its parent's anchor point, and a "size" unless it takes that of its content.
Json arrange(const LayoutEntry& root, Problems& problems);

}  // namespace packer
