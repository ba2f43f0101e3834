#pragma once

namespace engine {

/// What the game tells the engine to do as the program starts, leaves the screen and returns. There is one at a time, and
/// the host that made it owns it.
class Application {
public:
  Application() { s_current = this; }
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application() { s_current = nullptr; }

  /// Null before launch and after the end.
  static Application* current() { return s_current; }

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

private:
  static inline Application* s_current = nullptr;
};

}  // namespace engine
