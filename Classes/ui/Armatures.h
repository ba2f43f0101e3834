#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/Armature.h"

/// What the tables write in place of the name of an armature, a movement or a sound.
inline constexpr std::string_view kNoName = "null";
inline bool isNamed(std::string_view name) { return !name.empty() && name != kNoName; }

/// Reads an armature's file ahead of its first use; nothing for `kNoName`.
void preloadArmature(std::string_view name);
/// Has a helper thread read the armatures' files before the screen that adds them opens; nothing for `kNoName`.
void readArmaturesAhead(const std::vector<std::string>& names);

/// The listener of an effect that plays once, such as a fireball (huoqiu): it removes the effect at the end of the round.
void AnimationEventHuoqiu(engine::Armature* effect, engine::MovementEvent event, const std::string& movement);
