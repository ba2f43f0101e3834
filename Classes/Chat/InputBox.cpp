/*
 * Wraps a ChatInputBoxTTF, which holds the text and the font, as a widget that layouts can create
 * by name. The setters for text and font change the renderer and then call layOut, which brings
 * size, anchor, wrap width and scale back in line with it.
 */
#include "Chat/InputBox.h"

#include "data/TextFormat.h"
#include "engine/ui/LayoutReader.h"

using namespace engine;

namespace {

constexpr float kFontSize = 20;

[[maybe_unused]] const bool kKnownToLayouts = (registerWidgetClass("InputBox", &InputBox::createInstance), true);

}  // namespace

InputBox::InputBox() : m_renderer(ChatInputBoxTTF::create("", "Thonburi", kFontSize)) {
  addChild(m_renderer, -1);
  setAnchorPoint({0.5f, 0.5f});
  setCascadeColor(true);
  setTouchEnabled(true);
}

// With the limit of 100 bytes, 34 characters of three bytes each would take 102, so 33 are kept.
void InputBox::setText(std::string_view text) {
  m_renderer->setString(std::string(cutUtf8(text, getMaxLength())));
  layOut();
}

void InputBox::setFontSize(int size) {
  m_renderer->setFontSize(static_cast<float>(size));
  layOut();
}

void InputBox::setFontName(std::string name) {
  m_renderer->setFontName(std::move(name));
  layOut();
}

void InputBox::setAnchorPoint(Vec2 anchor) {
  Widget::setAnchorPoint(anchor);
  m_renderer->setAnchorPoint(anchor);
}

bool InputBox::onTouchBegan(const Touch& touch) {
  const bool claimed = Widget::onTouchBegan(touch);
  // The keyboard is asked for whether or not the widget claimed the touch.
  if (isRunning()) m_renderer->attachWithIME();
  return claimed;
}

/// The box takes the size of its window, unless it was given one: then the window is stretched to that.
void InputBox::layOut() {
  const Size window = m_renderer->getContentSize();
  adaptTo(window);
  // A window without width or height would make the scales below divide by zero, so it keeps scale
  // 1. A window 200 wide in a box 300 wide is scaled by 1.5.
  const bool stretches = hasOwnSize() && window.width > 0 && window.height > 0;
  m_renderer->setAnchorPoint(getAnchorPoint());
  m_renderer->setWrapWidth(hasOwnSize() ? getSize().width : 0);
  m_renderer->setScaleX(stretches ? getSize().width / window.width : 1);
  m_renderer->setScaleY(stretches ? getSize().height / window.height : 1);
}

void InputBox::copySpecialProperties(const Widget& other) {
  const ChatInputBoxTTF& original = *static_cast<const InputBox&>(other).m_renderer;
  setText(original.getString());
  setFontSize(static_cast<int>(original.getFontSize()));
  setFontName(original.getFontName());
}
