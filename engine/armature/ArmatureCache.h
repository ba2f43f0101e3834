#pragma once

#include <memory>
#include <string_view>

namespace engine {

struct ArmatureData;

/// Makes the file's armature known by its name. A file that is already in the cache is not read again.
void addArmatureFile(std::string_view path);

/// Null when no file that was added holds it.
std::shared_ptr<const ArmatureData> findArmatureData(std::string_view name);

/// Empties the cache. Armatures that are still in use stay whole.
void purgeArmatureData();

}  // namespace engine
