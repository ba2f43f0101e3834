#pragma once

#include <string>
#include <string_view>

#include "data/TextFormat.h"

/// The player-facing text of a key, as it stands in "language.xml". A missing key is reported and reads as empty.
std::string lang(std::string_view key);

/// The text of a key with its places filled. One that does not fit the arguments is reported and shown as it stands.
std::string formatLanguage(std::string_view key, FormatArgs args);

/// `lang("chip_name", pet.name)`.
template <class... Args>
std::string lang(std::string_view key, const Args&... args) {
  return formatLanguage(key, {FormatArg(args)...});
}
