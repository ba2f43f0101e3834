/*
 * Checks text by its bytes: length first, then encoding, then control characters.
 */
#include "sandbox/server/game/Names.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

#include "data/GlobalUserInfo.h"

namespace sandbox {

bool isSoundText(const std::string& text, std::size_t mostBytes) {
  // Unsigned, because the bytes of multi-byte characters could otherwise be negative and pass for
  // control characters.
  const auto isControl = [](unsigned char byte) { return byte < ' '; };
  return !text.empty() && text.size() <= mostBytes && utf8::is_valid(text.begin(), text.end()) &&
         std::ranges::none_of(text, isControl);
}

bool isSoundName(const std::string& name) { return isSoundText(name, LEN_NICKNAME - 1); }

}  // namespace sandbox
