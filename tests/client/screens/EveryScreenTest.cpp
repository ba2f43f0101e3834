// Every window, scene and pop-up of the game opens by its row in the registry, so that its layout and widget names are
// checked even where no play-through goes; and no window class is left without a row.

#include <cxxabi.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Director.h"
#include "tests/harness/game/GameHand.h"
#include "tests/harness/game/GameTest.h"
#include "tests/harness/game/ScreenPlayers.h"

using namespace engine;

void PrintTo(const ScreenRow& row, std::ostream* out) { *out << row.name; }

namespace {

std::string classOf(const Node& node) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : typeid(node).name();
}

/// The classes under `Classes/` that derive, at any remove, from the engine's layer or scene, less those that are only the
/// bases of others: each is shown as one of its heirs.
std::set<std::string> windowClasses() {
  const std::regex declaration(R"(class\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)");
  const std::regex base(R"((?:public|protected|private)?\s*(?:engine::)?(\w+)\s*)");
  std::map<std::string, std::set<std::string>> basesOf;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TESSAN_CLASSES)) {
    if (entry.path().extension() != ".h") continue;
    std::stringstream text;
    text << std::ifstream(entry.path()).rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator match(source.begin(), source.end(), declaration), end; match != end; ++match) {
      std::stringstream list((*match)[2].str());
      for (std::string item; std::getline(list, item, ',');) {
        std::smatch name;
        if (std::regex_search(item, name, base)) basesOf[(*match)[1]].insert(name[1]);
      }
    }
  }

  std::set<std::string> windows{"Layer", "Scene", "TouchGroup"};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [name, bases] : basesOf) {
      const bool isWindow = std::ranges::any_of(bases, [&](const std::string& b) { return windows.contains(b); });
      if (isWindow && windows.insert(name).second) grew = true;
    }
  }
  std::set<std::string> shown;
  for (const std::string& window : windows) {
    const bool isBase = std::ranges::any_of(basesOf, [&](const auto& row) { return row.second.contains(window); });
    if (basesOf.contains(window) && !isBase) shown.insert(window);
  }
  return shown;
}

TEST(ScreenRegistry, HasARowForEveryWindowClass) {
  std::set<std::string> rows;
  for (const ScreenRow& row : screenRegistry().rows()) EXPECT_TRUE(rows.insert(row.name).second) << row.name << " twice";
  for (const std::string& window : windowClasses()) EXPECT_TRUE(rows.contains(window)) << window << " has no row";
  EXPECT_TRUE(rows.contains("CCFBMessageLayer") && !rows.contains("ChapterMap")) << "the walk of the classes went wrong";
}

/// A finger that notices an opener putting something up by itself, between its taps and frames: the row's class appearing,
/// or the scene or its windows changing, while the finger was idle. Only taps may do that in a row without a reason.
class WatchedHand : public ScreenHand {
public:
  WatchedHand(ScreenHand& hand, std::function<bool()> isPresent) : m_hand(hand), m_isPresent(std::move(isPresent)) {
    m_last = look();
  }

  void logIn() override {
    act([&] { m_hand.logIn(); });
  }
  void tap(const engine::NodeKey& key, engine::Node* within) override {
    act([&] { m_hand.tap(key, within); });
  }
  void tapAt(engine::Vec2 point) override {
    act([&] { m_hand.tapAt(point); });
  }
  void drag(const engine::NodeKey& key, engine::Vec2 offset, engine::Node* within) override {
    act([&] { m_hand.drag(key, offset, within); });
  }
  void hold(const engine::NodeKey& key, engine::Node* within) override {
    act([&] { m_hand.hold(key, within); });
  }
  void type(std::string_view text) override {
    act([&] { m_hand.type(text); });
  }
  void tapBuilding(const char* building) override {
    act([&] { m_hand.tapBuilding(building); });
  }
  void frame(int count) override {
    act([&] { m_hand.frame(count); });
  }
  bool advanceUntil(const std::function<bool()>& condition, double limitSeconds) override {
    bool held = false;
    act([&] { held = m_hand.advanceUntil(condition, limitSeconds); });
    return held;
  }
  engine::Widget* widget(const engine::NodeKey& key, engine::Node* within) override {
    notice();
    return m_hand.widget(key, within);
  }

  /// Whether the opener changed the screen between the finger's moves, up to now.
  bool putUpByItself() {
    notice();
    return m_byItself;
  }

private:
  /// What the screen shows, as far as an opener could change it without the finger.
  struct Look {
    const Node* scene = nullptr;
    const Node* nextScene = nullptr;
    std::vector<const Node*> windows;
    bool hasClass = false;
    bool operator==(const Look&) const = default;
  };

  Look look() const {
    Look now{.scene = engine::director().getRunningScene(),
             .nextScene = engine::director().getNextScene(),
             .windows = {},
             .hasClass = m_isPresent()};
    if (now.scene) {
      for (const auto& child : now.scene->getChildren()) now.windows.push_back(child.get());
    }
    return now;
  }

  /// A look from inside a move (an `advanceUntil` condition that asks for a widget) sees the move's own work.
  void notice() {
    if (!m_moving && look() != m_last) m_byItself = true;
  }

  void act(const std::function<void()>& move) {
    notice();
    const bool outermost = !std::exchange(m_moving, true);
    move();
    if (!outermost) return;
    m_moving = false;
    m_last = look();
  }

  ScreenHand& m_hand;
  std::function<bool()> m_isPresent;
  Look m_last;
  bool m_moving = false;
  bool m_byItself = false;
};

class EveryScreen : public GameTest, public testing::WithParamInterface<ScreenRow> {
protected:
  /// Whether the running scene holds a node of the row's class, shown or not.
  bool holdsRowClass() {
    for (Node* node : all<Node>()) {
      const auto [known, added] = m_isRowClass.try_emplace(typeid(*node), false);
      if (added) known->second = classOf(*node) == GetParam().name;
      if (known->second) return true;
    }
    return false;
  }

  /// The topmost shown node of the row's class.
  Node* shownWindow() {
    Node* topmost = nullptr;
    for (Node* node : all<Node>()) topmost = isShown(node) && classOf(*node) == GetParam().name ? node : topmost;
    return topmost;
  }

private:
  std::unordered_map<std::type_index, bool> m_isRowClass;
};

std::string nameOf(const testing::TestParamInfo<ScreenRow>& row) { return row.param.name; }

TEST_P(EveryScreen, OpensAndCloses) {
  const ScreenRow& row = GetParam();
  createRole(screenPlayer(row.name));
  prepareScreenWorld(server(), row.name);
  launch();
  GameHand finger(*this);
  WatchedHand hand(finger, [this] { return holdsRowClass(); });
  ASSERT_NO_FATAL_FAILURE(openScreen(row, hand));

  Node* window = shownWindow();
  ASSERT_TRUE(window) << row.name << " is not shown; "
                      << "the dialog says: " << dialogText();
  if (row.noTapsBecause.empty()) {
    EXPECT_FALSE(hand.putUpByItself()) << row.name << "'s row puts the screen up itself: open it by the taps that reach it in "
                                       << "play, or say why none lead there";
  }
  if (row.tag) {
    EXPECT_EQ(window->getTag(), *row.tag);
  }
  shot("screen-" + row.name);

  // As a window closes itself: it leaves the scene, and whatever it holds goes with it.
  Node* topmost = window;
  while (topmost->getParent() && topmost->getParent() != scene()) topmost = topmost->getParent();
  if (topmost == scene()) return;
  topmost->removeFromParent();
  advance(1);
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(screenRegistry().rows()), nameOf);

}  // namespace
