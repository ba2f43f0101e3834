// The half of the stage that knows widgets.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ranges>

#include "engine/scene/Picture.h"
#include "engine/scene/Window.h"
#include "engine/ui/Widgets.h"
#include "tests/harness/Stage.h"

using namespace engine;

namespace {

// A null widget fails every cast and gives no text, so callers may pass on a search that found
// nothing. An empty optional means a widget of no text-bearing kind, unlike an empty string.
std::optional<std::string> writing(const Widget* widget) {
  if (const auto* label = dynamic_cast<const Label*>(widget)) return label->getStringValue();
  if (const auto* digits = dynamic_cast<const AtlasLabel*>(widget)) return digits->getStringValue();
  if (const auto* field = dynamic_cast<const TextField*>(widget)) return field->getStringValue();
  if (const auto* button = dynamic_cast<const Button*>(widget)) return button->getTitleText();
  return std::nullopt;
}

// Climbs from the node and inserts at the front, so the path reads from the root down. A touch
// group adds its type before its name: "ok" in a group named "menu" gives "/TYPE/menu/ok". Other
// nodes without a name leave no trace.
std::string pathOf(const Node* node) {
  if (!node) return "nothing";
  std::string path;
  for (; node; node = node->getParent()) {
    if (!node->getName().empty()) path.insert(0, "/" + node->getName());
    if (dynamic_cast<const TouchGroup*>(node)) path.insert(0, std::string("/") + typeid(*node).name());
  }
  return path;
}

Rect screen() { return {{}, director().getVisibleSize()}; }

/// The listening layers in the order in which a touch is offered to them, worked out when first asked for. Working it out
/// sorts them by their places in the scene, which is dear: a look at many widgets, with nothing changed in between, does it
/// once.
class TouchOrder {
public:
  /// The widget that a touch would go to, if no layer claims more than its widgets.
  Widget* widgetAt(Vec2 point) {
    // The layers are kept as plain pointers in an order that the next frame may change, so a
    // TouchOrder must not be used across frames.
    if (!m_layers) m_layers = touchDispatcher().servingOrder();
    for (Layer* layer : *m_layers) {
      const auto* group = dynamic_cast<TouchGroup*>(layer);
      // Layers that are not touch groups are passed over here. If one of them claims the touch,
      // only the real dispatch in tap shows it.
      if (Widget* hit = group ? group->widgetAt(point) : nullptr) return hit;
    }
    return nullptr;
  }

private:
  std::optional<std::vector<Layer*>> m_layers;
};

// The order of the tests matters: isShown turns away null before centerOf reads the widget, and
// the touch order, the dear part, is asked for only when the widget is shown with its center on
// the screen.
bool canTapIn(TouchOrder& order, const Widget* widget) {
  return Stage::isShown(widget) && screen().contains(Stage::centerOf(widget)) &&
         order.widgetAt(Stage::centerOf(widget)) == widget;
}

/// What is clipped can be scrolled into view, and what is turned can be turned into it.
bool canBeBroughtIntoView(const Node* node) {
  while (node && !node->clipRect() && node->getRotation() == 0) node = node->getParent();
  // The climb stops at the first node that clips or is turned; null means that it passed the root
  // without finding one.
  return node != nullptr;
}

}  // namespace

Vec2 Stage::centerOf(const Node* node) { return node->convertToWorldSpace(node->localBounds().center()); }

Rect Stage::drawnBox(const Node* node, std::string_view picturePath) {
  display().drawFrame();
  const Rect box = node->toWorld().apply(node->localBounds());
  const Picture picture = Picture::load(picturePath);
  const Coverage* coverage = picture ? picture.texture->coverage() : nullptr;
  // The failure does not end the test, so the whole box is returned for the caller to go on with.
  if (!coverage) {
    ADD_FAILURE() << "the picture " << picturePath << " is not drawn";
    return box;
  }
  // The picture's pixels run down from its top; the screen's points run up.
  const Rect area = picture.area;
  const Rect drawn = coverage->visiblePart(area);
  const float across = box.size.width / area.size.width;
  const float down = box.size.height / area.size.height;
  // For a box of 200 by 100 at the origin and a picture of 100 by 50, both scales are 2. A visible
  // part of 80 by 40 at (10, 5) then gives x = 20, y = 100 - 45 * 2 = 10, and a size of 160 by 80.
  return {{box.minX() + (drawn.minX() - area.minX()) * across, box.maxY() - (drawn.maxY() - area.minY()) * down},
          {drawn.size.width * across, drawn.size.height * down}};
}

Widget* Stage::widget(const NodeKey& key, Node* within) const {
  Widget* topmost = nullptr;
  // Later in drawing order means further in front, so the last match wins and the loop has to run
  // to the end.
  for (Widget* candidate : all<Widget>(within)) topmost = key.matches(*candidate) && isShown(candidate) ? candidate : topmost;
  return topmost;
}

bool Stage::canTap(const Widget* widget) const {
  TouchOrder order;
  return canTapIn(order, widget);
}

// Looks at every match, not just the topmost, so a covered widget does not hide another of the
// same name that can be reached.
bool Stage::canTap(const NodeKey& key, Node* within) const {
  TouchOrder order;
  return std::ranges::any_of(all<Widget>(within),
                             [&](Widget* candidate) { return key.matches(*candidate) && canTapIn(order, candidate); });
}

std::vector<Widget*> Stage::tappable(std::vector<Widget*> widgets) const {
  TouchOrder order;
  std::erase_if(widgets, [&](const Widget* widget) { return !widget->isTouchEnabled() || !canTapIn(order, widget); });
  return widgets;
}

void Stage::tap(const NodeKey& key, Node* within) {
  const std::vector<Widget*> widgets = all<Widget>(within);
  TouchOrder order;
  for (Widget* candidate : widgets | std::views::reverse) {
    // Returns straight after the tap: its frames may change the scene, and neither the list nor
    // the touch order holds after that.
    if (key.matches(*candidate) && canTapIn(order, candidate)) return tap(candidate);
  }
  // Nothing can be reached, so the topmost shown match is tapped anyway, for the message that
  // tells what a touch there would hit instead.
  Widget* shown = widget(key, within);
  ASSERT_TRUE(shown) << "no widget " << key.toString() << " is shown";
  tap(shown);
}

void Stage::tap(Widget* target) {
  ASSERT_TRUE(target) << "there is no widget to tap";
  const Vec2 point = centerOf(target);
  ASSERT_TRUE(canTap(target)) << pathOf(target) << " at (" << point.x << ", " << point.y
                              << ") cannot be tapped; a touch there goes to " << pathOf(TouchOrder().widgetAt(point));

  // The touch may run a handler that destroys the widget. The weak pointer is then null, and the
  // check below passes.
  const WeakPtr<Widget> weak = target;
  // Sent directly instead of through press, so that the check comes before a frame can change
  // anything. A start position equal to the point shows that this widget got the touch.
  touchDispatcher().began(m_finger = point);
  EXPECT_TRUE(!weak || weak->getTouchStartPos() == point) << "another layer took the touch meant for " << pathOf(weak);
  frame();
  release();
  advance(kSettleSeconds);
}

// Starts at the center of the topmost shown match without asking whether a finger can reach it,
// unlike tap.
void Stage::drag(const NodeKey& key, Vec2 offset) {
  const Widget* target = widget(key);
  ASSERT_TRUE(target) << "no widget " << key.toString() << " is shown";
  dragFrom(centerOf(target), offset);
}

// Fails both when no such widget is shown and when the one found carries no text; the test then
// goes on with an empty string.
std::string Stage::textOf(const NodeKey& key, Node* within) const {
  const auto text = writing(widget(key, within));
  if (!text) ADD_FAILURE() << "no text " << key.toString() << " is shown";
  return text.value_or("");
}

std::vector<std::string> Stage::texts(Node* within) const {
  std::vector<std::string> found;
  for (const Widget* widget : all<Widget>(within)) {
    if (auto text = writing(widget); text && !text->empty() && isShown(widget)) found.push_back(std::move(*text));
  }
  return found;
}

void Stage::expectAllFits(std::string_view shotName) const {
  for (const Widget* widget : all<Widget>()) {
    if (!isShown(widget)) continue;
    EXPECT_FALSE(widget->overflowsBox()) << shotName << ": the text of " << pathOf(widget) << " does not fit its box";
    // Only live buttons that cannot be scrolled or turned into view go on to the last check. It
    // looks at the center alone, so a button that sticks out partly still passes.
    if (!dynamic_cast<const Button*>(widget) || !widget->isTouchEnabled() || canBeBroughtIntoView(widget)) continue;
    EXPECT_TRUE(screen().contains(centerOf(widget))) << shotName << ": the button " << pathOf(widget) << " is outside the screen";
  }
}
