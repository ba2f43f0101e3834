/*
 * Small helpers for views: placing a tip beside a touch, switching a node's shader, building an
 * avatar and checking for a skill's movement.
 */
#include "Public/view/ViewHelpers.h"

#include "Public/PicturePaths.h"
#include "data/Language.h"
#include "data/Upcalls.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr float kTipClearance = 20;

float besideTouch(float touch, float tipExtent, float screenExtent) {
  // Half the tip plus the clearance: on a screen 960 wide, a touch at 100 puts the centre of a tip
  // 200 wide at 220, so its near edge is 20 away from the finger.
  const float distance = tipExtent / 2 + kTipClearance;
  return touch < screenExtent / 2 ? touch + distance : touch - distance;
}

}  // namespace

engine::Vec2 getTipPos(engine::Vec2 touch, engine::Size tipSize) {
  const engine::Size screen = engine::director().getVisibleSize();
  return {besideTouch(touch.x, tipSize.width, screen.width), besideTouch(touch.y, tipSize.height, screen.height)};
}

void setUIGray(engine::Node* node) {
  if (node) node->setShaderProgram(engine::kGreyProgram);
}

void setUINormal(engine::Node* node) {
  if (node) node->setShaderProgram(engine::kColorProgram);
}

engine::ImageView* GetUserHead(int icon) {
  engine::ImageView* frame = engine::ImageView::create("gonggong/touxiangkuang.png");
  // A number outside 1 to 20 still gives a picture, since `GetRoleIconPath` falls back to the
  // first avatar.
  frame->addChild(engine::ImageView::create(GetRoleIconPath(icon)));
  frame->addChild(engine::ImageView::create("belqunta/BQTUI_touxiangkuang.png"));
  return frame;
}

bool isHaveSkillAnimation(const engine::Armature* armature, int skillId, const std::string& movement) {
  // A null armature is treated like a missing movement, dialog included.
  if (armature && armature->hasMovement(movement)) return true;
  upcalls().showDialog(lang("title"), lang("no_skill", skillId, movement));
  return false;
}
