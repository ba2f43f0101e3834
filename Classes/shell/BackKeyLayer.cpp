/*
 * Handles the back key in two stages. The channel's SDK is asked first, and if it takes the press
 * nothing else happens. Otherwise the press shows a toast, or closes the client when the last
 * toast is recent enough.
 */
#include "shell/BackKeyLayer.h"

#include "data/Language.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Label.h"
#include "shell/SDKCenter.h"
#include "ui/Window.h"

using namespace engine;

namespace {

constexpr int kToastSeconds = 2;

}  // namespace

void BackKeyLayer::onEnter() {
  Layer::onEnter();
  setKeypadEnabled(true);
}

void BackKeyLayer::keyBackClicked() {
  if (OnCloseSDKClient()) return;
  const std::int64_t now = engine::clock::wallTime();
  // With a toast at second 100, a press at 101 exits, while one at 102 shows a new toast. The
  // initial 0 makes the first press a toast.
  if (now < m_lastToastTime + kToastSeconds) return OnCloseClient();
  m_lastToastTime = now;
  showToast();
}

void BackKeyLayer::keyMenuClicked() { engine::log("menu btn clicked!"); }

/// The toast is the message dialog without its buttons, so its text moves to the middle.
void BackKeyLayer::showToast() {
  Widget* toast = addLayout(this, "PublicUI_tishipub.json");
  const Widget* box = toast->child("ImageView_bg");
  for (const char* button : {"Button_sure", "Button_sure_0", "Button_cancel"}) box->child(button)->removeFromParent();
  Label* label = box->child<Label>("Label_tishi");
  label->setText(lang("click_again_to_exit"));
  // Subtracting the centre of the label's box brings that centre to the parent's origin, whatever
  // the length of the translated text.
  label->setPosition(label->getPosition() - label->boundingBox().center());
  toast->runAction(act::sequence({act::fadeOut(kToastSeconds), act::removeSelf()}));
}
