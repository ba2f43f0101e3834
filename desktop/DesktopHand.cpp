/*
 * Plays scripted touches and typing into the running game at its normal pace. Gestures look up a
 * widget, send touches to the dispatcher at its centre, and run a frame after each touch so that
 * the game reacts before the next. Everything that waits does so through frame, which also keeps
 * the window's events and drawing going. m_finger holds the last point touched, so that a release
 * lifts where the finger is.
 */
#include "desktop/DesktopHand.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

#include "data/GlobalSDK.h"
#include "engine/core/Clock.h"
#include "engine/scene/Keyboard.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/scene/Window.h"
#include "engine/ui/Widget.h"
#include "hub/MainLayer.h"
#include "hub/MainUIScene.h"
#include "hub/RollBackgroundLayer.h"
#include "shell/WaitingLayer.h"

using namespace engine;

namespace {

/// The confirm button of the login scene's role panel, which offers a random name.
constexpr int kConfirmRole = 29;

// Climbs through the parents for as long as they are drawn. Only a climb past the root ends in
// null, so one undrawn ancestor hides the node.
bool isShown(const Node* node) {
  if (!node || !node->isRunning()) return false;
  while (node && node->isDrawn()) node = node->getParent();
  return !node;
}

Vec2 centerOf(const Node* node) { return node->convertToWorldSpace(node->localBounds().center()); }

}  // namespace

void DesktopHand::frame(int count) {
  for (int i = 0; i < count && !director().hasEnded(); ++i) {
    // The deadline is set before the work, so the sleep covers only what is left of the interval;
    // a frame that overruns it sleeps for 0.
    const double due = clock::now() + director().getAnimationInterval();
    m_window.handleEvents();
    director().update();
    if (director().isAnimating()) m_window.drawFrame();
    std::this_thread::sleep_for(std::chrono::duration<double>(std::max(0.0, due - clock::now())));
  }
}

bool DesktopHand::advanceUntil(const std::function<bool()>& condition, double limitSeconds) {
  const double end = clock::now() + limitSeconds;
  // The condition is tested before the time limit and before any frame, so one that already holds
  // costs no frame and succeeds even with a limit of 0.
  for (; !condition(); frame()) {
    if (clock::now() >= end || director().hasEnded()) return false;
  }
  return true;
}

Widget* DesktopHand::widget(const NodeKey& key, Node* within) {
  Widget* topmost = nullptr;
  const auto search = [&](const auto& self, Node* node) -> void {
    auto* candidate = dynamic_cast<Widget*>(node);
    // A later match replaces an earlier one. Parents come before their children and siblings go in
    // list order, so the last shown match of the walk is the one returned.
    if (candidate && key.matches(*candidate) && isShown(candidate)) topmost = candidate;
    for (Node* child : node->getChildren()) self(self, child);
  };
  if (Node* root = within ? within : director().getRunningScene()) search(search, root);
  return topmost;
}

void DesktopHand::press(Vec2 point) {
  touchDispatcher().began(m_finger = point);
  frame();
}

void DesktopHand::moveTo(Vec2 point) {
  touchDispatcher().moved(m_finger = point);
  frame();
}

void DesktopHand::release() {
  touchDispatcher().ended(m_finger);
  frame();
}

void DesktopHand::tapAt(Vec2 point) {
  press(point);
  release();
  settle();
}

void DesktopHand::tap(const NodeKey& key, Node* within) {
  if (Widget* target = widget(key, within)) tapAt(centerOf(target));
}

void DesktopHand::drag(const NodeKey& key, Vec2 offset, Node* within) {
  constexpr int kSteps = 10;
  Widget* target = widget(key, within);
  if (!target) return;
  const Vec2 start = centerOf(target);
  press(start);
  // One frame for each tenth of the way: an offset of 100 moves the finger 10 at a time, and step
  // 10 lands on the full offset.
  for (int step = 1; step <= kSteps; ++step) moveTo(start + offset * (static_cast<float>(step) / kSteps));
  release();
}

void DesktopHand::hold(const NodeKey& key, Node* within) {
  // The finger stays down afterwards, and whatever the press opened can be looked at before a
  // later release.
  if (Widget* target = widget(key, within)) press(centerOf(target));
}

void DesktopHand::type(std::string_view text) {
  keyboard::type(text);
  frame();
}

void DesktopHand::tapBuilding(const char* building) {
  RollBackgroundLayer* town = mainLayer();
  if (!isShown(town)) return;
  const Widget* wheel = town->m_earth;
  const Vec2 spoke = centerOf(wheel->find(building)) - wheel->convertToWorldSpace({});
  // With x given first, the angle is measured from straight up and grows clockwise: a spoke of
  // (100, 100) is 45 degrees off, and (-100, 100) is -45.
  const float degreesOff = std::atan2(spoke.x, spoke.y) * 180 / std::numbers::pi_v<float>;

  // From the sky. The finger rests before it lifts, or the town would spin on.
  const Vec2 start{director().getVisibleSize().width / 2, 560};
  const Vec2 end = start - Vec2{degreesOff / RollBackgroundLayer::kDegreesPerPoint, 0};
  press(start);
  moveTo(end);
  moveTo(end);
  release();
  // Looked up afresh, since the turn has moved the building from where the spoke was measured.
  tap(building);
}

void DesktopHand::logIn() {
  constexpr double kPatienceSeconds = 60;
  const bool isReady = advanceUntil(
      [this] {
        // All three must hold in the same frame: the SDK has verified the login, no waiting layer
        // is up, and the button is shown.
        return GlobalSDK::GetInstance()->nLoginState == kSdkVerified && !WaitingLayer::isShown() && widget("Button_kaishi");
      },
      kPatienceSeconds);
  if (!isReady) return;
  tap("Button_kaishi");
  // An account without a role takes the name it is offered.
  (void)advanceUntil(
      [this] {
        // Tested anew after each frame, so the panel may appear late or not at all; an account
        // with a role goes straight on to the main scene. This wait has its own 60 seconds.
        if (!WaitingLayer::isShown() && widget(kConfirmRole)) tap(kConfirmRole);
        return MainUIScene::running() && !WaitingLayer::isShown();
      },
      kPatienceSeconds);
  settle();
}
