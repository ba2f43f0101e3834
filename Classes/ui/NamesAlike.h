#pragma once

#include <span>

namespace engine {
class Label;
}

/// Gives labels that stand side by side, such as the names of a row of cells, one font size: the largest at which the
/// longest of them fits `width`, and never larger than the smallest that they have. A name that shrank on its own would
/// leave the row in as many sizes as it has long names.
void sizeNamesAlike(std::span<engine::Label* const> names, float width);
