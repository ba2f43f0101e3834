#pragma once

#include <initializer_list>
#include <utility>

#include "sandbox/packer/core/Json.h"

namespace packer {

/// The option that the value names. Without a value it is the first; an unknown name is reported with the known ones.
template <typename T>
T choose(const Json* value, std::initializer_list<std::pair<std::string_view, T>> options, Problems& problems) {
  if (!value) return options.begin()->second;
  std::string known;
  for (const auto& [name, option] : options) {
    if (value->text() == name) return option;
    known += (known.empty() ? "" : ", ") + std::string(name);
  }
  problems.report(value->place(), value->dump() + " is none of " + known);
  return options.begin()->second;
}

}  // namespace packer
