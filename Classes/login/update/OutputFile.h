#pragma once

#include <string>
#include <string_view>

/// A new file that only its owner can read, and that knows whether all of it has reached the disk.
class OutputFile {
public:
  /// Replaces whatever has that path; a link is not followed.
  explicit OutputFile(const std::string& path);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  /// False from the first failure on.
  bool isSound() const { return m_isSound; }
  bool write(std::string_view bytes);
  [[nodiscard]] bool close();

private:
  int m_descriptor = -1;
  bool m_isSound = false;
};

/// Makes one folder that only its owner can enter. True also when it is there already.
bool makePrivateFolder(const std::string& path);
