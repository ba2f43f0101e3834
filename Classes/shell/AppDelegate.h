#pragma once

#include <cstdint>

#include "engine/scene/Application.h"

/// The game as the engine sees it: it launches, leaves the screen, returns and ends. `startRenderer` makes and owns it.
class AppDelegate : public engine::Application {
public:
  AppDelegate();
  ~AppDelegate() override;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

private:
  void resumeSession();

  bool m_wasConnected = false;
  bool m_launched = false;
  std::int64_t m_backgroundTime = 0;  ///< 0 when there is no absence to answer for.
};
