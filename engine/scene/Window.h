#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class Renderer;

/// The desktop window: it shows the director's scene, and turns the mouse into the finger, Escape into the back key and
/// minimising into going to the background. The host owns it, and there is one at a time.
class Window {
public:
  struct Options {
    std::string title;
    Size size;
    bool offscreen = false;  ///< Draws without a display.
  };

  /// Null, with the reason in `error`, when there is no display or no graphics driver.
  static std::unique_ptr<Window> open(const Options& options, std::string& error);
  static Window* current();
  ~Window();

  Size pixelSize() const;
  Renderer& renderer() { return *m_renderer; }

  /// Runs frames at the director's interval until the director is ended or the window closed.
  void run();
  void handleEvents();
  void drawFrame();
  /// Draws the scene into a PNG file.
  bool saveScreenshot(const std::string& path);
  /// Draws the scene and reads the colour at a point given in design points.
  Color colorAt(Vec2 point);

private:
  Window() = default;

  void handle(const SDL_Event& event);
  void handleKey(int key, bool isRepeat);
  void setInBackground(bool inBackground);
  Vec2 toDesign(int x, int y) const;

  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_device = nullptr;
  std::unique_ptr<Renderer> m_renderer;
  bool m_inBackground = false;
};

}  // namespace engine
