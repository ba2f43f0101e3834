/*
 * Draws a picture plainly when it has no margins or already fits, as a nine-slice, and nothing
 * when picture or place is empty.
 */
#include "engine/ui/Surface.h"

#include "engine/scene/Renderer.h"

namespace engine {

void drawSurface(Renderer& renderer, const Picture& picture, Insets margins, Rect place, const DrawState& state) {
  if (!picture || place.isEmpty()) return;
  if (margins == Insets{} || place.size == picture.size()) return renderer.drawPicture(picture, place, state);
  renderer.drawNineSlice(picture, margins, place, state);
}

}  // namespace engine
