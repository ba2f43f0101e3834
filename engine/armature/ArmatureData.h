#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Picture.h"

namespace engine {

/// Where a part stands relative to its parent, or how far a movement takes it from there.
struct Pose {
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;
  float opacity = 1;

  /// Positions and rotations add up; scales and opacities multiply.
  Pose movedBy(const Pose& change) const;
};

/// How one number changes over a movement. Times run from 0 to 1.
struct Curve {
  enum class Easing { Smooth, Linear, In, Out, Back, Step };
  struct Key {
    float time = 0;
    float value = 0;
    Easing easing = Easing::Smooth;  ///< Of the way up to this key.
  };

  std::vector<Key> keys;

  /// The first and the last key hold beyond their times; without keys the value is `neutral`.
  float at(float time, float neutral) const;
};

/// How one part moves during one movement.
struct Track {
  Curve x, y, scaleX, scaleY, rotation, opacity;
  float phase = 0;  ///< How far this part runs ahead, coming round to the start again.

  Pose at(float time) const;
};

/// The parts and movements of one armature file. The cache and every armature made from it share its ownership.
struct ArmatureData {
  struct Part {
    std::string name;
    std::optional<std::size_t> parent;  ///< Always an earlier part.
    Picture picture;
    Rect place;  ///< Of the picture, in the part's own space.
    Pose rest;
  };
  struct Event {
    std::string name;
    float time = 0;
  };
  struct Movement {
    std::string name;
    float seconds = 1;
    bool loops = true;
    std::vector<Event> events;                 ///< In the order of time.
    std::vector<std::optional<Track>> tracks;  ///< One for each part; a part without a track is not shown.
  };

  std::string name;
  std::vector<Part> parts;  ///< In drawing order.
  std::vector<Movement> movements;

  std::optional<std::size_t> findPart(std::string_view partName) const;
  const Movement* findMovement(std::string_view movementName) const;
  /// The box around the parts that the first movement shows, at rest.
  Rect bounds() const;
};

}  // namespace engine
