#include "ui/CCNewbieGuideLayer.h"

#include <algorithm>

#include "data/Config.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Picture.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/player.pb.h"
#include "ui/SpeechBoard.h"
#include "ui/WindowTags.h"

using namespace engine;

namespace {

// The quick menu keeps to the screen's edge, so these steps give their point as it is on the screen.

constexpr float kFrameWidth = 960;
constexpr float kHintX = 335;

void reportStep(Enum_NewbieGuide step) {
  pro_player::CGuideStep request;
  request.set_step(step);
  GAME_SEND(game_cmd::CGuideStep, &request, false);
}

/// What the frame's x lacks of the screen's at a step.
float frameMargin(Enum_NewbieGuide step) {
  return step == kGuideOpenMenu || step == kGuideOpenTeam ? 0 : (visibleSize().width - kFrameWidth) / 2;
}

Rect holeAround(Vec2 point, Enum_NewbieGuide step) {
  point.x += frameMargin(step);
  const Size size = Picture::load("gonggong/Newbie.png").size();
  return {point - size.center(), size};
}

bool showsWords(const Node& node) {
  if (const auto* label = dynamic_cast<const Label*>(&node)) return !label->getStringValue().empty();
  if (const auto* digits = dynamic_cast<const AtlasLabel*>(&node)) return !digits->getStringValue().empty();
  if (const auto* field = dynamic_cast<const TextField*>(&node)) return !field->getStringValue().empty();
  if (const auto* button = dynamic_cast<const Button*>(&node)) return !button->getTitleText().empty();
  return false;
}

void collectWords(const Node& node, std::vector<Rect>& words) {
  if (!node.isDrawn()) return;
  if (showsWords(node)) words.push_back(node.toWorld().apply(node.localBounds()));
  for (const RefPtr<Node>& child : node.getChildren()) collectWords(*child, words);
}

bool takesTouchAt(const Node& node, Vec2 point) {
  if (!node.isDrawn()) return false;
  if (const auto* widget = dynamic_cast<const Widget*>(&node); widget && widget->acceptsTouchAt(point)) return true;
  return std::ranges::any_of(node.getChildren(), [point](const RefPtr<Node>& child) { return takesTouchAt(*child, point); });
}

/// Where the screen shows words in the window that the finger points into and those above it, under the overlays of the
/// tutorial: the windows below lie behind it.
std::vector<Rect> wordsAround(Vec2 point) {
  std::vector<Rect> words;
  if (!runningScene()) return words;
  std::vector<const Node*> windows;
  for (const RefPtr<Node>& child : runningScene()->getChildren()) {
    if (!dynamic_cast<const CCNewbieGuideLayer*>(child.get())) windows.push_back(child.get());
  }
  const Node* pointedInto = nullptr;
  for (const Node* window : windows) {
    if (takesTouchAt(*window, point) && (!pointedInto || isDrawnAbove(*window, *pointedInto))) pointedInto = window;
  }
  for (const Node* window : windows) {
    if (!pointedInto || window == pointedInto || isDrawnAbove(*window, *pointedInto)) collectWords(*window, words);
  }
  return words;
}

/// The guide comes in on the side away from the hole, at a height where it hides neither the hole nor, as far as it can, the
/// words of the screen, which the step's hint is likely to be about. Null for a step without a hint.
Widget* createGuide(float holeX, const Rect& hole, Enum_NewbieGuide step) {
  std::string hint = Config::getInstence()->GetNewDataStr("New_" + std::to_string(step));
  if (hint.empty()) return nullptr;
  const int middle = static_cast<int>(visibleSize().width) / 2;
  const ScreenEdge edge = holeX > static_cast<float>(middle) ? ScreenEdge::Left : ScreenEdge::Right;
  const auto keepClear = [hole] {
    std::vector<Rect> clear = wordsAround(hole.center());
    clear.push_back(hole);
    return clear;
  };
  return createSpeechBoard(
      "xinshou/XS_boshi.png", std::move(hint), kHintX, edge, [] {}, keepClear);
}

Armature* createFinger(Vec2 point) {
  Armature* finger = Armature::load("TX_xinshouyindao");
  finger->playByIndex(0);
  finger->setPosition(point);
  return finger;
}

}  // namespace

void CCNewbieGuideLayer::show(float x, float y, std::string_view picture, Ref* target, Callback callback) {
  addWindow(create(x, y, picture, target, std::move(callback)), TAG_NEWBIE_GUIDE);
}

CCNewbieGuideLayer* CCNewbieGuideLayer::create(float x, float y, std::string_view, Ref* target, Callback callback) {
  return engine::create<CCNewbieGuideLayer>(Vec2{x, y}, target, std::move(callback));
}

CCNewbieGuideLayer::CCNewbieGuideLayer(Vec2 point, Ref* target, Callback callback)
    : m_target(target), m_callback(std::move(callback)) {
  const Enum_NewbieGuide step = profile().Enum_NewbieGuideIndex;
  reportStep(step);
  m_hole = holeAround(point, step);
  setTouchPriority(kModalPriority);
  setTouchEnabled(true);
  addChild(createGuide(point.x, m_hole, step));
  addChild(createFinger(m_hole.center()));
}

bool CCNewbieGuideLayer::ccTouchBegan(const Touch& touch) {
  if (!m_hole.contains(touch.location)) return true;
  if (const RefPtr<Ref> target = m_target.get(); target && m_callback) m_callback(target);
  removeFromParent();
  return false;
}

void guideTo(Enum_NewbieGuide step, Vec2 point, Ref* target, CCNewbieGuideLayer::Callback callback) {
  profile().Enum_NewbieGuideIndex = step;
  CCNewbieGuideLayer::show(point.x, point.y, {}, target, std::move(callback));
}

void guideToWidget(Enum_NewbieGuide step, const Widget& widget) {
  Vec2 point = widget.convertToWorldSpace(widget.localBounds().center());
  point.x -= frameMargin(step);
  guideTo(step, point);
}
