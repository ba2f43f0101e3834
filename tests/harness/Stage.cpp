/*
 * Sets the engine up for one test on a frozen clock and drives it frame by frame. Input and
 * waiting both go through frame, which first lets pending outside work finish, then steps the
 * clock and updates the director. The constructor installs the log and missing-resource hooks, the
 * clock and the file paths before useScreen launches the first scene. Both hooks can fail the
 * running test, and they stay in place until the engine has shut down.
 */
#include "tests/harness/Stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Http.h"
#include "engine/core/Log.h"
#include "engine/scene/Keyboard.h"
#include "engine/scene/Window.h"

using namespace engine;

namespace {

constexpr Size kDesignSize{960, 640};
constexpr int kDragSteps = 10;
constexpr std::size_t kLogShownOnFailure = 6000;
constexpr std::size_t kLogKept = 4 << 20;

}  // namespace

struct Stage::Log {
  std::mutex mutex;
  std::string text;

  void append(std::string_view line) {
    const std::lock_guard lock(mutex);
    // Past 4 MiB the oldest 2 MiB go in one cut, so the costly shift of the text is rare. The
    // first line kept may be cut in the middle.
    if (text.size() > kLogKept) text.erase(0, kLogKept / 2);
    text.append(line) += '\n';
  }
};

Stage::Stage() : m_log(std::make_unique<Log>()) {
  ::setenv("TZ", "UTC", true);
  ::tzset();
  // Tests run side by side; a rasteriser thread for each core in each of them would only fight.
  ::setenv("LP_NUM_THREADS", "0", false);
  // The variable is read once, here. When it is set, lines go to stderr instead of the kept text,
  // so logText has nothing to return, but noteLogLine still sees every line.
  setLogSink([this, toTerminal = std::getenv("TESSAN_TEST_LOG") != nullptr](std::string_view line) {
    noteLogLine(line);
    if (!toTerminal) return m_log->append(line);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
  setMissingListener([this](std::string_view kind, std::string_view name) { noteMissing(kind, name); });
  clock::freeze();
  clock::setWallTime(kStartTime);
  files::setPackagePath(TESSAN_RESOURCES);
  files::setWritablePath(m_home.path() + "client");
  useScreen(kDesignSize);
}

Stage::~Stage() {
  shutDownEngine();
  // Both hooks capture this, so they must be gone before the members are destroyed, yet not before
  // the shutdown, whose own lines and reports still count.
  setMissingListener(nullptr);
  setLogSink(nullptr);
  if (testing::Test::HasFailure()) {
    const std::string& text = m_log->text;
    // Skips to the last 6000 bytes: a text of 10000 starts at 4000, and a shorter one is printed
    // whole.
    std::printf("The end of the log:\n%s", text.c_str() + text.size() - std::min(text.size(), kLogShownOnFailure));
  }
}

void Stage::shutDownEngine() {
  director().shutDown();
  if (!m_keepsWindow) m_display.reset();
}

void Stage::useScreen(Size pixels) {
  shutDownEngine();
  // A window is still here only if it is kept across launches. One of another size is dropped, so
  // that display opens a new one that fits.
  if (m_display && m_display->pixelSize() != pixels) m_display.reset();
  director().setFrameSize(pixels);
  // Compares the two scales: 1136 by 640 gives 1.18 against 1, so the height is fixed and the
  // width grows; 1024 by 768 gives 1.07 against 1.2, so the whole design is shown.
  const bool isWide = pixels.width / kDesignSize.width >= pixels.height / kDesignSize.height;
  director().setDesignResolutionSize(kDesignSize, isWide ? ResolutionPolicy::FixedHeight : ResolutionPolicy::ShowAll);
  director().runWithScene(Scene::create());
  director().update();
}

// Gives up waiting once the director is paused or no longer animating, even if requests are still
// open.
void Stage::awaitOutsideWorld() {
  while (http::isBusy() && director().isAnimating() && !director().isPaused()) http::poll(10);
}

void Stage::frame(int count) {
  for (int i = 0; i < count; ++i) {
    // The game clock is frozen, so this wait costs no game time; only the step below moves it.
    awaitOutsideWorld();
    clock::step(director().getAnimationInterval());
    director().update();
  }
}

// The condition never holds, so this runs until the time is used up, and the false that comes back
// is the expected result.
void Stage::advance(double seconds) {
  (void)advanceUntil([] { return false; }, seconds);
}

// The condition is looked at before the first frame and before the limit, so one that already
// holds costs no frame, and one that comes true on the last frame still counts. The small
// allowance absorbs rounding in the summed steps: for a limit of 0.35, a clock that has moved
// 0.3499999 is done instead of running one frame more.
bool Stage::advanceUntil(const std::function<bool()>& condition, double limitSeconds) {
  constexpr double kRounding = 1e-4;
  const double end = clock::now() + limitSeconds - kRounding;
  for (; !condition(); frame()) {
    if (clock::now() >= end) return false;
  }
  return true;
}

void Stage::press(Vec2 point) {
  touchDispatcher().began(m_finger = point);
  frame();
}

void Stage::moveTo(Vec2 point) {
  touchDispatcher().moved(m_finger = point);
  frame();
}

void Stage::release() {
  touchDispatcher().ended(m_finger);
  frame();
}

void Stage::tapAt(Vec2 point) {
  press(point);
  release();
  advance(kSettleSeconds);
}

// An offset of 100 points moves the finger in ten steps of 10, and the last lands exactly on the
// end. With press and release that makes twelve frames, with no wait to settle afterwards.
void Stage::dragFrom(Vec2 start, Vec2 offset) {
  press(start);
  for (int step = 1; step <= kDragSteps; ++step) moveTo(start + offset * (static_cast<float>(step) / kDragSteps));
  release();
}

void Stage::pressBack() {
  keyboard::pressBack();
  frame();
}

void Stage::type(std::string_view text) {
  keyboard::type(text);
  frame();
}

// Each parent comes before its children and siblings keep their order. The searches for the
// topmost node rely on this by taking the last match. A null root means the running scene; without
// one the list is empty.
std::vector<Node*> Stage::nodesUnder(Node* root) const {
  std::vector<Node*> nodes;
  const auto collect = [&](const auto& self, Node* node) -> void {
    nodes.push_back(node);
    for (Node* child : node->getChildren()) self(self, child);
  };
  if (root || scene()) collect(collect, root ? root : scene());
  return nodes;
}

// Climbs as long as each node is drawn; running out of ancestors means that none of them was
// hidden.
bool Stage::isShown(const Node* node) {
  if (!node || !node->isRunning()) return false;
  while (node && node->isDrawn()) node = node->getParent();
  return !node;
}

// Opened on first use with the director's current frame size. A failure to open aborts the
// process.
Window& Stage::display() {
  std::string error;
  if (!m_display) m_display = Window::open({.title = "Tessan", .size = director().getFrameSize(), .offscreen = true}, error);
  if (!m_display) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::abort();
  }
  return *m_display;
}

void Stage::shot(std::string_view name) {
  expectAllFits(name);
  std::filesystem::create_directories(TESSAN_SCREENS);
  EXPECT_TRUE(display().saveScreenshot(TESSAN_SCREENS "/" + std::string(name) + ".png")) << name;
}

Color Stage::colorAt(Vec2 point) { return display().colorAt(point); }

std::string Stage::logText() const {
  // Flushed before the lock is taken: append locks the same mutex, so a sink called by the flush
  // would wait on it forever.
  flushLog();
  const std::lock_guard lock(m_log->mutex);
  return m_log->text;
}

void Stage::forgetLog() {
  const std::lock_guard lock(m_log->mutex);
  // Swapping with an empty string also gives the buffer back, which clear need not do.
  std::string().swap(m_log->text);
}

void Stage::noteLogLine(std::string_view line) {
  // The dispatcher's line when a window takes another live window's reply away (net/MsgPool.h).
  constexpr std::string_view kDisplacedCallback = "a callback displaced a live one for";
  if (line.starts_with(kDisplacedCallback)) ADD_FAILURE() << line;
}

// A part is looked for anywhere in "kind: name", so it can match the kind as well. It must be
// allowed before the resource is asked for, since the failure is recorded at once.
void Stage::noteMissing(std::string_view kind, std::string_view name) {
  const std::string report = std::string(kind).append(": ").append(name);
  if (std::ranges::any_of(m_allowedMissing, [&](const std::string& part) { return report.find(part) != report.npos; })) {
    m_missing.push_back(report);
  } else {
    ADD_FAILURE() << "missing " << report;
  }
}
