/*
 * Builds the log window from its layout and connects the two buttons. Clearing empties both the
 * file and the label, so the two agree without another read.
 */
#include "shell/LogLayer.h"

#include "shell/LogFile.h"
#include "ui/Window.h"

using namespace engine;

bool LogLayer::init() {
  if (!TouchGroup::init()) return false;
  Widget* page = addLayout(this, "LogUI.json")->child("Image_bg");
  // `setText` writes through this pointer, so it may be called only after `init` has succeeded.
  m_label = page->find<Label>("Label_log");
  page->find("close log")->onTap(this, &LogLayer::closeHandle);
  page->find("clear log")->onTap(this, &LogLayer::clearHandle);
  return true;
}

void LogLayer::clearHandle() {
  ClearLog();
  setText({});
}
