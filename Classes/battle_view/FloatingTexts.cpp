#include "battle_view/FloatingTexts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/Rules.h"
#include "battle_view/CCPetLayer.h"
#include "engine/scene/Actions.h"
#include "engine/ui/AtlasLabel.h"

using namespace engine;

namespace {

constexpr Size kGlyph{35, 50};
constexpr int kNumberTag = -2;  ///< Entities carry their ids as tags, from 0 up.
constexpr char kFirstGlyph = '+';
constexpr float kOrdinaryScale = 0.5f;
constexpr float kCriticalScale = 1;
/// Heights above the head.
constexpr float kNumberStart = 20;
constexpr float kFlightEnd = 100;
constexpr float kAngerLift = 30;
constexpr int kLargestQuietAnger = 100;

void addBeside(const CCPetLayer& view, Node* text, Vec2 start, ActionPtr flight) {
  text->setPosition(start);
  text->runAction(act::sequence({std::move(flight), act::removeSelf()}));
  view.getParent()->addChild(text, view.getZOrder());
}

/// How far the upper of two numbers must rise to be read apart from the lower: nothing when their boxes, a little widened,
/// do not meet.
float liftToClear(const Node& lower, const Node& upper) {
  constexpr float kGap = 6;
  const Rect below = lower.boundingBox();
  const Rect widened{below.origin - Vec2{kGap, kGap}, {below.size.width + 2 * kGap, below.size.height + 2 * kGap}};
  const Rect above = upper.boundingBox();
  return widened.intersection(above).isEmpty() ? 0 : widened.maxY() - above.minY();
}

/// A new number takes its place over the head, and lifts the numbers that it would touch, of this fighter or a neighbour,
/// and those that they would touch in turn. Those are older, and so rise ahead of it: the numbers of a busy moment stand
/// apart, whatever their lengths and sizes, and none runs into another as they rise.
void makeRoomFor(const Node& field, Node& number) {
  std::vector<Node*> others;
  for (const RefPtr<Node>& child : field.getChildren()) {
    if (child->getTag() == kNumberTag && child.get() != &number) others.push_back(child.get());
  }
  std::ranges::sort(others, {}, [](const Node* other) { return other->boundingBox().minY(); });
  std::vector<const Node*> settled{&number};
  for (Node* other : others) {
    // Whole points, so that rounding cannot leave a lift too small to move it; each pass sets it above one more number.
    for (std::size_t pass = 0; pass <= settled.size(); ++pass) {
      float lift = 0;
      for (const Node* lower : settled) lift = std::max(lift, liftToClear(*lower, *other));
      if (lift <= 0) break;
      other->setPosition(other->getPosition() + Vec2{0, std::ceil(lift)});
    }
    settled.push_back(other);
  }
}

void floatNumber(const CCPetLayer& view, Vec2 base, int amount, std::string_view sheet, float scale) {
  constexpr float kAppear = 0.2f, kHold = 0.2f, kLeave = 0.5f;
  AtlasLabel* label = AtlasLabel::create((amount < 0 ? "" : "+") + std::to_string(amount), sheet, kGlyph, kFirstGlyph);
  label->setScale(scale);
  label->setOpacity(0);
  label->setTag(kNumberTag);
  const ActionPtr leave = act::spawn({act::moveBy(kLeave, {0, kFlightEnd - kNumberStart}), act::fadeOut(kLeave)});
  label->setPosition(base + Vec2{0, kNumberStart});
  makeRoomFor(*view.getParent(), *label);
  addBeside(view, label, label->getPosition(), act::sequence({act::fadeIn(kAppear), act::delay(kHold), leave}));
}

void floatPicture(const CCPetLayer& view, std::string_view path) {
  constexpr float kSeconds = 1;
  if (path.empty()) return;
  addBeside(view, ImageView::create(path), view.head(),
            act::spawn({act::moveBy(kSeconds, {0, kFlightEnd}), act::fadeOut(kSeconds)}));
}

std::string_view GetAttrChangeImage(int attribute, bool lowered) {
  switch (attribute) {
    case battle::kAttack:
    case battle::kAttackPercent: return lowered ? "gonggong/ZDUI_wenzi5.png" : "gonggong/ZDUI_wenzi2.png";
    case battle::kDefence:
    case battle::kDefencePercent: return lowered ? "gonggong/ZDUI_wenzi7.png" : "gonggong/ZDUI_wenzi3.png";
    case battle::kSpeed: return lowered ? "gonggong/ZDUI_wenzi6.png" : "gonggong/ZDUI_wenzi4.png";
    default: return {};
  }
}

}  // namespace

void OnDropBlood(const CCPetLayer& view, int amount, bool critical) {
  const Vec2 head{std::trunc(view.head().x), std::trunc(view.head().y)};
  const std::string_view sheet = amount < 0 ? "gonggong/BuckleBlood.png" : "gonggong/BuckleBlood1.png";
  floatNumber(view, head, amount, sheet, critical ? kCriticalScale : kOrdinaryScale);
}

void OnPlayPower(const CCPetLayer& view, int amount, bool earned) {
  if (amount >= 0 && amount <= kLargestQuietAnger) return;
  if (!earned) floatNumber(view, view.head() + Vec2{0, kAngerLift}, amount, "gonggong/PowerNumber.png", kOrdinaryScale);
}

void OnPlayKill(const CCPetLayer& view) { floatPicture(view, "gonggong/kill.png"); }

void OnPlayMiss(const CCPetLayer& view) { floatPicture(view, "gonggong/miss.png"); }

void showAbsorbed(const CCPetLayer& view) { floatPicture(view, "gonggong/xishou.png"); }

void OnAttrChange(const CCPetLayer& view, int attribute, bool lowered) {
  floatPicture(view, GetAttrChangeImage(attribute, lowered));
}
