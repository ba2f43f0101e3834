/*
 * Makes a uniquely named folder in the system's temporary directory, writes files into it, and
 * deletes the whole tree when destroyed.
 */
#include "tests/harness/TemporaryFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

TemporaryFolder::TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "tessan-XXXXXX") {
  // mkdtemp replaces the six X in place and needs them at the end, so the slash is added
  // afterwards.
  if (!::mkdtemp(m_path.data())) {
    std::perror(m_path.c_str());
    std::abort();
  }
  m_path += '/';
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::string TemporaryFolder::write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = m_path + std::string(name);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}
