/*
 * Draws the left part of a picture in proportion to a percentage that is kept within range.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/ui/Surface.h"

namespace engine {

LoadingBar* LoadingBar::create(std::string_view path) {
  LoadingBar* bar = engine::create<LoadingBar>();
  bar->loadTexture(path);
  return bar;
}

// Comparing NaN with 0 is false, so it ends as 0 like negative values; 250 becomes 100.
void LoadingBar::setPercent(float percent) { m_percent = percent > 0 ? std::min(percent, kFull) : 0; }

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
  const float fraction = m_percent / kFull;
  Rect place = localBounds();
  place.size.width *= fraction;
  // A nine-slice keeps both of its ends; a plain picture is uncovered.
  const Size whole = picture().size();
  // At 25 percent a plain picture 200 wide shows its left 50 over a quarter of the bounds, so it
  // isn't squeezed.
  const Picture shown = capInsets() == Insets{} ? picture().part({{}, {whole.width * fraction, whole.height}}) : picture();
  drawSurface(renderer, shown, capInsets(), place, state);
}

void LoadingBar::copySpecialProperties(const Widget& other) {
  ImageView::copySpecialProperties(other);
  m_percent = static_cast<const LoadingBar&>(other).m_percent;
}

}  // namespace engine
