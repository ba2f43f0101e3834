#include "battle_view/FloatingTexts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "battle/Rules.h"
#include "battle_view/BattleHud.h"
#include "battle_view/CCGamePKLayer.h"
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
  void shift(Vec2 by) {
    setPosition(getPosition() + by);
    m_peak += by.y;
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

/// Everywhere that a number will still be: its box, a little widened, up to the top of its flight. Every number takes the same
/// flight, so an older one never meets a newer one above this path, nor one below it, which starts later.
Rect pathOf(const FloatingNumber& number) {
  const Rect box = number.boundingBox();
  return {box.origin - Vec2{kGap, kGap}, {box.size.width + 2 * kGap, number.peak() + 2 * kGap - box.minY()}};
}

std::vector<FloatingNumber*> numbersOn(const Node& field, const Node& besides) {
  std::vector<FloatingNumber*> numbers;
  for (const RefPtr<Node>& child : field.getChildren()) {
    if (child->getTag() != kNumberTag || child.get() == &besides) continue;
    if (auto* number = dynamic_cast<FloatingNumber*>(child.get())) numbers.push_back(number);
  }
  return numbers;
}

/// Where numbers may be, in the field's own points: the whole width of the screen, from the top of the card row to the
/// bottom of the top bar. A field without cards lets them down to the bottom of the screen.
Rect laneOf(const Node& field) {
  const Size screen = director().getVisibleSize();
  float floor = 0;
  if (const auto* battle = dynamic_cast<const CCGamePKLayer*>(&field)) floor = battle->hud().cardRowTop();
  const Vec2 low = field.convertToNodeSpace({0, floor});
  const Vec2 high = field.convertToNodeSpace({screen.width, screen.height - kTopBarHeight});
  return {low, {high.x - low.x, high.y - low.y}};
}

/// A new number goes over the head, or else as near it as it can where it stays out of the paths of the older ones: just
/// above, below or beside one of them, sooner over or under its fighter than to a side. Its flight stays within the lane
/// all the way. The older numbers stay where they are, so the numbers of a busy moment stand apart, whatever their lengths
/// and sizes, and none runs into another as they rise.
void place(const Rect& lane, const std::vector<FloatingNumber*>& others, FloatingNumber& number) {
  constexpr float kSidewaysCost = 2;
  const Rect box = number.boundingBox();
  const float rise = number.peak() - box.maxY();
  std::vector<Rect> paths;
  for (const FloatingNumber* other : others) paths.push_back(pathOf(*other));
  const auto isClear = [&](Vec2 corner) {
    const Rect moved{corner, box.size};
    return moved.minX() >= lane.minX() && moved.maxX() <= lane.maxX() && moved.minY() >= lane.minY() &&
           moved.maxY() + rise <= lane.maxY() &&
           std::ranges::none_of(paths, [&](const Rect& path) { return !path.intersection(moved).isEmpty(); });
  };
  // Whole points, so that rounding cannot leave a number touching the path that it was moved off.
  const auto within = [](float value, float low, float high) { return std::max(low, std::min(value, high)); };
  const Vec2 natural{within(box.minX(), std::ceil(lane.minX()), std::floor(lane.maxX() - box.size.width)),
                     within(box.minY(), std::ceil(lane.minY()), std::floor(lane.maxY() - rise - box.size.height))};
  std::vector<float> lefts{natural.x};
  std::vector<float> bottoms{natural.y};
  for (const Rect& path : paths) {
    lefts.push_back(std::floor(path.minX() - box.size.width));
    lefts.push_back(std::ceil(path.maxX()));
    bottoms.push_back(std::floor(path.minY() - box.size.height));
    bottoms.push_back(std::ceil(path.maxY()));
  }
  // Where the lane is full, it keeps to its own spot, within the lane.
  Vec2 best = natural;
  float bestCost = std::numeric_limits<float>::infinity();
  for (const float left : lefts) {
    for (const float bottom : bottoms) {
      const float cost = kSidewaysCost * std::abs(left - natural.x) + std::abs(bottom - natural.y);
      if (cost < bestCost && isClear({left, bottom})) std::tie(best, bestCost) = std::pair(Vec2{left, bottom}, cost);
    }
  }
  number.shift(best - box.origin);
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
  place(laneOf(field), numbersOn(field, *label), *label);
  addBeside(view, label, label->getPosition(), act::sequence({act::fadeIn(kAppear), act::delay(kHold), leave}));
}

/// A word keeps under the top bar as a number does: over a fighter near the top of the field it starts lower, so that its
/// flight ends below the bar. Its clear margins, which keep it out of the way of the number beside it, count as part of it.
Vec2 startUnder(float ceiling, const Node& picture, float rise) {
  const float overshoot = picture.boundingBox().maxY() + rise - ceiling;
  return overshoot > 0 ? picture.getPosition() - Vec2{0, std::ceil(overshoot)} : picture.getPosition();
}

void floatPicture(const CCPetLayer& view, std::string_view path) {
  constexpr float kSeconds = 1;
  if (path.empty()) return;
  ImageView* picture = ImageView::create(path);
  picture->setPosition(view.head());
  const Vec2 start = startUnder(laneOf(*view.getParent()).maxY(), *picture, kFlightEnd);
  addBeside(view, picture, start, act::spawn({act::moveBy(kSeconds, {0, kFlightEnd}), act::fadeOut(kSeconds)}));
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
