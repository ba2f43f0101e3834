/*
 * Creates an empty or prefilled file, lets other processes use it by its path, and removes it on
 * destruction.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

/// A temporary file that is gone when the test is.
class ScratchFile {
public:
  explicit ScratchFile(const std::string& contents = "") {
    // mkstemp replaces the X's inside m_path itself, so the path is final from here on.
    close(mkstemp(m_path.data()));
    std::ofstream(m_path) << contents;
  }
  ScratchFile(const ScratchFile&) = delete;
  ~ScratchFile() { std::remove(m_path.c_str()); }

  const std::string& path() const { return m_path; }
  std::string contents() const { return (std::ostringstream() << std::ifstream(m_path).rdbuf()).str(); }

private:
  std::string m_path = testing::TempDir() + "tessan-battle-XXXXXX";
};
