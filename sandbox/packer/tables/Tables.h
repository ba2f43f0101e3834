#pragma once

#include "sandbox/packer/core/Job.h"

namespace packer {

/// What is added to each byte of a table file. The client's table loader takes it off again.
inline constexpr unsigned char kTableScramble = 73;

/// Expands the tables in each feature's tables/ folder, checks what they refer to, and packs each as "AllData/NAME.nosj".
void packTables(Job& job);

}  // namespace packer
