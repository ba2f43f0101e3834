#pragma once

#include <string>

#include "sandbox/packer/pictures/Bitmap.h"

namespace packer {

/// Compressed for speed, not for size.
std::string encodePng(const Bitmap& bitmap);

/// Whatever is transparent turns black.
std::string encodeJpeg(const Bitmap& bitmap);

}  // namespace packer
