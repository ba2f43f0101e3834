/*
 * Paints the panel's colour, then its picture over it, so the colour shows through where the
 * picture is transparent.
 */
#include "engine/ui/Panel.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Renderer.h"
#include "engine/ui/Surface.h"

namespace engine {

void Panel::setBackGroundColor(Color color) {
  m_look.fill = color;
  m_look.isFilled = true;
}

void Panel::setBackGroundColorOpacity(int opacity) {
  // Clamped before narrowing, so 300 gives 255 instead of wrapping to 44.
  m_look.fill.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, UINT8_MAX));
}

void Panel::draw(Renderer& renderer, const DrawState& state) {
  if (m_look.isFilled && m_look.isBackdrop) {
    // The identity transform replaces the panel's own, while tint and grey still apply.
    renderer.fillRect({{}, director().getWinSize()}, m_look.fill, {Transform{}, state.color, state.grey});
  } else if (m_look.isFilled) {
    renderer.fillRect(localBounds(), m_look.fill, state);
  }
  drawSurface(renderer, m_look.picture, m_look.margins, localBounds(), state);
}

}  // namespace engine
