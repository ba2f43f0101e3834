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

#include "tests/harness/game/GameHand.h"
#include "tests/harness/game/GameTest.h"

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

class EveryScreen : public GameTest, public testing::WithParamInterface<ScreenRow> {
protected:
  /// What the world must offer for the row's way to lead there.
  void prepareWorld() {
    if (GetParam().name == "CCUpdateLayer") {
      const auto entry = [](const std::string& key, const std::string& value) {
        return "<key>" + key + "</key><string>" + value + "</string>";
      };
      server().content().write("version.xml", "<plist><dict>" + entry("assets_url", server().contentUrl()) + entry("2", "v2") +
                                                  entry("size_2", "1") + "</dict></plist>");
    }
  }

  /// The topmost shown node of the row's class.
  Node* shownWindow() {
    Node* topmost = nullptr;
    for (Node* node : all<Node>()) topmost = isShown(node) && classOf(*node) == GetParam().name ? node : topmost;
    return topmost;
  }
};

std::string nameOf(const testing::TestParamInfo<ScreenRow>& row) { return row.param.name; }

TEST_P(EveryScreen, OpensAndCloses) {
  const ScreenRow& row = GetParam();
  createRole(veteran());
  prepareWorld();
  launch();
  GameHand hand(*this);
  ASSERT_NO_FATAL_FAILURE(openScreen(row, hand));

  Node* window = shownWindow();
  ASSERT_TRUE(window) << row.name << " is not shown; "
                      << "the dialog says: " << dialogText();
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
