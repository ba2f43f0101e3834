#pragma once

#include <map>
#include <optional>
#include <string>

/// Decides where an archive's entries may go in the storage folder, without writing anything. It remembers the entries that
/// it has admitted, because a file needs its folder either on disk or earlier in the archive.
class PackageLayout {
public:
  static constexpr std::size_t kNameBufferSize = 512;

  /// The path ends in '/'.
  explicit PackageLayout(std::string storagePath) : m_storagePath(std::move(storagePath)) {}

  /// The entry's full path. Nothing for a name that leads out of the folder, through a link or to a file that the client
  /// guards, and for one whose place is missing or taken.
  std::optional<std::string> admit(const std::string& name);

private:
  enum class Kind { Nothing, File, Folder, Obstacle };

  Kind kindOf(const std::string& relativePath) const;
  bool isInSoundFolder(const std::string& relativePath) const;

  std::string m_storagePath;
  std::map<std::string, Kind> m_admitted;
};
