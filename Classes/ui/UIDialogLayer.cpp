/*
 * Shows a message box and hands the player's answer to a callback. initDialog stores the settings,
 * fills the layout that init has bound, and only then adds the layer to the scene and pops in its
 * box. A press stores the button's tag in m_result and starts the shrink; when that ends,
 * handClose removes the layer and passes the tag on. The question helpers wrap a callback that
 * reacts to the confirm tag alone.
 */
#include "ui/UIDialogLayer.h"

#include "engine/ui/Label.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

using namespace engine;

UIDialogLayer* UIDialogLayer::initDialog(Ref* target, Callback callback, std::string title, std::string message, MB_TYPE type) {
  UIDialogLayer* dialog = create();
  dialog->setTarget(target);
  dialog->setCallBack(std::move(callback));
  dialog->setTitle(std::move(title));
  dialog->setMessage(std::move(message));
  dialog->setDialogType(type);
  dialog->updateContent();
  addWindow(dialog, TAG_MESSAGE_DIALOG);
  popIn(dialog->m_background);
  return dialog;
}

bool UIDialogLayer::init() {
  // At -1 it is served ahead of windows that keep the engine's 0, but after those at
  // kModalPriority.
  setTouchPriority(kDialogPriority);
  m_background = addLayout(this, "PublicUI_tishipub.json")->child("ImageView_bg");

  const auto bind = [this](const char* name, DialogAnswer answer) {
    Widget* button = m_background->child(name);
    button->setTag(answer);
    button->addTouchEventListener(this, &UIDialogLayer::dialogAction);
  };
  // Both confirm buttons carry the same tag, since updateContent enables just one of them: the
  // lone button, or the one beside cancel.
  bind("Button_sure", kDialogConfirm);
  bind("Button_sure_0", kDialogConfirm);
  bind("Button_cancel", kDialogCancel);
  return true;
}

void UIDialogLayer::updateContent() {
  m_background->child<Label>("Label_tishi")->setText(m_message);
  m_background->child("Button_sure_0")->setEnabled(m_type == MB_ONE_BUTTON);
  m_background->child("Button_sure")->setEnabled(m_type != MB_ONE_BUTTON);
  m_background->child("Button_cancel")->setEnabled(m_type != MB_ONE_BUTTON);
}

/// Every event counts, so the dialog starts to close on the press.
void UIDialogLayer::dialogAction(Widget* sender, TouchEvent) {
  m_result = sender->getTag();
  close();
}

void UIDialogLayer::close() { popOut(m_background, weakCallback(this, &UIDialogLayer::handClose)); }

void UIDialogLayer::handClose() {
  // This also stops the closes that later events of the same touch have started.
  removeFromParent();
  // The strong reference keeps the target alive while the callback runs. With a null target
  // nothing is called.
  if (const RefPtr<Ref> target = m_target.get(); target && m_callback) m_callback(m_result);
}

UIDialogLayer* showMessageText(std::string text) {
  return UIDialogLayer::initDialog(nullptr, nullptr, lang("title"), std::move(text), MB_ONE_BUTTON);
}

namespace {

UIDialogLayer* ask(Ref* target, std::string title, std::string text, std::function<void()> confirmed) {
  const auto answered = [confirmed = std::move(confirmed)](int answer) {
    if (answer == kDialogConfirm) confirmed();
  };
  return UIDialogLayer::initDialog(target, answered, std::move(title), std::move(text), MB_TWO_BUTTONS);
}

}  // namespace

UIDialogLayer* askToConfirm(Ref* target, std::string text, std::function<void()> confirmed) {
  return ask(target, lang("title"), std::move(text), std::move(confirmed));
}

UIDialogLayer* askToConfirmUntitled(Ref* target, std::string text, std::function<void()> confirmed) {
  return ask(target, "", std::move(text), std::move(confirmed));
}
