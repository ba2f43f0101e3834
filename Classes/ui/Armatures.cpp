#include "ui/Armatures.h"

using namespace engine;

void preloadArmature(std::string_view name) {
  if (!isNamed(name)) return;
  const std::string step = '/' + std::string(name);
  addArmatureFile("animation" + step + step + ".ExportJson");
}

void AnimationEventHuoqiu(Armature* effect, MovementEvent event, const std::string&) {
  if (event != MovementEvent::Start) effect->removeFromParent();
}
