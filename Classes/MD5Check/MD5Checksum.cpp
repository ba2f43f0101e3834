/*
 * Hashes a file or a text with the library's MD5 functions, which write the digits into a local
 * buffer that is returned as a string.
 */
#include "MD5Check/MD5Checksum.h"

#include <md5.h>

std::string CMD5Checksum::GetMD5(const std::string& path) {
  char digest[MD5_DIGEST_STRING_LENGTH];
  return MD5File(path.c_str(), digest) ? digest : "";
}

std::string CMD5Checksum::GetMD5OfString(std::string_view text) {
  char digest[MD5_DIGEST_STRING_LENGTH];
  return MD5Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest);
}
