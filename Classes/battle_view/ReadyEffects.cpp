/*
 * Takes each card's glow from lighting up through a waiting loop to fading out. The glows stay on
 * the field and are only hidden, so that light can use them again. The map holds weak pointers,
 * and calls for a fighter without a living glow do nothing.
 */
#include "battle_view/ReadyEffects.h"

#include "data/MapLookup.h"

using namespace engine;

namespace {

constexpr std::string_view kLighting = "kaishi";
constexpr std::string_view kWaiting = "xunhuan";
constexpr std::string_view kFading = "jieshu";

void putOut(Armature* glow) {
  if (!glow) return;
  glow->pauseAnimation();
  glow->setVisible(false);
}

void AnimationEventBigSkill(Armature* glow, MovementEvent event, const std::string& movement) {
  // The waiting loop is not handled here, so it repeats until fade or hide ends it.
  if (event != MovementEvent::LoopComplete) return;
  if (movement == kLighting) glow->play(kWaiting);
  if (movement == kFading) putOut(glow);
}

}  // namespace

void ReadyEffects::add(Node& field, int soleId, Vec2 point) {
  Armature* glow = Armature::load("TX_nengliangnan");
  glow->setPosition(point);
  glow->setVisible(false);
  glow->setMovementListener(AnimationEventBigSkill);
  field.addChild(glow);
  m_powerFull[soleId] = glow;
}

void ReadyEffects::light(int soleId) {
  Armature* glow = find(soleId);
  if (!glow) return;
  glow->setVisible(true);
  glow->play(kLighting);
}

void ReadyEffects::fade(int soleId) {
  Armature* glow = find(soleId);
  // Asking again during the fade must not start it over.
  if (glow && glow->getCurrentMovement() != kFading) glow->play(kFading);
}

void ReadyEffects::hide(int soleId) { putOut(find(soleId)); }

void ReadyEffects::hideAll() {
  for (const auto& [soleId, glow] : m_powerFull) putOut(glow);
}

bool ReadyEffects::isShown(int soleId) const {
  const Armature* glow = find(soleId);
  // A fading glow still counts as shown, since it is hidden only when the fade completes.
  return glow && glow->isVisible();
}

Armature* ReadyEffects::find(int soleId) const {
  const WeakPtr<Armature>* glow = findRecord(m_powerFull, soleId);
  return glow ? glow->get() : nullptr;
}
