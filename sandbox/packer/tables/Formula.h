#pragma once

#include <string_view>

#include "sandbox/packer/tables/Value.h"

namespace packer {

/// The outcome of a text of a table source. A failed value without an error was computed from an earlier mistake.
struct Evaluation {
  Value value;
  std::string error;
};

/// A text that starts with '=' is a formula; in any other, each `{formula}` is replaced by its result.
/// Names are asked of `scope`, and '#' stands for `columnNumber`.
Evaluation evaluateText(std::string_view text, Lookup& scope, int columnNumber);

}  // namespace packer
