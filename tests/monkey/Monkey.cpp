#include "tests/monkey/Monkey.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "activity/LuaLayer.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPkOverLayer.h"
#include "data/Language.h"
#include "engine/scene/Keyboard.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/TouchGroup.h"
#include "engine/ui/Widget.h"
#include "hub/MainLayer.h"
#include "hub/MainUIScene.h"
#include "hub/RollBackgroundLayer.h"
#include "net/MsgPool.h"
#include "stages/CCFBSweepLayer.h"
#include "tests/monkey/Trail.h"
#include "ui/AnimateButton.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/CCUpgradeLayer.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {

constexpr int kStepsBetweenLogins = 400;
constexpr int kMostStepsToComeToRest = 300;
/// Chance may keep it away from the town for this long; then it looks for the way back in earnest.
constexpr int kStepsBeforeLookingForTheWayOut = 600;
/// Always trying the least tried widget of each screen walks every way that the screens offer, in time, so this is enough to
/// come back from the deepest window through every screen of the main road.
constexpr int kMostStepsToFindTheWayOut = 900;
constexpr double kLongestSpinnerSeconds = 10;
constexpr int kLongestAbsenceSeconds = 120;
constexpr int kLongestDrag = 400;
constexpr double kWaitSeconds = 2;
constexpr int kTapsToSendARequest = 8;
/// A scroll takes this many strokes on average, unless the list comes to its end before.
constexpr int kStrokesInAScroll = 3;
constexpr double kScrollSettleSeconds = 1;
/// The lengths of a list's row that count apart when its widgets are tried.
constexpr float kStretch = 100;
/// On about one step in this many that it takes in the town, a script opens a window in place of the move.
constexpr int kStepsInTownToAScript = 30;
/// The windows that no screen opens and that the scripts may, as a downloaded activity's script would. The chip robbery is
/// left out, since its scene has no way back to the town.
constexpr const char* kScriptedWindows[] = {"CCFeedLayer:show()", "CCPotentialShopLayer:show()"};
/// The area overview is one of them too. It is chosen by dice of its own, as often as each of the others, so that the windows
/// above still come up in the order that a seed gives them.
constexpr const char* kScriptedOverview = "CCOccupationLayer:showOverview()";
constexpr int kScriptsToAnOverview = std::size(kScriptedWindows) + 1;
/// On about one tap in this many the finger stays down a while, as a player's does on an icon to read its tip, which shows
/// while the touch is held and goes when it is let go.
constexpr int kTapsToAHold = 8;
constexpr double kShortHoldSeconds = 0.2;
/// The buttons by which a window closes itself or goes back to the one that opened it.
constexpr std::string_view kWaysBack[] = {"Button_close", "Button_close_0", "Button_guanbi", "Button_back", "Button_fanhui"};

bool hasFailed() { return testing::Test::HasFailure(); }
bool isConnected() { return MsgPool::getInstence()->isConnected(); }
bool isWayBack(const Widget* widget) { return std::ranges::find(kWaysBack, widget->getName()) != std::end(kWaysBack); }

/// Tells the cells of a list apart by their tags.
std::string pathOf(const Node* node) {
  std::string path;
  for (; dynamic_cast<const Widget*>(node); node = node->getParent()) {
    path.insert(0, node->getTag() > 0 ? fmt::format("/{}#{}", node->getName(), node->getTag()) : "/" + node->getName());
  }
  return path;
}

/// The widget that a touch at the point goes to, with the listening layers in the order in which the dispatcher offers it.
const Widget* touchedAt(const std::vector<Layer*>& layers, Vec2 point) {
  for (Layer* layer : layers) {
    const auto* group = dynamic_cast<const TouchGroup*>(layer);
    if (const Widget* hit = group ? group->widgetAt(point) : nullptr) return hit;
  }
  return nullptr;
}

/// A list scrolled to a stretch of its row where it has not been is as new as a new widget, so that a long row is seen to its
/// end, and what lies there is tried as soon as what lies at its start.
std::string triedAs(const Widget* widget) {
  const auto* list = dynamic_cast<const ScrollArea*>(widget);
  if (!list) return pathOf(widget);
  const Vec2 at = list->getInnerPosition();
  return fmt::format("{}@{},{}", pathOf(widget), std::lround(at.x / kStretch), std::lround(at.y / kStretch));
}

}  // namespace

int Monkey::play(int steps) {
  const int first = m_step;
  while (m_step < first + steps && !hasFailed()) {
    const int due = std::min(m_step + kStepsBetweenLogins, first + steps);
    while (!hasFailed() && (m_step < due || (!isAtRest() && m_step < due + kMostStepsToComeToRest))) step();
    if (hasFailed() || !isAtRest()) continue;
    if (std::exchange(m_isBehind, false)) {
      note("log in again, since a reply was lost");
      logInAgain();
      continue;
    }
    note("compare with a fresh login");
    m_game.expectFreshLoginAgrees();
  }
  return m_step - first;
}

void Monkey::fiddle(int steps) {
  for (int i = 0; i < steps && !director().hasEnded(); ++i, ++m_step) {
    look();
    isInTown() && m_dice.oneIn(3) ? visitBuilding() : tapWidget();
    tally();
  }
}

void Monkey::step() {
  static constexpr Move kMoves[] = {
      {120, &Monkey::tapWidget},  {12, &Monkey::tapTwoAtOnce},  {14, &Monkey::tapAnywhere},  {8, &Monkey::dragWidget},
      {8, &Monkey::dragAnywhere}, {16, &Monkey::visitBuilding}, {2, &Monkey::typeSomething}, {12, &Monkey::wait},
      {2, &Monkey::pressBack},    {4, &Monkey::leaveAndReturn}, {2, &Monkey::cutConnection}, {3, &Monkey::cutConnectionMidReply},
  };
  ++m_step;
  look();
  int total = 0;
  for (const Move& move : kMoves) total += move.weight;
  const Move* move = kMoves;
  for (int roll = m_dice.below(total); roll >= move->weight; ++move) roll -= move->weight;

  // A battle that is never left alone never ends, and a player who has given a field the keyboard mostly types into it.
  if (runningBattle() && m_dice.oneIn(2)) wait();
  void (Monkey::*make)() = move->make;
  if (keyboard::isWanted() && m_dice.oneIn(2)) make = &Monkey::typeSomething;
  if (make == &Monkey::tapWidget && m_holdDice.oneIn(kTapsToAHold)) make = &Monkey::holdWidget;
  if (isFreeForAScript() && m_scriptDice.oneIn(kStepsInTownToAScript)) make = &Monkey::runScript;
  (this->*make)();
  tally();
  if (director().hasEnded()) return restart();
  expectSpinnerEnds();
  expectWayOut();
}

void Monkey::note(const std::string& what) const { trail::add(fmt::format("{}: {}", m_step, what)); }

void Monkey::restart() {
  note("the game has ended; start it again");
  m_stepsAway = 0;
  m_isBehind = false;
  logInAgain();
}

void Monkey::logInAgain() {
  m_game.launch();
  m_game.logIn();
}

/// A list is tried by scrolling it.
void Monkey::tapWidget() {
  const Vec2 point = chooseTarget("tap");
  if (ScrollArea* list = m_listChosen) return scroll(*list);
  m_game.tapAt(point);
}

/// What shows only while the finger is down is seen before it lets go. A list is tried by scrolling it, as a tap would.
void Monkey::holdWidget() {
  const Vec2 point = chooseTarget("hold");
  if (ScrollArea* list = m_listChosen) return scroll(*list);
  const double seconds = m_dice.oneIn(2) ? kShortHoldSeconds : kWaitSeconds;
  note(fmt::format("and let go after {} s", seconds));
  m_game.press(point);
  m_game.advance(seconds);
  look();
  tally();
  m_game.release();
  m_game.advance(Stage::kSettleSeconds);
}

/// The second lands before the first one's window has popped in.
void Monkey::tapTwoAtOnce() {
  const Vec2 first = chooseTarget("tap hastily");
  const Vec2 second = m_dice.oneIn(2) ? first : chooseTarget("and then");
  m_game.press(first);
  m_game.release();
  m_game.tapAt(second);
}

void Monkey::tapAnywhere() {
  const Vec2 point = anyPoint();
  note(fmt::format("tap ({}, {})", point.x, point.y));
  m_game.tapAt(point);
}

void Monkey::dragWidget() {
  const Vec2 start = chooseTarget("drag");
  m_game.dragFrom(start, anyOffset());
}

void Monkey::dragAnywhere() {
  const Vec2 start = anyPoint();
  note(fmt::format("drag from ({}, {})", start.x, start.y));
  m_game.dragFrom(start, anyOffset());
}

/// Chance alone would seldom turn the town to the buildings behind which most of the game lies. They are found as they stand,
/// so a new one needs no word here.
void Monkey::visitBuilding() {
  if (!isInTown()) return tapWidget();
  std::vector<std::string> buildings;
  for (const AnimateButton* building : m_game.all<AnimateButton>(mainLayer())) {
    if (building->getParent() && building->isTouchEnabled()) buildings.push_back(building->getParent()->getName());
  }
  if (buildings.empty()) return tapWidget();
  const std::string building = m_dice.pick(buildings);
  note(fmt::format("visit {}", building));
  m_game.turnTownTo(building.c_str());
  if (const Widget* panel = m_game.widget(building)) m_game.tapAt(Stage::centerOf(panel));
}

/// Some windows only ever open from a script, and no script of the sample package opens them: the monkey plays the part of
/// the one that would.
void Monkey::runScript() {
  const char* line = m_scriptDice.pick(kScriptedWindows);
  if (m_overviewDice.oneIn(kScriptsToAnOverview)) line = kScriptedOverview;
  note(fmt::format("a script runs {}", line));
  EXPECT_TRUE(LuaLayer::getInstence()->scripts().executeString(line)) << "the script " << line << " fails";
  m_game.advance(Stage::kSettleSeconds);
}

/// A list shows a few of its cells, and a player who looks for the rest scrolls it on, a stroke or a few of its length the
/// same way, until it goes no further, and then back. Drags at random seldom take a long row far from its start.
void Monkey::scroll(ScrollArea& list) {
  const bool isAcross = list.getDirection() == ScrollDirection::Horizontal;
  // Away from where a list starts: its left end, or its top.
  int& way = m_scrollWays.try_emplace(pathOf(&list), isAcross ? -1 : 1).first->second;
  const WeakPtr<ScrollArea> scrolled = &list;
  for (bool isOn = true; isOn;) {
    const float stroke = static_cast<float>(way) * (isAcross ? scrolled->getSize().width : scrolled->getSize().height);
    const Vec2 before = scrolled->getInnerPosition();
    note(fmt::format("and scroll it by {}", stroke));
    m_game.dragFrom(Stage::centerOf(scrolled), isAcross ? Vec2{stroke, 0} : Vec2{0, stroke});
    // Pulled past its end, it springs back.
    m_game.advance(kScrollSettleSeconds);
    if (!scrolled) return;
    const bool hasMoved = !(scrolled->getInnerPosition() == before);
    if (!hasMoved) way = -way;
    isOn = hasMoved && !m_dice.oneIn(kStrokesInAScroll);
  }
}

void Monkey::typeSomething() {
  static constexpr const char* kTexts[] = {"Ash", "%s%n", "森の番人", "a very long name that no field has room for"};
  const char* text = m_dice.pick(kTexts);
  note(fmt::format("type \"{}\"", text));
  m_game.type(text);
}

void Monkey::wait() {
  note("wait");
  m_game.advance(kWaitSeconds);
}

void Monkey::pressBack() {
  note("press back");
  m_game.pressBack();
}

void Monkey::leaveAndReturn() {
  const bool isFingerDown = m_dice.oneIn(2);
  if (isFingerDown) m_game.press(chooseTarget("hold"));
  const int seconds = m_dice.below(kLongestAbsenceSeconds);
  note(fmt::format("go to the background for {} s", seconds));
  m_game.frame(2);
  m_game.goToBackground();
  m_game.skipTime(seconds);
  m_game.returnToForeground();
}

void Monkey::cutConnection() {
  note("cut the connection");
  // A reply that is lost on the way is lost for good, and the two sides would rightly differ.
  m_game.frame(2);
  m_game.server().drop();
  m_game.advance(Stage::kSettleSeconds);
}

/// The server carries out a request, and its answer is lost on the way. Most taps send nothing, so it takes a few.
void Monkey::cutConnectionMidReply() {
  const std::size_t sentBefore = m_game.sent().size();
  m_game.server().delay();
  bool isInFlight = false;
  for (int tap = 0; tap < kTapsToSendARequest && !isInFlight && !director().hasEnded(); ++tap) {
    look();
    tapWidget();
    tally();
    isInFlight = m_game.sent().size() > sentBefore && m_game.isWaiting() && isConnected();
  }
  if (isInFlight) {
    note("cut the connection before the reply arrives");
    m_game.server().drop();
  }
  m_game.server().behave();
  if (!isInFlight) return;
  ++m_repliesLost;
  m_isBehind = true;
  expectReconnects();
}

Vec2 Monkey::chooseTarget(const char* verb) {
  // The tutorial's overlay takes every touch but the one where its finger points, as a player soon learns; now and then the
  // monkey tries elsewhere all the same.
  const std::vector<CCNewbieGuideLayer*> guides = m_game.all<CCNewbieGuideLayer>();
  m_listChosen = nullptr;
  if (!guides.empty() && (m_isInEarnest || !m_dice.oneIn(4))) {
    note(fmt::format("{} where the finger points", verb));
    return guides.back()->getHole().center();
  }
  std::vector<Widget*> targets = m_game.tappable(m_game.all<Widget>());
  // A list whose cells cover it is scrolled all the same. What lies further along a list or under a picture seldom leads back to
  // the town, so a search for the way back leaves both alone.
  if (!m_isInEarnest) std::ranges::copy(touchAreas(), std::back_inserter(targets));
  for (std::size_t i = 0, widgets = m_isInEarnest ? 0 : targets.size(); i < widgets; ++i) {
    for (Node* node = targets[i]->getParent(); node; node = node->getParent()) {
      auto* list = dynamic_cast<ScrollArea*>(node);
      if (list && list->isTouchEnabled() && std::ranges::find(targets, list) == targets.end()) targets.push_back(list);
    }
  }
  if (targets.empty()) {
    note(fmt::format("{} anywhere, for want of a widget", verb));
    return anyPoint();
  }

  // A window that opens again, or one of several alike, as an area's map is, has the tries of the screen that it makes: its
  // way back is tried before anything else of it, once each time it opens, or the search goes on from one of them to the next.
  if (m_isInEarnest) {
    for (Widget* target : targets) {
      if (!isWayBack(target) ||
          std::ranges::any_of(m_waysBackTried, [target](const WeakPtr<Widget>& tried) { return tried.get() == target; }))
        continue;
      std::erase_if(m_waysBackTried, [](const WeakPtr<Widget>& tried) { return !tried; });
      m_waysBackTried.emplace_back(target);
      ++m_tries[m_screen][triedAs(target)];
      m_listChosen = nullptr;
      note(fmt::format("{} {}, the way back", verb, pathOf(target)));
      return Stage::centerOf(target);
    }
  }
  std::map<std::string, int>& tries = m_tries[m_screen];
  std::ranges::rotate(targets, targets.begin() + m_dice.below(targets.size()));
  const auto timesTried = [&](const Widget* widget) { return tries[triedAs(widget)]; };
  const bool isAtRandom = !m_isInEarnest && m_dice.oneIn(2);
  Widget* target = isAtRandom ? targets.front() : std::ranges::min(targets, {}, timesTried);
  ++tries[triedAs(target)];
  m_listChosen = m_isInEarnest ? nullptr : dynamic_cast<ScrollArea*>(target);
  note(fmt::format("{} {}", verb, pathOf(target)));
  return Stage::centerOf(target);
}

/// Widgets that draw nothing and take the touches on a picture that something else draws, as the tower's climb arrow does. A
/// finger finds them where it finds the picture.
std::vector<Widget*> Monkey::touchAreas() const {
  std::vector<Widget*> areas;
  for (Widget* widget : m_game.all<Widget>()) {
    if (!widget->isVisible() && widget->isTouchEnabled() && Stage::isShown(widget->getParent())) areas.push_back(widget);
  }
  if (areas.empty()) return areas;
  const std::vector<Layer*> layers = touchDispatcher().servingOrder();
  const Rect screen{{}, director().getVisibleSize()};
  std::erase_if(areas, [&](const Widget* area) {
    const Vec2 centre = Stage::centerOf(area);
    return !screen.contains(centre) || touchedAt(layers, centre) != area;
  });
  return areas;
}

Vec2 Monkey::anyPoint() {
  const Size size = director().getVisibleSize();
  const auto upTo = [this](float limit) { return static_cast<float>(m_dice.below(static_cast<int>(limit))); };
  return {upTo(size.width), upTo(size.height)};
}

Vec2 Monkey::anyOffset() {
  const auto eitherWay = [this] { return static_cast<float>(m_dice.below(2 * kLongestDrag) - kLongestDrag); };
  return {eitherWay(), eitherWay()};
}

/// Drawing is slow, so only a window that is seen for the first time is drawn.
void Monkey::look() {
  Screen screen = currentScreen(m_game);
  if (screen == m_screen) return;
  m_screen = std::move(screen);
  note("now on " + describe(m_screen));
  tally();
  if (std::ranges::includes(m_windowsDrawn, m_screen)) return;
  m_windowsDrawn.insert(m_screen.begin(), m_screen.end());
  m_game.colorAt({});
}

/// A dialog over a screen counts as seen, and so does what a move leaves on show that is gone before the next look, as a
/// fresh login or a restart takes it away.
void Monkey::tally() {
  const Screen shown = windowsShown(m_game);
  m_windowsSeen.insert(shown.begin(), shown.end());
}

/// While the connection is down the spinner may stay, under the dialog that offers to mend it.
void Monkey::expectSpinnerEnds() {
  const auto isOver = [this] { return !m_game.isWaiting() || (!isConnected() && m_game.isOpen<UIDialogLayer>()); };
  EXPECT_TRUE(m_game.advanceUntil(isOver, kLongestSpinnerSeconds))
      << "the spinner outlives its replies on " << describe(m_screen);
}

/// The spinner gives way to the offer to reconnect, which is taken up; the request is not sent again.
void Monkey::expectReconnects() {
  const std::string offer = lang("net_err_reconnect");
  const auto isOffered = [&] { return !m_game.isWaiting() && m_game.dialogText() == offer; };
  if (!m_game.advanceUntil(isOffered, kLongestSpinnerSeconds)) {
    ADD_FAILURE() << "a lost reply leaves " << (m_game.isWaiting() ? "the spinner" : "no offer to reconnect") << " on "
                  << describe(m_screen);
    return;
  }
  note("reconnect");
  m_game.advance(Stage::kSettleSeconds);
  // A level reached just before the cut celebrates above every dialog; it is closed first.
  for (CCUpgradeLayer* levelUp : m_game.all<CCUpgradeLayer>()) m_game.tap("Button_guanbi", levelUp);
  m_game.confirm();
  EXPECT_TRUE(m_game.advanceUntil([this] { return isConnected() && !m_game.isWaiting(); }, kLongestSpinnerSeconds))
      << "the client does not take up its session again on " << describe(m_screen) << "; its dialog says " << m_game.dialogText();
}

/// Chance alone may keep it away from the town for a long time, and a way out is only missed when a search in earnest fails.
void Monkey::expectWayOut() {
  if (isInTown()) {
    m_stepsAway = 0;
    m_windowsSinceTown.clear();
    return;
  }
  m_windowsSinceTown.insert(m_screen.begin(), m_screen.end());
  if (++m_stepsAway == kStepsBeforeLookingForTheWayOut) findTheWayOut();
}

// The back key only ever leaves the game, so it is left alone.
void Monkey::findTheWayOut() {
  note("look in earnest for the way back to the town");
  ++m_searches;
  m_isInEarnest = true;
  for (int tries = 0; tries < kMostStepsToFindTheWayOut && !isInTown() && !hasFailed(); ++tries, ++m_step) {
    look();
    m_windowsSinceTown.insert(m_screen.begin(), m_screen.end());
    if (runningBattle() && m_dice.oneIn(2)) wait();
    tapWidget();
    tally();
    if (director().hasEnded()) {
      restart();
      break;
    }
    expectSpinnerEnds();
  }
  m_isInEarnest = false;
  m_waysBackTried.clear();
  EXPECT_TRUE(isInTown() || hasFailed()) << "there is no way back to the town from " << describe(m_windowsSinceTown);
  m_stepsAway = 0;
  m_windowsSinceTown.clear();
}

/// The tutorial's finger reaches past any window to the next of its steps, and a stage that it starts under the feeding
/// screen loses its effects when that screen closes and lets go of every armature's data; a player follows the tutorial.
bool Monkey::isFreeForAScript() const { return isInTown() && m_game.all<CCNewbieGuideLayer>().empty(); }

bool Monkey::isInTown() const {
  if (!Stage::isShown(mainLayer()) || m_game.isOpen<UIDialogLayer>()) return false;
  return !m_game.tappable(m_game.all<Widget>(mainLayer())).empty();
}

/// A battle, its result screen and a sweep hand out the winnings bit by bit, and a client without a connection hears of nothing.
/// A fresh login would also take the player out of screens that might have no way out.
bool Monkey::isAtRest() const {
  const bool isHandingOut = runningBattle() || m_game.isOpen<CCPkOverLayer>() || m_game.isOpen<CCFBSweepLayer>();
  return MainUIScene::running() && !isHandingOut && isConnected() && !m_game.isWaiting() && isInTown();
}
