#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Armature;
class ImageView;
class Node;
}  // namespace engine

/// The centre of a tip for a touch: clear of the finger, and towards the middle of the screen.
engine::Vec2 getTipPos(engine::Vec2 touch, engine::Size tipSize);

/// Draw one node, but not its children, in greys, or in colour again.
void setUIGray(engine::Node* node);
void setUINormal(engine::Node* node);

/// A new, autoreleased picture of an avatar in its frame.
engine::ImageView* GetUserHead(int icon);

/// Whether a fighter has the movement that a skill asks for. If not, a dialog says so.
bool isHaveSkillAnimation(const engine::Armature* armature, int skillId, const std::string& movement);
