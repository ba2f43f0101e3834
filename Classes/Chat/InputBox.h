#pragma once

#include "Chat/ChatInputBoxTTF.h"
#include "engine/ui/Widget.h"

/// The chat's one-line entry field. A touch gives it the keyboard; the enter key or a touch elsewhere takes it away. It raises no
/// events: the screen reads it when it wants the text. Its parent owns it, and layouts may place it as "InputBox".
class InputBox : public engine::Widget {
public:
  static InputBox* create() { return engine::create<InputBox>(); }
  static Widget* createInstance() { return create(); }
  InputBox();

  const std::string& getStringValue() const { return m_renderer->getString(); }
  /// Keeps as many whole characters as fit in `getMaxLength` bytes. The player may type more than that.
  void setText(std::string_view text);
  void setFontSize(int size);
  void setFontName(std::string name);
  /// The window through which the text is seen. The box takes this size at the next change of its text or font.
  void setShowSize(engine::Size size) { m_renderer->setShowSize(size); }
  /// The area that takes touches, until the next change of the text or font through this class.
  void setInputTouchSize(engine::Size size) { Node::setContentSize(size); }

  // What a text field can be asked and told. The answers are fixed.
  bool isMaxLengthEnabled() const { return true; }
  int getMaxLength() const { return 100; }
  bool isPasswordEnabled() const { return false; }
  std::string getPlaceHolder() const { return {}; }
  void setMaxLengthEnabled(bool) {}
  void setMaxLength(int) { setText(getStringValue()); }
  void setPasswordEnabled(bool) {}
  void setPlaceHolder(std::string_view) { layOut(); }

  void setAnchorPoint(engine::Vec2 anchor);
  bool onTouchBegan(const engine::Touch& touch) override;
  void didNotSelectSelf() override { m_renderer->detachWithIME(); }

protected:
  void layOut() override;
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget& other) override;

private:
  ChatInputBoxTTF* m_renderer;
};
