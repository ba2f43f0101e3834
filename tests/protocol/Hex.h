#pragma once

#include <sstream>
#include <string>

/// The bytes that a text such as "08 91 4E" spells.
inline std::string bytesOf(const std::string& hex) {
  std::istringstream text(hex);
  std::string bytes;
  for (int byte = 0; text >> std::hex >> byte;) bytes.push_back(static_cast<char>(byte));
  return bytes;
}
