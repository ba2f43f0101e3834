/*
 * Builds file paths from armature names, to load them at once or ahead, and skips unnamed entries.
 */
#include "ui/Armatures.h"

using namespace engine;

namespace {

std::string fileOf(std::string_view name) {
  // The name is both folder and file: "abc" gives "animation/abc/abc.ExportJson".
  const std::string step = '/' + std::string(name);
  return "animation" + step + step + ".ExportJson";
}

}  // namespace

void preloadArmature(std::string_view name) {
  if (isNamed(name)) addArmatureFile(fileOf(name));
}

void readArmaturesAhead(const std::vector<std::string>& names) {
  std::vector<std::string> files;
  for (const std::string& name : names) {
    if (isNamed(name)) files.push_back(fileOf(name));
  }
  readArmatureFilesAhead(files);
}

void AnimationEventHuoqiu(Armature* effect, MovementEvent event, const std::string&) {
  // The end of a loop counts too, so a looping movement is also removed after one round.
  if (event != MovementEvent::Start) effect->removeFromParent();
}
