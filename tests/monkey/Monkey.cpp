#include "tests/monkey/Monkey.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPkOverLayer.h"
#include "engine/ui/Widget.h"
#include "hub/MainLayer.h"
#include "hub/MainUIScene.h"
#include "hub/RollBackgroundLayer.h"
#include "net/MsgPool.h"
#include "stages/CCFBSweepLayer.h"
#include "tests/monkey/Trail.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {

constexpr int kStepsBetweenLogins = 400;
constexpr int kMostStepsToComeToRest = 300;
/// Enough to try every widget of the fullest screen several times.
constexpr int kMostStepsOnOneScreen = 300;
constexpr double kLongestSpinnerSeconds = 10;
constexpr int kLongestAbsenceSeconds = 120;
constexpr int kLongestDrag = 400;
constexpr double kWaitSeconds = 2;

bool hasFailed() { return testing::Test::HasFailure(); }
bool isConnected() { return MsgPool::getInstence()->isConnected(); }

/// Tells the cells of a list apart by their tags.
std::string pathOf(const Node* node) {
  std::string path;
  for (; dynamic_cast<const Widget*>(node); node = node->getParent()) {
    path.insert(0, node->getTag() > 0 ? fmt::format("/{}#{}", node->getName(), node->getTag()) : "/" + node->getName());
  }
  return path;
}

}  // namespace

int Monkey::play(int steps) {
  const int first = m_step;
  while (m_step < first + steps && !hasFailed()) {
    const int due = std::min(m_step + kStepsBetweenLogins, first + steps);
    while (!hasFailed() && (m_step < due || (!isAtRest() && m_step < due + kMostStepsToComeToRest))) step();
    if (hasFailed() || !isAtRest()) continue;
    note("compare with a fresh login");
    m_game.expectFreshLoginAgrees();
  }
  return m_step - first;
}

void Monkey::fiddle(int steps) {
  for (int i = 0; i < steps && !director().hasEnded(); ++i, ++m_step) {
    look();
    isInTown() && m_dice.oneIn(3) ? visitBuilding() : tapWidget();
  }
}

void Monkey::step() {
  static constexpr Move kMoves[] = {
      {120, &Monkey::tapWidget},  {12, &Monkey::tapTwoAtOnce},  {14, &Monkey::tapAnywhere},  {8, &Monkey::dragWidget},
      {8, &Monkey::dragAnywhere}, {16, &Monkey::visitBuilding}, {2, &Monkey::typeSomething}, {12, &Monkey::wait},
      {2, &Monkey::pressBack},    {4, &Monkey::leaveAndReturn}, {2, &Monkey::cutConnection},
  };
  ++m_step;
  look();
  int total = 0;
  for (const Move& move : kMoves) total += move.weight;
  const Move* move = kMoves;
  for (int roll = m_dice.below(total); roll >= move->weight; ++move) roll -= move->weight;

  // A battle that is never left alone never ends.
  if (runningBattle() && m_dice.oneIn(2)) wait();
  (this->*move->make)();
  if (director().hasEnded()) return restart();
  expectSpinnerEnds();
  expectWayOut();
}

void Monkey::note(const std::string& what) const { trail::add(fmt::format("{}: {}", m_step, what)); }

void Monkey::restart() {
  note("the game has ended; start it again");
  m_stepsOnScreen = 0;
  m_game.launch();
  m_game.logIn();
}

void Monkey::tapWidget() { m_game.tapAt(chooseTarget("tap")); }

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

/// Chance alone would seldom turn the town to the buildings behind which most of the game lies.
void Monkey::visitBuilding() {
  static constexpr const char* kBuildings[] = {"Panel_mx", "Panel_hhyl"};
  if (!isInTown()) return tapWidget();
  const char* building = m_dice.pick(kBuildings);
  note(fmt::format("visit {}", building));
  m_game.turnTownTo(building);
  if (const Widget* panel = m_game.widget(building)) m_game.tapAt(Stage::centerOf(panel));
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

Vec2 Monkey::chooseTarget(const char* verb) {
  std::vector<Widget*> targets = m_game.all<Widget>();
  std::erase_if(targets, [this](const Widget* widget) { return !widget->isTouchEnabled() || !m_game.canTap(widget); });
  if (targets.empty()) {
    note(fmt::format("{} anywhere, for want of a widget", verb));
    return anyPoint();
  }

  std::map<std::string, int>& tries = m_tries[m_screen];
  std::ranges::rotate(targets, targets.begin() + m_dice.below(targets.size()));
  const auto timesTried = [&](const Widget* widget) { return tries[pathOf(widget)]; };
  const Widget* target = m_dice.oneIn(2) ? targets.front() : std::ranges::min(targets, {}, timesTried);
  ++tries[pathOf(target)];
  note(fmt::format("{} {}", verb, pathOf(target)));
  return Stage::centerOf(target);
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
  m_stepsOnScreen = 0;
  note("now on " + describe(m_screen));
  if (std::ranges::includes(m_windowsSeen, m_screen)) return;
  m_windowsSeen.insert(m_screen.begin(), m_screen.end());
  m_game.colorAt({});
}

/// While the connection is down the spinner may stay, under the dialog that offers to mend it.
void Monkey::expectSpinnerEnds() {
  const auto isOver = [this] { return !m_game.isWaiting() || (!isConnected() && m_game.isOpen<UIDialogLayer>()); };
  EXPECT_TRUE(m_game.advanceUntil(isOver, kLongestSpinnerSeconds))
      << "the spinner outlives its replies on " << describe(m_screen);
}

void Monkey::expectWayOut() {
  m_stepsOnScreen = isInTown() ? 0 : m_stepsOnScreen + 1;
  EXPECT_LT(m_stepsOnScreen, kMostStepsOnOneScreen) << "there is no way out of " << describe(m_screen);
}

bool Monkey::isInTown() const {
  if (!Stage::isShown(mainLayer()) || m_game.isOpen<UIDialogLayer>()) return false;
  return std::ranges::any_of(m_game.all<Widget>(mainLayer()),
                             [this](const Widget* widget) { return widget->isTouchEnabled() && m_game.canTap(widget); });
}

/// A battle, its result screen and a sweep hand out the winnings bit by bit, and a client without a connection hears of nothing.
bool Monkey::isAtRest() const {
  const bool isHandingOut = runningBattle() || m_game.isOpen<CCPkOverLayer>() || m_game.isOpen<CCFBSweepLayer>();
  return MainUIScene::running() && !isHandingOut && isConnected() && !m_game.isWaiting();
}
