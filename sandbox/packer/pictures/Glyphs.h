#pragma once

#include "sandbox/packer/pictures/Bitmap.h"
#include "sandbox/packer/pictures/Layer.h"

namespace packer {

/// The emoji at its font's own size, without margins. Nothing when the font lacks it.
std::optional<Bitmap> drawEmoji(const std::string& emoji);

/// Makes the outlines of the text the current path: centred in a box at the origin, and shrunk if it is wider than that.
void traceText(cairo_t* context, const Text& text, Vector box);

}  // namespace packer
