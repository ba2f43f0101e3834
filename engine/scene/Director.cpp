#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/HelperThreads.h"
#include "engine/core/Http.h"
#include "engine/core/Settings.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Texture.h"

namespace engine {
namespace {

/// What a frame may spend on uploading prepared pictures before their first drawing: a big one takes several frames.
constexpr double kUploadAheadMilliseconds = 2;

}  // namespace

void Director::setDesignResolutionSize(Size design, ResolutionPolicy policy) {
  m_winSize = design;
  if (policy == ResolutionPolicy::FixedHeight && m_frameSize.height > 0) {
    m_winSize.width = std::ceil(m_frameSize.width * design.height / m_frameSize.height);
  }
}

Transform Director::toPixels() const {
  const Size shown = getWinSize();
  const float across = m_frameSize.width / shown.width;
  const float up = m_frameSize.height / shown.height;
  // The width was rounded up to whole points; losing that fraction is better than a hairline of black.
  const bool fillsHeight = shown.width - m_frameSize.width / up < 1;
  const float scale = fillsHeight ? up : across;
  const Vec2 bars{std::max(0.f, m_frameSize.width - shown.width * scale),
                  std::max(0.f, m_frameSize.height - shown.height * scale)};
  return Transform::of({std::floor(bars.x / 2), m_frameSize.height - std::floor(bars.y / 2)}, {scale, -scale});
}

void Director::startAnimation() {
  m_animating = true;
  m_lastFrame.reset();
}

void Director::update() {
  if (!m_animating) return;
  ++m_frameNumber;
  const double now = clock::now();
  const auto seconds = static_cast<float>(now - m_lastFrame.value_or(now));
  m_lastFrame = now;

  AutoreleasePool::drainOutermost();
  if (m_nextScene) enterScene(std::exchange(m_nextScene, nullptr));
  if (m_paused) return;
  http::poll();
  ActionRunner::update(seconds);
  scheduler().update(seconds);
  Texture::uploadAhead(kUploadAheadMilliseconds);
}

void Director::enterScene(RefPtr<Scene> scene) {
  if (m_scene) {
    // The old scene is gone for good before the new one enters.
    const AutoreleasePool pool;
    m_scene->onExit();
    m_scene->cleanup();
  }
  const AutoreleasePool pool;
  m_scene = std::move(scene);
  if (m_scene) m_scene->onEnter();
}

void Director::draw(Renderer& renderer) {
  renderer.beginFrame(getWinSize(), toPixels());
  if (m_scene) m_scene->visit(renderer, {});
  renderer.endFrame();
}

void Director::shutDown() {
  AutoreleasePool::drainOutermost();
  enterScene(nullptr);
  // The count goes on, so that no frame after a new launch is taken for one before it.
  const std::uint64_t frames = m_frameNumber;
  *this = Director();
  m_frameNumber = frames;
  http::cancelAll();
  scheduler().clear();
  purgeSpriteFrames();
  purgeTextures();
  AutoreleasePool::drainOutermost();
  awaitSettingsWritten();
}

Director& director() {
  // Never destroyed: a scene that is still running when the process exits must not outlive the singletons that it uses.
  static auto& instance = *[] {
    // The frames are made on the thread that first asks for the director.
    takeShortTurns();
    return new Director;
  }();
  return instance;
}

}  // namespace engine
