#pragma once

#include "data/ChatRules.h"
#include "engine/scene/Keyboard.h"
#include "engine/scene/Text.h"

/// One line of typed text with a blinking cursor, seen through a window that keeps its end in view. An `InputBox` owns it.
class ChatInputBoxTTF : public engine::Node, public engine::TextInputTarget {
public:
  /// An insertion that would pass this is refused as a whole.
  static constexpr std::size_t kMaxTypedBytes = kMostChatBytes;

  static ChatInputBoxTTF* create(std::string text, std::string fontName, float fontSize) {
    return engine::create<ChatInputBoxTTF>(std::move(text), std::move(fontName), fontSize);
  }
  ChatInputBoxTTF(std::string text, std::string fontName, float fontSize);

  const std::string& getString() const { return m_string; }
  void setString(std::string text);
  /// The window. Nothing shows until it is set.
  void setShowSize(engine::Size size) { setContentSize(size); }
  float getFontSize() const { return m_style.fontSize; }
  void setFontSize(float size);
  /// Only kept: the package has one typeface.
  const std::string& getFontName() const { return m_fontName; }
  void setFontName(std::string name) { m_fontName = std::move(name); }
  /// With 0 the line does not wrap.
  void setWrapWidth(float width);

  void insertText(std::string_view text) override;
  void deleteBackward() override;

  /// Blinks the cursor, once a second.
  void update(float seconds) override;
  void onExit() override;

protected:
  void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
  void updateTexture();

  std::string m_string;
  std::string m_fontName;
  engine::TextStyle m_style;
  engine::Text m_line;
  bool m_showsCursor = false;
};
