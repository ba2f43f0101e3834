/*
 * Keeps the typed string together with the texts laid out from it. Changes to the string, font
 * size, wrapping, password mode or hint end in layOut, which rebuilds the plain, caret and hint
 * texts, so draw only has to choose one and place it. Typing and deleting pass through setText,
 * which applies the length limit, before they tell the listener.
 */
#include "engine/ui/TextField.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/scene/Renderer.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr Color kHintFade{255, 255, 255, 115};
constexpr double kBlinkSeconds = 1;

// Lit in the first half of each period: at 0.3 s it shows, at 0.7 s it does not, at 1.2 s it shows
// again.
bool caretIsLit(double since) { return std::fmod(clock::now() - since, kBlinkSeconds) < kBlinkSeconds / 2; }

}  // namespace

TextField::TextField() { setTouchEnabled(true); }

int TextField::getCharCount() const { return static_cast<int>(characters::count(m_content.string)); }

void TextField::setText(std::string_view text) {
  // The new string is complete before it is assigned, which matters because the text may be a view
  // into the old one, as when called from setMaxLength or deleteBackward.
  m_content.string = std::string(m_content.maxLength > 0 ? characters::first(text, m_content.maxLength) : text);
  layOut();
}

void TextField::setPlaceHolder(std::string text) {
  m_content.placeHolder = std::move(text);
  layOut();
}

void TextField::setMaxLength(int length) {
  m_content.maxLength = length;
  setText(m_content.string);
}

void TextField::setPasswordEnabled(bool hides) {
  m_content.isPassword = hides;
  layOut();
}

void TextField::setFontSize(float size) {
  m_content.style.fontSize = size;
  layOut();
}

void TextField::setWrapping(bool wraps) {
  m_content.wraps = wraps;
  layOut();
}

void TextField::setAlignment(TextAlignment horizontal, VerticalAlignment vertical) {
  // Alignment is read only while drawing, so no new layout is needed.
  m_content.alignment = horizontal;
  m_content.verticalAlignment = vertical;
}

bool TextField::showsCaret() const { return isAttachedWithIME() && caretIsLit(m_caretSince); }

void TextField::didAttachWithIME() {
  m_caretSince = clock::now();
  notify(m_listener, this, TextFieldEvent::Attached);
}

void TextField::insertText(std::string_view text) {
  // Keeps the field alive if the listener removes it, as detachWithIME still has to run on it.
  const RefPtr<TextField> alive = this;
  const size_t newline = text.find('\n');
  const size_t bytesBefore = m_content.string.size();
  // Only what precedes the first newline is inserted: "ab", newline, "cd" adds "ab" and then gives
  // up the keyboard.
  setText(m_content.string + std::string(text.substr(0, newline)));
  m_caretSince = clock::now();
  // At the length limit the string stays as it was, and no event is sent.
  if (m_content.string.size() != bytesBefore) notify(m_listener, this, TextFieldEvent::Inserted);
  if (newline != std::string_view::npos) detachWithIME();
}

void TextField::deleteBackward() {
  if (getCharCount() == 0) return;
  setText(characters::first(m_content.string, getCharCount() - 1));
  m_caretSince = clock::now();
  notify(m_listener, this, TextFieldEvent::Deleted);
}

bool TextField::onTouchBegan(const Touch& touch) {
  const bool claimed = Widget::onTouchBegan(touch);
  // The touch listener has run by now and may have taken the field out of the scene, in which case
  // it must not claim the keyboard.
  if (isRunning() && !isAttachedWithIME()) attachWithIME();
  return claimed;
}

void TextField::onExit() {
  // Set aside so that detaching reports nothing, then put back for when the field enters a scene
  // again.
  Listener listener = std::exchange(m_listener, nullptr);
  detachWithIME();
  m_listener = std::move(listener);
  Widget::onExit();
}

void TextField::layOut() {
  const Size box = hasOwnSize() ? getSize() : Size{};
  m_content.style.wrapWidth = m_content.wraps ? box.width : 0;
  std::string shown = m_content.isPassword ? "" : m_content.string;
  for (int count = m_content.isPassword ? getCharCount() : 0; count > 0; --count) shown += "•";
  m_content.plain = Text(shown, m_content.style);
  m_content.withCaret = Text(shown + '|', m_content.style);
  m_content.hint = BoxedText(m_content.placeHolder, m_content.style, box);
  // Measured with the caret, so the field does not change size as the caret blinks.
  adaptTo(shown.empty() && !m_content.placeHolder.empty() ? m_content.hint.text().size() : m_content.withCaret.size());
}

void TextField::draw(Renderer& renderer, const DrawState& state) {
  const Rect box = localBounds();
  if (m_content.string.empty() && !isAttachedWithIME()) {
    const Text& hint = m_content.hint.text();
    const Vec2 corner = alignedIn(box, hint.size(), m_content.alignment, m_content.verticalAlignment);
    return hint.draw(renderer, corner, {state.transform, state.color * kHintFade, state.grey});
  }

  // Placed as if the caret were always there, so that its blinking does not shake the text.
  const Size size = m_content.withCaret.size();
  // A text that overflows is aligned to its end, right or bottom, so the latest letters stay in
  // view and the clip cuts off the beginning.
  const bool isTooHigh = m_content.wraps && size.height > box.size.height;
  Vec2 corner = alignedIn(box, size, size.width > box.size.width ? TextAlignment::Right : m_content.alignment,
                          isTooHigh ? VerticalAlignment::Bottom : m_content.verticalAlignment);
  const Text& text = showsCaret() ? m_content.withCaret : m_content.plain;
  // The caret may wrap onto a line of its own. If that makes 40 out of 20, the plain text is
  // raised by 20 so that its top stays put.
  corner.y += size.height - text.size().height;
  renderer.pushClip(state.transform.apply(box));
  text.draw(renderer, corner, state);
  renderer.popClip();
}

}  // namespace engine
