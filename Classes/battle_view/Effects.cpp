/*
 * Starts effects that play once, and keeps weak lists of effects so that many can be handled
 * together.
 */
#include "battle_view/Effects.h"

using namespace engine;

Armature* playOnce(std::string_view name, std::string_view movement, float speed) {
  return playOnce(Armature::load(name), movement, speed);
}

Armature* playOnce(Armature* effect, std::string_view movement, float speed) {
  effect->play(movement);
  effect->setSpeedScale(speed);
  effect->setMovementListener(AnimationEventHuoqiu);
  return effect;
}

void freeze(Armature& armature) {
  armature.pauseAnimation();
  armature.pauseActions();
}

void thaw(Armature& armature) {
  armature.resumeAnimation();
  armature.resumeActions();
}

void EffectList::add(Armature* effect) {
  // Entries that were destroyed or have no parent go first, which keeps the list short. The new
  // effect may still lack a parent, but if it has none by the next add, it is dropped.
  std::erase_if(m_effects, std::not_fn(isShown));
  m_effects.emplace_back(effect);
}

Armature* EffectList::findByTag(int tag) const {
  const auto found =
      std::ranges::find_if(m_effects, [tag](const auto& effect) { return isShown(effect) && effect->getTag() == tag; });
  return found == m_effects.end() ? nullptr : found->get();
}

void EffectList::removeAll() {
  forEach([](Armature& effect) { effect.removeFromParent(); });
  m_effects.clear();
}
