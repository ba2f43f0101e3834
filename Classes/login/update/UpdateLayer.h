#pragma once

#include <atomic>
#include <thread>

#include "login/update/Mailbox.h"
#include "login/update/ProgressScreen.h"

/// Downloads the application's expansion file, and then starts the game over. After a failure it stays as it is.
/// The first scene owns it.
class UpdateLayer : public ProgressScreen {
public:
  static UpdateLayer* create() { return engine::create<UpdateLayer>(); }

  bool init() override;
  void onEnter() override;
  void update(float) override;

private:
  std::string m_path;
  Mailbox<int> m_percentages;
  std::atomic<bool> m_isDone = false;
  /// Last, so that it is joined before anything that it uses is destroyed.
  std::jthread m_worker;
};
