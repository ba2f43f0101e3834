#pragma once

#include <cstddef>
#include <string>

/// What a role may be called. Whether a name is free is the world's to say.
namespace sandbox {

/// Text that fits in `mostBytes`, is valid UTF-8 and holds no control character.
bool isSoundText(const std::string& text, std::size_t mostBytes);
/// A name that the profile can hold whole: from 1 to 31 bytes of sound text.
bool isSoundName(const std::string& name);

}  // namespace sandbox
