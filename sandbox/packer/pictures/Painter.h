#pragma once

#include "sandbox/packer/pictures/Bitmap.h"
#include "sandbox/packer/pictures/Layer.h"

namespace packer {

/// Paints the picture. Nothing, and a report, when it asks for an emoji that the font lacks.
std::optional<Bitmap> paintPicture(const Layer& picture, Problems& problems);

}  // namespace packer
