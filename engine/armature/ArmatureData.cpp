/*
 * Turns keys into poses: a track asks its curves for their values at a time, and each curve eases
 * between the two keys around it. The data also finds its parts and movements by name, and
 * measures the figure at rest.
 */
#include "engine/armature/ArmatureData.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Makes the "back" easing overshoot by a tenth.
constexpr float kOvershoot = 1.70158f;

float ease(Curve::Easing easing, float share) {
  const float left = 1 - share;
  switch (easing) {
    case Curve::Easing::Smooth: return share * share * (3 - 2 * share);
    case Curve::Easing::Linear: return share;
    case Curve::Easing::In: return share * share;
    case Curve::Easing::Out: return 1 - left * left;
    // Runs from 0 to 1 but passes 1 on the way: halfway it stands at about 1.09.
    case Curve::Easing::Back: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    // Holds the last key's value until the next key's time, when that key becomes the last one
    // itself.
    case Curve::Easing::Step: return 0;
  }
  return share;
}

}  // namespace

Pose Pose::movedBy(const Pose& change) const {
  return {position + change.position,
          {scale.x * change.scale.x, scale.y * change.scale.y},
          rotation + change.rotation,
          opacity * change.opacity};
}

float Curve::at(float time, float neutral) const {
  if (keys.empty()) return neutral;
  // Finds the first key later than `time`, so the two times divided by below always differ, and of
  // keys at the same time the last one counts. Linear keys of 10 at 0.2 and 30 at 0.6 give 15 at
  // 0.3.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return std::lerp(last.value, next->value, ease(next->easing, (time - last.time) / (next->time - last.time)));
}

Pose Track::at(float time) const {
  // With a phase of 0.25, the time 0.9 reads the curves at 0.15.
  if (phase != 0) time = std::fmod(time + phase, 1.f);
  return {{x.at(time, 0), y.at(time, 0)}, {scaleX.at(time, 1), scaleY.at(time, 1)}, rotation.at(time, 0), opacity.at(time, 1)};
}

std::optional<std::size_t> ArmatureData::findPart(std::string_view partName) const {
  const auto found = std::ranges::find(parts, partName, &Part::name);
  if (found == parts.end()) return std::nullopt;
  return found - parts.begin();
}

const ArmatureData::Movement* ArmatureData::findMovement(std::string_view movementName) const {
  const auto found = std::ranges::find(movements, movementName, &Movement::name);
  return found == movements.end() ? nullptr : &*found;
}

Rect ArmatureData::bounds() const {
  std::optional<Rect> all;
  std::vector<Transform> transforms;
  for (const Part& part : parts) {
    const bool isShown = part.picture && movements.front().tracks[transforms.size()];
    const Transform own = Transform::of(part.rest.position, part.rest.scale, part.rest.rotation);
    // Kept for hidden parts as well, since their children's transforms build on them and the size
    // of the list is the next part's index.
    transforms.push_back(part.parent ? transforms[*part.parent] * own : own);
    const Rect box = transforms.back().apply(part.place);
    if (isShown) all = all ? all->unionWith(box) : box;
  }
  return all.value_or(Rect{});
}

}  // namespace engine
