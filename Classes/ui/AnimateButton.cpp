/*
 * Puts an armature on show as a button while a separate layout panel takes the touches and reports
 * them to the handler here.
 */
#include "ui/AnimateButton.h"

using namespace engine;

namespace {

constexpr std::string_view kIdleMovement = "action1";
constexpr float kSwollenScale = 1.2f;

}  // namespace

AnimateButton::AnimateButton(Armature* armature, Panel* layout) : m_armature(armature) {
  setAnchorPoint({0.5f, 0});
  addChild(armature);
  if (armature->hasMovement(kIdleMovement)) {
    armature->play(kIdleMovement);
  } else {
    armature->playByIndex(0);
  }
  layout->setBackGroundColorEnabled(false);
  layout->addTouchEventListener(this, &AnimateButton::animateOnTouch);
}

void AnimateButton::scaleBig() { m_armature->setPartsScale(kSwollenScale); }

void AnimateButton::scaleNormal() { m_armature->setPartsScale(1); }

void AnimateButton::animateOnTouch(Widget* sender, TouchEvent event) {
  if (event == TouchEvent::Began) scaleBig();
  // A cancelled touch restores the size too, or the button would stay swollen, but the listener
  // hears nothing of it.
  if (event == TouchEvent::Ended || event == TouchEvent::Cancelled) scaleNormal();
  if (event == TouchEvent::Ended) notify(touchListener(), sender, event);
}
