#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Rules.h"
#include "engine/armature/Armature.h"
#include "ui/Armatures.h"

/// The tint of whatever waits behind a cut-in or a thrown ball.
inline constexpr engine::Color kDarkened{100, 100, 100};

/// The z-order of whatever stands at this height of the field: the lower, the further in front.
inline int depthAt(float y) { return static_cast<int>(battle::kFieldHeight - y); }
inline std::string castingCircle(int number) { return "TX_shifapan_" + std::to_string(number); }

/// An effect that has started `movement` and removes itself after it. The caller adds it to a parent.
engine::Armature* playOnce(std::string_view name, std::string_view movement, float speed);
engine::Armature* playOnce(engine::Armature* effect, std::string_view movement, float speed);

void freeze(engine::Armature& armature);
void thaw(engine::Armature& armature);

/// Armatures that are paused, tinted or cleared together. Their parents own them, and one that leaves its parent leaves the list.
class EffectList {
public:
  void add(engine::Armature* effect);
  /// The oldest one with this tag, or null.
  engine::Armature* findByTag(int tag) const;
  /// Takes them all off their parents.
  void removeAll();

  void forEach(auto action) const {
    for (const auto& effect : m_effects) {
      if (isShown(effect)) action(*effect.get());
    }
  }
  int size() const { return static_cast<int>(std::ranges::count_if(m_effects, isShown)); }

private:
  static bool isShown(const engine::WeakPtr<engine::Armature>& effect) { return effect && effect->getParent(); }

  std::vector<engine::WeakPtr<engine::Armature>> m_effects;
};
