/*
 * Empties the debug log and shows it in a window. The window gets the text as it was on opening
 * and doesn't follow later changes to the file.
 */
#include "shell/LogFile.h"

#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "shell/LogLayer.h"

namespace {

constexpr int kLogZOrder = 9999999;

std::string logPath() { return engine::files::writablePath() + kLogFileName; }

}  // namespace

void ClearLog() { engine::files::writeAtomically(logPath(), {}); }

void OpenLogAndShow() {
  engine::Scene* scene = engine::director().getRunningScene();
  if (!scene) return;
  LogLayer* window = LogLayer::create();
  window->setText(engine::files::read(logPath()).value_or(""));
  scene->addChild(window, kLogZOrder);
}
