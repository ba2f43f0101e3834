#include "battle_view/FloatingTexts.h"

#include <cmath>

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

/// Lifts a new number, a line at a time, off those that have just appeared in the same place.
Vec2 freePlace(const Node& field, Vec2 place) {
  constexpr float kLine = kGlyph.height * kOrdinaryScale;
  constexpr int kMostLines = 3;
  const auto isInTheWay = [&place](const Node* other) {
    const Vec2 gap = other->getPosition() - place;
    return other->getTag() == kNumberTag && std::abs(gap.x) < kGlyph.width && std::abs(gap.y) < kLine;
  };
  for (int line = 0; line < kMostLines && std::ranges::any_of(field.getChildren(), isInTheWay); ++line) place.y += kLine;
  return place;
}

void floatNumber(const CCPetLayer& view, Vec2 base, int amount, std::string_view sheet, float scale) {
  constexpr float kAppear = 0.2f, kHold = 0.2f, kLeave = 0.5f;
  AtlasLabel* label = AtlasLabel::create((amount < 0 ? "" : "+") + std::to_string(amount), sheet, kGlyph, kFirstGlyph);
  label->setScale(scale);
  label->setOpacity(0);
  label->setTag(kNumberTag);
  const ActionPtr leave = act::spawn({act::moveBy(kLeave, {0, kFlightEnd - kNumberStart}), act::fadeOut(kLeave)});
  const Vec2 start = freePlace(*view.getParent(), base + Vec2{0, kNumberStart});
  addBeside(view, label, start, act::sequence({act::fadeIn(kAppear), act::delay(kHold), leave}));
}

void floatPicture(const CCPetLayer& view, std::string_view path) {
  constexpr float kSeconds = 1;
  if (path.empty()) return;
  addBeside(view, ImageView::create(path), view.head(),
            act::spawn({act::moveBy(kSeconds, {0, kFlightEnd}), act::fadeOut(kSeconds)}));
}

void OnPlayKill(const CCPetLayer& view) { floatPicture(view, "gonggong/kill.png"); }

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
  if (!earned) return floatNumber(view, view.head() + Vec2{0, kAngerLift}, amount, "gonggong/PowerNumber.png", kOrdinaryScale);
  if (amount > 0) OnPlayKill(view);
}

void OnPlayMiss(const CCPetLayer& view) { floatPicture(view, "gonggong/miss.png"); }

void showAbsorbed(const CCPetLayer& view) { floatPicture(view, "gonggong/xishou.png"); }

void OnAttrChange(const CCPetLayer& view, int attribute, bool lowered) {
  floatPicture(view, GetAttrChangeImage(attribute, lowered));
}
