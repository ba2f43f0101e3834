#include "ui/CCNewbieGuideLayer.h"

#include <algorithm>

#include "data/Config.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Picture.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/player.pb.h"
#include "ui/Armatures.h"
#include "ui/SpeechBoard.h"
#include "ui/WindowTags.h"

using namespace engine;

namespace {

// The quick menu keeps to the screen's edge, so these steps give their point as it is on the screen.

constexpr float kFrameWidth = 960;
constexpr float kHintX = 335;
constexpr const char* kFinger = "TX_xinshouyindao";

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

struct Drawn {
  std::vector<const Node*> words;
  std::vector<const Node*> panels;  ///< Pictures large enough to be a window's body.
};

Rect boxOnScreen(const Node& node) { return node.toWorld().apply(node.localBounds()); }

void collectDrawn(const Node& node, Drawn& drawn) {
  constexpr Size kLeastPanel{100, 60};
  if (!node.isDrawn()) return;
  if (showsWords(node)) drawn.words.push_back(&node);
  if (dynamic_cast<const ImageView*>(&node)) {
    const Size size = boxOnScreen(node).size;
    if (size.width >= kLeastPanel.width && size.height >= kLeastPanel.height) drawn.panels.push_back(&node);
  }
  for (const RefPtr<Node>& child : node.getChildren()) collectDrawn(*child, drawn);
}

bool isInside(const Node& node, const Node& ancestor) {
  for (const Node* parent = node.getParent(); parent; parent = parent->getParent()) {
    if (parent == &ancestor) return true;
  }
  return false;
}

const Node* windowOf(const Node& node) {
  for (const Node* parent = node.getParent(); parent; parent = parent->getParent()) {
    if (dynamic_cast<const TouchGroup*>(parent)) return parent;
  }
  return nullptr;
}

/// Whether the body of a window opened over the one of `words` is drawn over the whole of them. The pictures of their own
/// window, frames among them, do not hide them.
bool isCovered(const Node& words, const std::vector<const Node*>& panels) {
  const Rect box = boxOnScreen(words);
  const Node* window = windowOf(words);
  return std::ranges::any_of(panels, [&](const Node* panel) {
    return windowOf(*panel) != window && boxOnScreen(*panel).intersection(box) == box && !isInside(words, *panel) &&
           isDrawnAbove(*panel, words);
  });
}

bool takesTouchAt(const Node& node, Vec2 point) {
  if (!node.isDrawn()) return false;
  if (const auto* widget = dynamic_cast<const Widget*>(&node); widget && widget->acceptsTouchAt(point)) return true;
  return std::ranges::any_of(node.getChildren(), [point](const RefPtr<Node>& child) { return takesTouchAt(*child, point); });
}

/// Where the screen shows words in the window that the finger points into and those above it, under the overlays of the
/// tutorial: the windows below lie behind it, and so do the words under a pop-up's body.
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
  Drawn drawn;
  for (const Node* window : windows) {
    if (!pointedInto || window == pointedInto || isDrawnAbove(*window, *pointedInto)) collectDrawn(*window, drawn);
  }
  for (const Node* node : drawn.words) {
    if (!isCovered(*node, drawn.panels)) words.push_back(boxOnScreen(*node));
  }
  return words;
}

void collectTouchGroups(const Node& node, std::vector<const TouchGroup*>& groups) {
  if (dynamic_cast<const CCNewbieGuideLayer*>(&node)) return;
  if (const auto* group = dynamic_cast<const TouchGroup*>(&node); group && group->isTouchEnabled()) groups.push_back(group);
  for (const RefPtr<Node>& child : node.getChildren()) collectTouchGroups(*child, groups);
}

/// The widget that a touch at `point` goes to, as the touch dispatcher serves the groups: by priority, then the topmost.
const Widget* widgetTouchedAt(Vec2 point) {
  if (!runningScene()) return nullptr;
  std::vector<const TouchGroup*> groups;
  collectTouchGroups(*runningScene(), groups);
  const TouchGroup* servedFirst = nullptr;
  const Widget* touched = nullptr;
  for (const TouchGroup* group : groups) {
    const Widget* widget = group->widgetAt(point);
    if (!widget) continue;
    const bool isServedEarlier =
        !servedFirst || group->getTouchPriority() < servedFirst->getTouchPriority() ||
        (group->getTouchPriority() == servedFirst->getTouchPriority() && isDrawnAbove(*group, *servedFirst));
    if (!isServedEarlier) continue;
    servedFirst = group;
    touched = widget;
  }
  return touched;
}

/// The control that the finger points at: what a touch at the hole's centre goes to, unless that is a backdrop or a whole
/// list, which a control of the tutorial never is.
const Widget* pointedControl(const Rect& hole) {
  const Widget* widget = widgetTouchedAt(hole.center());
  if (!widget) return nullptr;
  const Size box = boxOnScreen(*widget).size;
  const Size screen = visibleSize();
  return box.width <= screen.width / 2 && box.height <= screen.height / 2 ? widget : nullptr;
}

/// What the hint is about: the pointed control, and the words beside it, which say what it does.
std::vector<Rect> pointedAndBeside(const Rect& hole, const std::vector<Rect>& words) {
  constexpr float kBeside = 40;
  std::vector<Rect> pointed{hole};
  if (const Widget* control = pointedControl(hole)) pointed.push_back(boxOnScreen(*control));
  const Rect reach = [&pointed] {
    Rect all = pointed.front();
    for (const Rect& rect : pointed) all = all.unionWith(rect);
    return Rect{all.origin - Vec2{kBeside, kBeside}, {all.size.width + 2 * kBeside, all.size.height + 2 * kBeside}};
  }();
  for (const Rect& word : words) {
    if (!reach.intersection(word).isEmpty()) pointed.push_back(word);
  }
  return pointed;
}

/// The guide comes in on the side away from the hole, where it hides neither the pointed control nor the words beside it if
/// it can, nor, where the screen has room, any other words of the screen, which the step's hint may be about. Null for a
/// step without a hint.
Widget* createGuide(float holeX, const Rect& hole, Enum_NewbieGuide step) {
  std::string hint = Config::getInstence()->GetNewDataStr("New_" + std::to_string(step));
  if (hint.empty()) return nullptr;
  const int middle = static_cast<int>(visibleSize().width) / 2;
  const ScreenEdge edge = holeX > static_cast<float>(middle) ? ScreenEdge::Left : ScreenEdge::Right;
  const auto keepClear = [hole] {
    KeepClear clear;
    clear.rest = wordsAround(hole.center());
    clear.first = pointedAndBeside(hole, clear.rest);
    return clear;
  };
  return createSpeechBoard(
      "xinshou/XS_boshi.png", std::move(hint), kHintX, edge, [] {}, keepClear);
}

Armature* createFinger(Vec2 point) {
  Armature* finger = Armature::load(kFinger);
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

void CCNewbieGuideLayer::readyAhead() { readArmaturesAhead({kFinger}); }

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
