#pragma once

#include <functional>
#include <string>

#include "data/Language.h"
#include "engine/ui/TouchGroup.h"

/// Any value but the first gives two buttons.
enum MB_TYPE : int { MB_ONE_BUTTON, MB_TWO_BUTTONS };

/// What a dialog's callback is given: the tag of the button that was pressed.
enum DialogAnswer : int { kDialogCancel, kDialogConfirm };

/// The one message dialog: a text, and a confirm button with or without a cancel button. The scene owns it, and it closes
/// itself.
class UIDialogLayer : public engine::TouchGroup {
public:
  using Callback = std::function<void(int answer)>;

  /// Opens a new dialog. The callback is made once, after the dialog has left the scene, and only if `target` still lives.
  static UIDialogLayer* initDialog(engine::Ref* target, Callback callback, std::string title, std::string message, MB_TYPE type);
  template <class T, class Base>
  static UIDialogLayer* initDialog(T* target, void (Base::*method)(int), std::string title, std::string message, MB_TYPE type) {
    return initDialog(target, engine::weakCallback(target, method), std::move(title), std::move(message), type);
  }

  static UIDialogLayer* create() { return engine::create<UIDialogLayer>(); }
  bool init() override;

  engine::Ref* getTarget() const { return m_target; }
  void setTarget(engine::Ref* target) { m_target = target; }
  const Callback& getCallBack() const { return m_callback; }
  void setCallBack(Callback callback) { m_callback = std::move(callback); }
  /// The layout has no place for the title.
  const std::string& getTitle() const { return m_title; }
  void setTitle(std::string title) { m_title = std::move(title); }
  const std::string& getMessage() const { return m_message; }
  void setMessage(std::string message) { m_message = std::move(message); }
  MB_TYPE getDialogType() const { return m_type; }
  void setDialogType(MB_TYPE type) { m_type = type; }

  /// Shows the message and the buttons that were set.
  void updateContent();
  void close();

private:
  void dialogAction(engine::Widget* sender, engine::TouchEvent);
  void handClose();

  engine::WeakPtr<engine::Ref> m_target;
  Callback m_callback;
  std::string m_title;
  std::string m_message;
  MB_TYPE m_type = MB_ONE_BUTTON;
  engine::Widget* m_background = nullptr;
  int m_result = kDialogCancel;
};

/// Shows a text with one button, under the usual title.
UIDialogLayer* showMessageText(std::string text);

/// The same for a language text: `showMessage("lv_not_enough", 12)`.
template <class... Args>
UIDialogLayer* showMessage(std::string_view key, const Args&... args) {
  return showMessageText(lang(key, args...));
}

/// The yes/no question: asks with two buttons under the usual title, and calls `confirmed` if the player says yes while
/// `target` lives.
UIDialogLayer* askToConfirm(engine::Ref* target, std::string text, std::function<void()> confirmed);
/// The same question with no title above it.
UIDialogLayer* askToConfirmUntitled(engine::Ref* target, std::string text, std::function<void()> confirmed);
