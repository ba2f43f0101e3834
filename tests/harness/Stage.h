#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/ui/Lookup.h"
#include "tests/harness/TemporaryFolder.h"

namespace engine {
class Widget;
class Window;
}  // namespace engine

/// The engine as a test drives it: the sample package, a home of its own, a stepped clock, a finger, and an off-screen window
/// that is opened for the first picture. It starts with an empty scene of 960 by 640. A missing resource fails the test.
class Stage {
public:
  /// Monday, 15 June 2026, 12:00 UTC, which is also the tests' time zone.
  static constexpr std::int64_t kStartTime = 1781524800;
  /// What a tap waits: a little longer than a window takes to pop in or out.
  static constexpr double kSettleSeconds = 0.35;

  Stage();
  virtual ~Stage();

  /// Starts over with an empty scene on a screen of this many pixels, 640 points high if it is at least 3:2.
  void useScreen(engine::Size pixels);
  engine::Scene* scene() const { return engine::director().getRunningScene(); }
  const TemporaryFolder& home() const { return m_home; }

  /// Runs frames, each as long as the director's animation interval.
  void frame(int count = 1);
  void advance(double seconds);
  /// Runs frames until `condition` holds; false when it still does not after `limitSeconds` of game time.
  [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, double limitSeconds = 30);

  /// The finger, in design points. Each step is followed by a frame.
  void press(engine::Vec2 point);
  void moveTo(engine::Vec2 point);
  void release();
  /// Presses, releases, and lets windows finish popping in or out.
  void tapAt(engine::Vec2 point);
  void dragFrom(engine::Vec2 start, engine::Vec2 offset);
  /// Taps the topmost widget of this name or tag that a finger can reach, at its place on the screen and through the real
  /// dispatch. Fails when there is none, or when something else takes the touch.
  void tap(const engine::NodeKey& key, engine::Node* within = nullptr);
  void tap(engine::Widget* widget);
  void drag(const engine::NodeKey& key, engine::Vec2 offset);
  /// Whether such a widget is shown, on the screen, touchable, and under no other widget that would take the touch.
  bool canTap(const engine::NodeKey& key, engine::Node* within = nullptr) const;
  bool canTap(const engine::Widget* widget) const;
  /// Those of these widgets that take touches and that `canTap`, in the same order. The layers' order for touches is worked
  /// out once for all of them, where each `canTap` works it out anew.
  std::vector<engine::Widget*> tappable(std::vector<engine::Widget*> widgets) const;
  void pressBack();
  void type(std::string_view text);

  /// Every node of the running scene that is a `T`, in drawing order.
  template <class T>
  std::vector<T*> all(engine::Node* within = nullptr) const {
    std::vector<T*> found;
    for (engine::Node* node : nodesUnder(within)) {
      if (T* typed = dynamic_cast<T*>(node)) found.push_back(typed);
    }
    return found;
  }
  /// The topmost `T` that is drawn, or null.
  template <class T>
  T* window() const {
    T* topmost = nullptr;
    for (T* node : all<T>()) topmost = isShown(node) ? node : topmost;
    return topmost;
  }
  template <class T>
  bool isOpen() const {
    return window<T>() != nullptr;
  }
  /// Whether the node is in the running scene, and drawn along with all its ancestors.
  static bool isShown(const engine::Node* node);

  /// The topmost widget of this name or tag that is shown, or null.
  engine::Widget* widget(const engine::NodeKey& key, engine::Node* within = nullptr) const;
  /// What such a label, digit label, field or button says. Fails when none is shown.
  std::string textOf(const engine::NodeKey& key, engine::Node* within = nullptr) const;
  /// All that is written on the screen, or within one node.
  std::vector<std::string> texts(engine::Node* within = nullptr) const;
  static engine::Vec2 centerOf(const engine::Node* node);
  /// Where the node's picture is not clear, on the screen, as the screen draws it now: its box without the clear margins of
  /// the picture, to the picture's blocks of coverage.
  engine::Rect drawnBox(const engine::Node* node, std::string_view picturePath);

  /// Writes build/screens/NAME.png. Fails on a text that overflows its box and on a live button outside the screen.
  void shot(std::string_view name);
  engine::Color colorAt(engine::Vec2 point);
  engine::Window& display();
  /// Keeps the off-screen window across launches of the same size, as the desktop program keeps its one window. Each window
  /// that is opened and closed leaves some 10 KB behind in the graphics driver, which a long run would count as the game's.
  void keepWindowAcrossLaunches() { m_keepsWindow = true; }

  /// Every line that was logged since the stage was made. The end of it is printed when a test fails.
  std::string logText() const;
  void forgetLog();
  /// Lets a missing resource whose name contains `part` pass.
  void allowMissing(std::string part) { m_allowedMissing.push_back(std::move(part)); }
  /// The reports that were let pass, as "kind: name".
  const std::vector<std::string>& missing() const { return m_missing; }

protected:
  /// Leaves the engine as it is before launch.
  void shutDownEngine();
  /// Runs before each frame. It waits, in real time, for whatever the game has asked of the outside world, so that a test
  /// takes the same course on a slow machine as on a fast one.
  virtual void awaitOutsideWorld();

private:
  struct Log;

  std::vector<engine::Node*> nodesUnder(engine::Node* root) const;
  void expectAllFits(std::string_view shotName) const;
  void noteMissing(std::string_view kind, std::string_view name);
  /// Fails the test on a line that reports a fault, such as a displaced reply callback.
  void noteLogLine(std::string_view line);

  TemporaryFolder m_home;
  std::unique_ptr<Log> m_log;
  std::unique_ptr<engine::Window> m_display;
  bool m_keepsWindow = false;
  engine::Vec2 m_finger;
  std::vector<std::string> m_allowedMissing;
  std::vector<std::string> m_missing;
};
