#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"

namespace engine {

/// Stretches a widget's picture, if there is one, over `place`; with margins, as a nine-slice.
void drawSurface(Renderer& renderer, const Picture& picture, Insets margins, Rect place, const DrawState& state);

}  // namespace engine
