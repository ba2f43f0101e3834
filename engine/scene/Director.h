#pragma once

#include <cstdint>

#include "engine/scene/Layer.h"

namespace engine {

enum class ResolutionPolicy {
  FixedHeight,  ///< The design height fills the frame, and the width follows the frame's shape.
  ShowAll,      ///< The whole design area is shown, between black bars.
};

/// Runs the frames and owns the running scene.
class Director {
public:
  /// The drawing surface, in pixels. Screens are laid out once, so a surface that changes after the design resolution was set
  /// shows the same area, scaled to fit.
  Size getFrameSize() const { return m_frameSize; }
  void setFrameSize(Size pixels) { m_frameSize = pixels; }
  void setDesignResolutionSize(Size design, ResolutionPolicy policy);
  /// The area that is shown, in design points; the frame size until a design resolution is set.
  Size getWinSize() const { return m_winSize == Size{} ? m_frameSize : m_winSize; }
  Size getVisibleSize() const { return getWinSize(); }
  /// From design points to the surface's pixels, whose y axis points down.
  Transform toPixels() const;

  Scene* getRunningScene() const { return m_scene; }
  /// The scene takes over at the start of the next frame.
  void replaceScene(Scene* scene) { m_nextScene = scene; }
  /// The scene that takes over at the next frame, or null.
  Scene* getNextScene() const { return m_nextScene.get(); }
  void runWithScene(Scene* scene) { replaceScene(scene); }

  double getAnimationInterval() const { return m_interval; }
  void setAnimationInterval(double seconds) { m_interval = seconds; }
  /// While paused, actions and schedules wait; drawing and touches go on.
  bool isPaused() const { return m_paused; }
  void pause() { m_paused = true; }
  void resume() { m_paused = false; }
  /// While stopped there are no frames at all, and the time that passes is not made up.
  bool isAnimating() const { return m_animating; }
  void stopAnimation() { m_animating = false; }
  void startAnimation();

  /// Asks the host to end the program.
  void end() { m_ended = true; }
  bool hasEnded() const { return m_ended; }

  /// One frame's work, for the time that the clock has moved since the last: the change of scene, HTTP, actions, schedules.
  void update();
  /// The frames begun so far, from the first launch on, so that what one frame did can be told from what an earlier did.
  std::uint64_t frameNumber() const { return m_frameNumber; }
  void draw(Renderer& renderer);
  /// Ends the running scene, drops all that is scheduled, and returns to the state before launch.
  void shutDown();

private:
  void enterScene(RefPtr<Scene> scene);

  Size m_frameSize;
  Size m_winSize;
  RefPtr<Scene> m_scene;
  RefPtr<Scene> m_nextScene;
  double m_interval = 1.0 / 60;
  std::optional<double> m_lastFrame;
  bool m_paused = false;
  bool m_animating = true;
  bool m_ended = false;
  std::uint64_t m_frameNumber = 0;
};

Director& director();

}  // namespace engine
