/*
 * Opens an SDL window with its renderer and runs the loop that handles events, updates the
 * director, draws and sleeps. Left-button mouse events are converted from window coordinates to
 * design points and passed on as touches; keys go to the keyboard, and minimising or restoring
 * goes to the application. Reading pixels back draws the scene anew without presenting it.
 */
#include "engine/scene/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Keyboard.h"
#include "engine/scene/Renderer.h"

#ifdef __SANITIZE_ADDRESS__
// Nothing is unloaded, because what an unloaded graphics driver kept in its globals would count as leaked.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace engine {
namespace {

// Set only at the end of a successful `open`, and cleared first thing in the destructor.
Window* currentWindow = nullptr;

/// Without a display SDL quietly falls back to a driver that shows nothing, which only helps whoever asked for it.
bool isInvisibleByAccident() {
  // Needs the video subsystem to be running: before that SDL returns null here, which a
  // string_view cannot be built from.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && (!wanted || driver != wanted);
}

}  // namespace

std::unique_ptr<Window> Window::open(const Options& options, std::string& error) {
  // The message is put together before the half-built window is destroyed, whose own SDL calls
  // could change the error text.
  const auto fail = [&](const char* what) {
    error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  // Override priority makes this win even over a driver named in the environment.
  if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (options.offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  // SDL turns batching off by default when a render driver is named, as it is just above, so it is
  // asked for explicitly.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without this folder there can be no Wayland display, and its library would complain on the terminal when SDL tried it.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display");

  // Created only once SDL is initialised, because from here every return on failure runs the
  // destructor, which quits the subsystem again.
  std::unique_ptr<Window> window(new Window);
  if (isInvisibleByAccident()) {
    error = "no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one";
    return nullptr;
  }
  window->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(options.size.width), static_cast<int>(options.size.height),
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window->m_window) return fail("cannot open a window");
  window->m_device = SDL_CreateRenderer(window->m_window, -1, SDL_RENDERER_ACCELERATED);
  if (!window->m_device) return fail("no graphics driver");
  window->m_renderer = std::make_unique<Renderer>(window->m_device);
  currentWindow = window.get();
  return window;
}

Window* Window::current() { return currentWindow; }

Window::~Window() {
  currentWindow = nullptr;
  // Released by hand, since members are otherwise destroyed after this body, when the device it
  // was built on would be gone.
  m_renderer.reset();
  if (m_device) SDL_DestroyRenderer(m_device);
  if (m_window) SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::pixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(m_device, &width, &height);
  return {width, height};
}

void Window::run() {
  double due = clock::now();
  for (handleEvents(); !director().hasEnded(); handleEvents()) {
    director().update();
    if (director().isAnimating()) drawFrame();

    const double now = clock::now();
    // Counting from the last due time makes up for uneven frames. With an interval of 20 ms, a
    // frame due at 1.000 s and done at 1.005 s sleeps 15 ms; one done at 1.050 s does not sleep,
    // and the lost time is dropped instead of being caught up in a burst. The difference is never
    // negative, as the unsigned cast requires.
    due = std::max(due + director().getAnimationInterval(), now);
    SDL_Delay(static_cast<Uint32>((due - now) * 1000));
  }
}

void Window::drawFrame() {
  director().draw(*m_renderer);
  SDL_RenderPresent(m_device);
}

bool Window::saveScreenshot(const std::string& path) {
  director().draw(*m_renderer);
  const Size size = pixelSize();
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> pixels(
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height), 24, SDL_PIXELFORMAT_RGB24),
      SDL_FreeSurface);
  // Rows may be padded, so the surface's own pitch is passed. A failed step skips the ones after
  // it and yields false.
  return pixels && SDL_RenderReadPixels(m_device, nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch) == 0 &&
         IMG_SavePNG(pixels.get(), path.c_str()) == 0;
}

Color Window::colorAt(Vec2 point) {
  director().draw(*m_renderer);
  const Vec2 pixel = director().toPixels().apply(point);
  const SDL_Rect area{static_cast<int>(pixel.x), static_cast<int>(pixel.y), 1, 1};
  Color color;
  // Writes four bytes straight into `color`, which relies on its members lying in the order r, g,
  // b, a.
  SDL_RenderReadPixels(m_device, &area, SDL_PIXELFORMAT_RGBA32, &color, sizeof color);
  return {color.r, color.g, color.b};
}

void Window::handleEvents() {
  // Compared first, so that SDL is called only when the wish changes.
  if (keyboard::isWanted() != (SDL_IsTextInputActive() == SDL_TRUE))
    keyboard::isWanted() ? SDL_StartTextInput() : SDL_StopTextInput();
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::handle(const SDL_Event& event) {
  const AutoreleasePool pool;
  switch (event.type) {
    case SDL_QUIT: return director().end();
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) touchDispatcher().began(toDesign(event.button.x, event.button.y));
      return;
    case SDL_MOUSEMOTION:
      // Motion with the left button up is mere hovering, which a finger cannot do.
      if (event.motion.state & SDL_BUTTON_LMASK) touchDispatcher().moved(toDesign(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) touchDispatcher().ended(toDesign(event.button.x, event.button.y));
      return;
    case SDL_TEXTINPUT: return keyboard::type(event.text.text);
    case SDL_KEYDOWN: return handleKey(event.key.keysym.sym, event.key.repeat);
    case SDL_RENDER_DEVICE_RESET: return m_renderer->reloadTextures();
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        // Asks for the size in pixels, because the event carries window coordinates, which differ
        // on a high-density display.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return director().setFrameSize(pixelSize());
        case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return setInBackground(false);
      }
  }
}

void Window::handleKey(int key, bool isRepeat) {
  // Handled before the repeat check, so holding the key goes on deleting, while the keys below act
  // once per press.
  if (key == SDLK_BACKSPACE) return keyboard::deleteBackward();
  if (isRepeat) return;
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) keyboard::type("\n");
  if (key == SDLK_ESCAPE) keyboard::pressBack();
  if (key == SDLK_MENU || key == SDLK_APPLICATION) keyboard::pressMenu();
}

void Window::setInBackground(bool inBackground) {
  Application* application = Application::current();
  // The state is recorded even without an application, and a repeated event, such as maximised
  // after restored, notifies nobody.
  if (std::exchange(m_inBackground, inBackground) == inBackground || !application) return;
  if (!inBackground) return application->applicationWillEnterForeground();
  touchDispatcher().cancelled();
  application->applicationDidEnterBackground();
}

Vec2 Window::toDesign(int x, int y) const {
  int width = 1;
  SDL_GetWindowSize(m_window, &width, nullptr);
  // Scales to pixels first: in a window 800 wide with 1600 pixels, a click at (100, 50) becomes
  // pixel (200, 100), which the inverse transform then takes to design points.
  return director().toPixels().inverse().apply(Vec2{x, y} * (pixelSize().width / width));
}

}  // namespace engine
