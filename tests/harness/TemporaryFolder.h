#pragma once

#include <string>
#include <string_view>

/// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  /// Ends in '/'.
  const std::string& path() const { return m_path; }
  /// Makes the folders on the way, and returns the file's full path.
  std::string write(std::string_view name, std::string_view bytes) const;

private:
  std::string m_path;
};
