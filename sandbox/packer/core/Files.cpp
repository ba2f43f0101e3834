/*
 * Reads and writes whole files as raw bytes and reports failure through the return value.
 */
#include "sandbox/packer/core/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace packer {

std::optional<std::string> readFile(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool writeFile(const std::string& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  const std::string unfinished = path + ".tmp";
  std::ofstream file(unfinished, std::ios::binary);
  file << bytes;
  file.close();
  // Catches a failure to open, to write or to flush in `close`, so a partly written file never
  // takes the place of the old one.
  if (!file) return false;
  std::filesystem::rename(unfinished, path, error);
  return !error;
}

}  // namespace packer
