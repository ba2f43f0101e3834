#include "shell/Launch.h"

#include "data/Singleton.h"
#include "engine/audio/Audio.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Window.h"
#include "shell/AppDelegate.h"

namespace {

std::unique_ptr<AppDelegate>& application() {
  // Only `endApplication` destroys it: while the process exits, the stores that it purges may be gone already.
  static auto& instance = *new std::unique_ptr<AppDelegate>;
  return instance;
}

void restoreGraphics() {
  if (engine::Window* window = engine::Window::current()) window->renderer().reloadTextures();
  engine::notifications::post("event_come_to_foreground");
}

}  // namespace

void startRenderer(int width, int height) {
  if (application()) return restoreGraphics();
  engine::director().setFrameSize({width, height});
  application() = std::make_unique<AppDelegate>();
  application()->applicationDidFinishLaunching();
}

void endApplication() {
  // The screens go first, because they use the stores to the last.
  engine::director().shutDown();
  engine::audio::stopBackgroundMusic();
  engine::audio::stopAllEffects();
  application().reset();
  purgeAllSingletons();
}
