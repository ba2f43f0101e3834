#pragma once

#include <cairo.h>

#include "sandbox/packer/pictures/Layer.h"

namespace packer {

/// Makes the shape the current path, in a box at the origin and `margin` pixels inside its edges.
void traceShape(cairo_t* context, const Shape& shape, Vector box, double margin);

}  // namespace packer
