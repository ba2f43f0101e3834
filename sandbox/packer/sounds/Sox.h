#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace packer {

/// Runs the program sox, without a shell, with the words of `arguments`. It reads `input` and its output is returned;
/// nothing when it is not installed or fails.
std::optional<std::string> runSox(const std::string& arguments, std::string_view input = {});

}  // namespace packer
