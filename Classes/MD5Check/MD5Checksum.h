#pragma once

#include <string>
#include <string_view>

/// MD5 digests as 32 lowercase hexadecimal digits. They tell files apart for support; they prove nothing.
class CMD5Checksum {
public:
  /// Empty when the file cannot be read.
  static std::string GetMD5(const std::string& path);
  static std::string GetMD5OfString(std::string_view text);
};
