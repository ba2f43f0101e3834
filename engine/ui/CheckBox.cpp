/*
 * Flips its state on each tap and draws the mark between the face and the title.
 */
#include "engine/ui/CheckBox.h"

#include "engine/ui/Surface.h"

namespace engine {

void CheckBox::onTapped() {
  m_selected = !m_selected;
  // The state changes first, so a listener that asks for it gets the new one.
  notify(m_listener, this, m_selected ? CheckBoxEvent::Selected : CheckBoxEvent::Unselected);
}

void CheckBox::draw(Renderer& renderer, const DrawState& state) {
  drawFace(renderer, state);
  if (m_selected) {
    // Without a size of its own the mark keeps its picture's size, centred: 40 wide in bounds of
    // 100, it starts at 30.
    const Rect place = hasOwnSize() ? localBounds() : Rect{localBounds().center() - m_mark.size().center(), m_mark.size()};
    drawSurface(renderer, m_mark, capInsets(), place, state);
  }
  drawTitle(renderer, state, m_selected ? m_selectedTitleColor : std::nullopt);
}

void CheckBox::copySpecialProperties(const Widget& other) {
  Button::copySpecialProperties(other);
  const auto& box = static_cast<const CheckBox&>(other);
  m_mark = box.m_mark;
  m_selectedTitleColor = box.m_selectedTitleColor;
  m_selected = box.m_selected;
}

}  // namespace engine
