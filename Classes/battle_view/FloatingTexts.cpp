#include "battle_view/FloatingTexts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/Rules.h"
#include "battle_view/CCPetLayer.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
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
/// The battle's top bar, whose counters no number may cover.
constexpr float kTopBarHeight = 60;

/// A number that knows how high its flight will take it, so that it can be kept below the top bar all the way.
class FloatingNumber : public AtlasLabel {
public:
  static FloatingNumber* create(std::string text, std::string_view sheet) {
    FloatingNumber* number = engine::create<FloatingNumber>();
    number->setProperty(std::move(text), sheet, kGlyph, kFirstGlyph);
    return number;
  }

  /// Where the top of its box will be when the flight ends.
  float peak() const { return m_peak; }
  void setPeak(float peak) { m_peak = peak; }
  /// Moves it, and the end of its flight with it.
  void shift(float up) {
    setPosition(getPosition() + Vec2{0, up});
    m_peak += up;
  }

private:
  float m_peak = 0;
};

void addBeside(const CCPetLayer& view, Node* text, Vec2 start, ActionPtr flight) {
  text->setPosition(start);
  text->runAction(act::sequence({std::move(flight), act::removeSelf()}));
  view.getParent()->addChild(text, view.getZOrder());
}

constexpr float kGap = 6;

Rect widened(Rect box) { return {box.origin - Vec2{kGap, kGap}, {box.size.width + 2 * kGap, box.size.height + 2 * kGap}}; }

/// How far the upper of two numbers must rise to be read apart from the lower: nothing when their boxes, a little widened,
/// do not meet.
float liftToClear(const Node& lower, const Node& upper) {
  const Rect below = widened(lower.boundingBox());
  const Rect above = upper.boundingBox();
  return below.intersection(above).isEmpty() ? 0 : below.maxY() - above.minY();
}

std::vector<FloatingNumber*> numbersOn(const Node& field, const Node& besides) {
  std::vector<FloatingNumber*> numbers;
  for (const RefPtr<Node>& child : field.getChildren()) {
    if (child->getTag() != kNumberTag || child.get() == &besides) continue;
    if (auto* number = dynamic_cast<FloatingNumber*>(child.get())) numbers.push_back(number);
  }
  return numbers;
}

/// A new number takes its place over the head, and lifts the numbers that it would touch, of this fighter or a neighbour,
/// and those that they would touch in turn. Those are older, and so rise ahead of it: the numbers of a busy moment stand
/// apart, whatever their lengths and sizes, and none runs into another as they rise.
void makeRoomFor(const std::vector<FloatingNumber*>& others, FloatingNumber& number) {
  std::vector<FloatingNumber*> rising = others;
  std::ranges::sort(rising, {}, [](const Node* other) { return other->boundingBox().minY(); });
  std::vector<const Node*> settled{&number};
  for (FloatingNumber* other : rising) {
    // Whole points, so that rounding cannot leave a lift too small to move it; each pass sets it above one more number.
    for (std::size_t pass = 0; pass <= settled.size(); ++pass) {
      float lift = 0;
      for (const Node* lower : settled) lift = std::max(lift, liftToClear(*lower, *other));
      if (lift <= 0) break;
      other->shift(std::ceil(lift));
    }
    settled.push_back(other);
  }
}

/// Where lifting would carry a number into the top bar, the new one goes below every older one that would rise into it
/// instead: the older stay where they are, and since they are further along the same flight they only draw away from it.
void sinkUnder(const std::vector<FloatingNumber*>& others, FloatingNumber& number) {
  for (std::size_t pass = 0; pass <= others.size(); ++pass) {
    float drop = 0;
    const Rect box = number.boundingBox();
    for (const FloatingNumber* other : others) {
      Rect path = widened(other->boundingBox());
      path.size.height = std::max(path.size.height, other->peak() + kGap - path.minY());
      if (!path.intersection(box).isEmpty()) drop = std::max(drop, box.maxY() - path.minY());
    }
    if (drop <= 0) return;
    number.shift(-std::ceil(drop));
  }
}

/// Where the top bar begins, in the field's own points.
float ceilingOf(const Node& field) {
  const float top = director().getVisibleSize().height - kTopBarHeight;
  return field.convertToNodeSpace({0, top}).y;
}

/// No number's flight reaches the top bar, which holds the battle's counters, or runs off the screen.
void placeBelow(float ceiling, const std::vector<FloatingNumber*>& others, FloatingNumber& number) {
  if (number.peak() > ceiling) number.shift(-std::ceil(number.peak() - ceiling));
  std::vector<std::pair<Vec2, float>> before;
  for (const FloatingNumber* other : others) before.emplace_back(other->getPosition(), other->peak());
  makeRoomFor(others, number);
  if (std::ranges::none_of(others, [&](const FloatingNumber* other) { return other->peak() > ceiling; })) return;
  for (std::size_t index = 0; index < others.size(); ++index) {
    others[index]->setPosition(before[index].first);
    others[index]->setPeak(before[index].second);
  }
  sinkUnder(others, number);
}

void floatNumber(const CCPetLayer& view, Vec2 base, int amount, std::string_view sheet, float scale) {
  constexpr float kAppear = 0.2f, kHold = 0.2f, kLeave = 0.5f;
  constexpr float kRise = kFlightEnd - kNumberStart;
  FloatingNumber* label = FloatingNumber::create((amount < 0 ? "" : "+") + std::to_string(amount), sheet);
  label->setScale(scale);
  label->setOpacity(0);
  label->setTag(kNumberTag);
  const ActionPtr leave = act::spawn({act::moveBy(kLeave, {0, kRise}), act::fadeOut(kLeave)});
  label->setPosition(base + Vec2{0, kNumberStart});
  label->setPeak(label->boundingBox().maxY() + kRise);
  const Node& field = *view.getParent();
  placeBelow(ceilingOf(field), numbersOn(field, *label), *label);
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
