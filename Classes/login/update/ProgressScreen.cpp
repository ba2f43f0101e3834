/*
 * Loads the layout in init and later finds its bar and label by name, so the show methods need an
 * init that succeeded.
 */
#include "login/update/ProgressScreen.h"

#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "ui/Window.h"

bool ProgressScreen::init() {
  if (!TouchGroup::init()) return false;
  engine::Widget* root = addLayout(this, "UpdateLayer_UI_1/UpdateLayer_UI_1.json");
  // This canvas is narrower than the usual one.
  root->setPosition(visibleSize().center() - root->getSize().center());
  root->setTag(kTag);
  return true;
}

void ProgressScreen::showProgress(int percent, std::string text) {
  find<engine::LoadingBar>("LoadingBarUpdate")->setPercent(percent);
  showText(std::move(text));
}

// Changes the line alone; the bar keeps its last value.
void ProgressScreen::showText(std::string text) { find<engine::Label>("Labelupdate")->setText(std::move(text)); }
