#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Lookup.h"

namespace engine {
class Widget;
}  // namespace engine

/// What an opener may do on its way to a screen: what a player's finger and patience can. The tests' stage and the desktop
/// program each lend one.
class ScreenHand {
public:
  virtual ~ScreenHand() = default;

  /// From the login scene, once the channel has logged in, through the start button.
  virtual void logIn() = 0;
  /// Taps the topmost widget of this name or tag that a finger can reach, and lets windows finish popping in or out.
  virtual void tap(const engine::NodeKey& key, engine::Node* within = nullptr) = 0;
  virtual void tapAt(engine::Vec2 point) = 0;
  /// Drags from the middle of that widget by `offset`, in small steps, and lifts the finger.
  virtual void drag(const engine::NodeKey& key, engine::Vec2 offset, engine::Node* within = nullptr) = 0;
  /// Presses that widget and keeps the finger on it, as a player does to read its tip.
  virtual void hold(const engine::NodeKey& key, engine::Node* within = nullptr) = 0;
  /// Types into the field that has the keyboard, which a tap on the field gives it.
  virtual void type(std::string_view text) = 0;
  /// Drags the town until the building, named by its panel, stands in the middle, and taps it.
  virtual void tapBuilding(const char* building) = 0;
  /// The topmost widget of this name or tag that is shown, or null.
  virtual engine::Widget* widget(const engine::NodeKey& key, engine::Node* within = nullptr) = 0;
  virtual void frame(int count = 1) = 0;
  /// Runs frames until `condition` holds; false when it still does not after `limitSeconds`.
  virtual bool advanceUntil(const std::function<bool()>& condition, double limitSeconds = 30) = 0;

  /// A little longer than a window takes to pop in or out.
  static constexpr double kSettleSeconds = 0.35;
  void settle() {
    (void)advanceUntil([] { return false; }, kSettleSeconds);
  }
};

/// Where an opener sets out from.
enum class ScreenStart {
  Town,    ///< A player who has logged in and stands in the town.
  Launch,  ///< The first frame of the game, before the login scene.
};

/// One window, scene or pop-up of the game, and the shortest honest way to it.
struct ScreenRow {
  /// The class that is shown once the row is open.
  std::string name;
  /// The tag it is opened under, where it has one.
  std::optional<int> tag = {};
  ScreenStart start = ScreenStart::Town;
  /// Why no taps lead here, for a row whose `open` has to put the screen up itself: a class that only scripts or the server
  /// open, or one that the game never shows. Empty where `open` is a player's taps and nothing else.
  std::string noTapsBecause = {};
  /// Brings the client from `start` to the screen: by taps, or through the screen's own helper where `noTapsBecause` says.
  std::function<void(ScreenHand&)> open = {};
  /// The rows that one FEATUREScreens.cpp adds share a family, which its folder names (shell/FeatureEdges.h).
  std::string family = {};
};

/// Every screen of the game. Each feature adds its rows in its `FEATUREScreens.cpp`.
class ScreenRegistry {
public:
  void add(ScreenRow row);
  /// The rows that `add` adds, under the family's name.
  void addFamily(const std::string& family, void (*add)(ScreenRegistry& registry));
  const std::vector<ScreenRow>& rows() const { return m_rows; }
  /// Null when no row has this name.
  const ScreenRow* find(std::string_view name) const;

private:
  std::vector<ScreenRow> m_rows;
};

/// The registry of the whole game, filled on first use from the folders of the feature table.
const ScreenRegistry& screenRegistry();

/// Whether the running scene shows a node that passes the test: one that is drawn along with all its ancestors.
bool isShowing(const std::function<bool(const engine::Node&)>& isWanted);
template <class T>
bool isShowing() {
  return isShowing([](const engine::Node& node) { return dynamic_cast<const T*>(&node) != nullptr; });
}

/// An opener that calls the screen's own helper, and lets the window pop in: for a row that says why no taps lead there.
std::function<void(ScreenHand&)> byHelper(std::function<void()> show);

/// Goes from the first frame to the row's start, and opens it.
void openScreen(const ScreenRow& row, ScreenHand& hand);
