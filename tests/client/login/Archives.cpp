/*
 * Builds small zip archives in memory and reads a folder back into a map, so that a test can
 * compare what was packed with what was unpacked. Sizes and offsets are written byte by byte,
 * independent of the machine's byte order.
 */
#include "tests/client/login/Archives.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Files.h"

namespace {

// The cast keeps the lowest byte and the shift brings down the next: 300 in two bytes gives 0x2C,
// 0x01. Bits beyond the given width are dropped.
std::string littleEndian(std::size_t value, int bytes) {
  std::string text;
  for (; bytes > 0; --bytes, value >>= 8) text += static_cast<char>(value);
  return text;
}

std::string two(std::size_t value) { return littleEndian(value, 2); }
std::string four(std::size_t value) { return littleEndian(value, 4); }
std::string zeros(std::size_t count) { return std::string(count, '\0'); }

}  // namespace

std::string zipOf(const ArchiveEntries& entries, const ClaimedSizes& claims) {
  constexpr int kFormatVersion = 20;
  std::string files, directory;
  for (const auto& [name, bytes] : entries) {
    const auto claim = claims.find(name);
    const std::size_t size = claim == claims.end() ? bytes.size() : claim->second;
    // For six bytes that claim four, the checksum covers the first four; a claim of ten is cut to
    // the six that exist.
    const uLong checksum = crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), std::min(size, bytes.size()));
    const std::string header =
        two(kFormatVersion) + zeros(8) + four(checksum) + four(bytes.size()) + four(size) + two(name.size()) + two(0);
    // The directory entry needs the offset at which its file begins, so it is written before files
    // grows.
    directory += "PK\1\2" + two(kFormatVersion) + header + zeros(10) + four(files.size()) + name;
    files += "PK\3\4" + header + name + bytes;
  }
  return files + directory + "PK\5\6" + zeros(4) + two(entries.size()) + two(entries.size()) + four(directory.size()) +
         four(files.size()) + two(0);
}

std::map<std::string, std::string> contentsOf(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // Links are tested first, because is_directory() follows them and would report a link to a
    // folder as a folder.
    contents[entry.path().lexically_relative(folder)] = entry.is_symlink()     ? "<link>"
                                                        : entry.is_directory() ? "<folder>"
                                                                               : *engine::files::read(entry.path().string());
  }
  return contents;
}
