/*
 * Keeps the typed text and its laid-out picture in step. A change of text, size, wrap width or
 * cursor goes through `updateTexture`, which builds `m_line` anew; `draw` then only shifts and
 * clips that line. The keyboard enters through `insertText` and `deleteBackward`, and both end in
 * `setString`.
 */
#include "Chat/ChatInputBoxTTF.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Renderer.h"
#include "engine/ui/Utf8.h"

using namespace engine;

namespace {

constexpr float kBlinkSeconds = 1;

}  // namespace

ChatInputBoxTTF::ChatInputBoxTTF(std::string text, std::string fontName, float fontSize)
    : m_string(std::move(text)),
      m_fontName(std::move(fontName)),
      m_style{.fontSize = fontSize, .alignment = TextAlignment::Center} {
  updateTexture();
  schedule(&Node::update, kBlinkSeconds);
}

void ChatInputBoxTTF::setString(std::string text) {
  if (text == m_string) return;
  m_string = std::move(text);
  updateTexture();
}

void ChatInputBoxTTF::setFontSize(float size) {
  m_style.fontSize = size;
  updateTexture();
}

void ChatInputBoxTTF::setWrapWidth(float width) {
  if (std::exchange(m_style.wrapWidth, width) != width) updateTexture();
}

// Types what stands before the first newline and drops the rest; the newline itself closes the
// keyboard. "ab\ncd" adds "ab" and detaches. The limit counts UTF-8 bytes, not characters.
void ChatInputBoxTTF::insertText(std::string_view text) {
  const std::size_t newline = text.find('\n');
  if (const std::string_view typed = text.substr(0, newline); !typed.empty()) {
    if (m_string.size() + typed.size() > kMaxTypedBytes) return;
    setString(m_string + std::string(typed));
  }
  if (newline != std::string_view::npos) detachWithIME();
}

void ChatInputBoxTTF::deleteBackward() {
  // Searches backwards for the byte that starts the last character, so a character of three bytes
  // goes as a whole. `base()` points one past that byte, hence the `std::prev`. An empty string
  // stays empty.
  const auto lastCharacter = std::find_if(m_string.rbegin(), m_string.rend(), characters::startsOne);
  setString(lastCharacter == m_string.rend() ? std::string() : std::string(m_string.begin(), std::prev(lastCharacter.base())));
}

void ChatInputBoxTTF::update(float) {
  m_showsCursor = !m_showsCursor;
  updateTexture();
}

void ChatInputBoxTTF::onExit() {
  detachWithIME();
  Node::onExit();
}

void ChatInputBoxTTF::updateTexture() { m_line = Text(m_string + (m_showsCursor ? '|' : ' '), m_style); }

void ChatInputBoxTTF::draw(Renderer& renderer, const DrawState& state) {
  const float showWidth = getContentSize().width;
  const float scrolledOut = std::trunc(std::max(m_line.size().width - showWidth, 0.0f));
  renderer.pushClip(state.transform.apply(Rect{{}, {showWidth, m_line.size().height}}));
  m_line.draw(renderer, {-scrolledOut, 0}, state);
  renderer.popClip();
}
