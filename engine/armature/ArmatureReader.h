#pragma once

#include "engine/armature/ArmatureData.h"

namespace engine {

/// Reads an armature file and its pictures. A file that is missing or malformed is reported, with the key at fault.
std::optional<ArmatureData> readArmatureFile(std::string_view path);

}  // namespace engine
