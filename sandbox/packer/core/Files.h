#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace packer {

std::optional<std::string> readFile(const std::string& path);

/// Creates the folders on the way and replaces the file in one step, so that a running game never reads half of it.
bool writeFile(const std::string& path, std::string_view bytes);

}  // namespace packer
