/*
 * Setters that change the lines run `layOut`, which rebuilds them and the node's size; `draw` only
 * places the finished lines.
 */
#include "engine/ui/Label.h"

namespace engine {

Label* Label::create(std::string text, float fontSize) {
  Label* label = engine::create<Label>();
  label->setFontSize(fontSize);
  label->setText(std::move(text));
  return label;
}

void Label::setText(std::string text) {
  if (text == m_content.string) return;
  m_content.string = std::move(text);
  layOut();
}

void Label::setFontSize(float size) {
  m_content.style.fontSize = size;
  layOut();
}

void Label::setOutline(Color color, float width) {
  m_content.style.outlineColor = color;
  m_content.style.outline = width;
  layOut();
}

void Label::setTextHorizontalAlignment(TextAlignment alignment) {
  m_content.style.alignment = alignment;
  layOut();
}

void Label::setBox(Size box, bool wraps) {
  m_content.box = box;
  m_content.wraps = wraps;
  // The base's method is named outright, since the label's own override leads back here.
  Widget::setContentSize(box);
}

void Label::layOut() {
  const Size box = hasOwnSize() ? m_content.box : Size{};
  m_content.style.wrapWidth = m_content.wraps ? box.width : 0;
  m_content.lines = BoxedText(m_content.string, m_content.style, box);
  const Size text = getTextSize();
  Node::setContentSize({box.width > 0 ? box.width : text.width, box.height > 0 ? box.height : text.height});
}

void Label::draw(Renderer& renderer, const DrawState& state) {
  const Vec2 corner = alignedIn(localBounds(), getTextSize(), m_content.style.alignment, m_content.verticalAlignment);
  m_content.lines.text().draw(renderer, corner, state);
}

}  // namespace engine
