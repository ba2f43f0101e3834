#pragma once

#include "engine/scene/Keyboard.h"
#include "engine/ui/BoxedText.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class TextFieldEvent { Attached, Detached, Inserted, Deleted };

/// A widget to type into, in the colour of its tint. A touch gives it the keyboard; the enter key or a touch elsewhere takes
/// it away. A text too long for it shows its end. Its parent owns it.
class TextField : public Widget, public TextInputTarget {
public:
  using Listener = std::function<void(TextField* sender, TextFieldEvent event)>;

  static TextField* create() { return engine::create<TextField>(); }
  TextField();

  const std::string& getStringValue() const { return m_content.string; }
  /// In characters, not bytes.
  int getCharCount() const;
  /// Tells no listener.
  void setText(std::string_view text);
  void setPlaceHolder(std::string text);
  /// In characters; 0 is no limit. What goes beyond it is dropped.
  void setMaxLength(int length);
  void setPasswordEnabled(bool hides);
  void setFontSize(float size);
  void setWrapping(bool wraps);
  void setAlignment(TextAlignment horizontal, VerticalAlignment vertical);
  /// Whether the caret is drawn now. It blinks while the field has the keyboard, and is lit as the keyboard comes and after
  /// each key, so that a player who is typing always sees where the letters go.
  bool showsCaret() const;

  /// There is one such listener, beside the touch listener. A target is held weakly.
  void addEventListener(Listener listener) { m_listener = std::move(listener); }
  template <class T, class Handler>
  void addEventListener(T* target, Handler handler) {
    addEventListener(weakCallback(target, handler));
  }

  void insertText(std::string_view text) override;
  void deleteBackward() override;
  bool onTouchBegan(const Touch& touch) override;
  void didNotSelectSelf() override { detachWithIME(); }
  /// Gives up the keyboard without telling the listener: closing a window does not submit it.
  void onExit() override;

protected:
  void didAttachWithIME() override;
  void didDetachWithIME() override { notify(m_listener, this, TextFieldEvent::Detached); }
  void draw(Renderer& renderer, const DrawState& state) override;
  void layOut() override;
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget& other) override { m_content = static_cast<const TextField&>(other).m_content; }

private:
  struct Content {
    std::string string;
    std::string placeHolder;
    TextStyle style;
    TextAlignment alignment = TextAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Center;
    int maxLength = 0;
    bool isPassword = false;
    bool wraps = false;
    Text plain, withCaret;
    BoxedText hint;
  };

  Listener m_listener;
  Content m_content;
  double m_caretSince = 0;  ///< When the caret was last lit anew: its blinking counts from there.
};

}  // namespace engine
