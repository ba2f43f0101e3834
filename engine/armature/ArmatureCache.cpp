#include "engine/armature/ArmatureCache.h"

#include <map>
#include <set>

#include "engine/armature/ArmatureReader.h"
#include "engine/core/Files.h"
#include "engine/scene/Texture.h"

namespace engine {
namespace {

/// Full paths, so that a downloaded file replaces the packaged one.
std::set<std::string> addedFiles;
std::map<std::string, std::shared_ptr<const ArmatureData>, std::less<>> armatures;

}  // namespace

void addArmatureFile(std::string_view path, Decoding decoding) {
  std::string fullPath = files::fullPath(path);
  if (addedFiles.contains(fullPath)) return;
  std::optional<ArmatureData> data = readArmatureFile(path);
  if (!data) return;
  const auto shared = std::make_shared<const ArmatureData>(std::move(*data));
  for (const ArmatureData::Part& part : shared->parts) {
    if (!part.picture || decoding == Decoding::WhenDrawn) continue;
    part.picture.texture->prepare(false, decoding == Decoding::AheadAndUploaded ? Readied::Uploaded : Readied::Decoded);
  }
  armatures[shared->name] = shared;
  addedFiles.insert(std::move(fullPath));
}

std::shared_ptr<const ArmatureData> findArmatureData(std::string_view name) {
  const auto found = armatures.find(name);
  return found == armatures.end() ? nullptr : found->second;
}

void purgeArmatureData() {
  addedFiles.clear();
  armatures.clear();
}

}  // namespace engine
