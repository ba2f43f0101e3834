/*
 * Checks an entry's name in two stages: harmlessPath judges the spelling alone and brings it to
 * one form, then admit compares that form with the disk and with the entries admitted earlier.
 * Entries must therefore be offered in archive order: "res/" before "res/a.png" admits both, while
 * the other way round the file is refused unless its folder is on disk.
 */
#include "login/update/PackageLayout.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "login/update/StoredNames.h"

namespace fs = std::filesystem;

namespace {

/// Matched as prefixes, which also covers the temporary files through which they are replaced.
constexpr std::string_view kGuardedNames[] = {engine::Settings::kFileName, kLoginInfoFile, kTempPackageFile, kStagingFolder};

/// The name in its one plain spelling, without a closing slash; the storage folder itself is ".".
std::optional<std::string> harmlessPath(const std::string& name) {
  const bool isWellFormed = !name.empty() && name.size() < PackageLayout::kNameBufferSize && !name.starts_with('/') &&
                            name.find('\\') == name.npos && name.find('\0') == name.npos;
  const fs::path path(name);
  // The parts are checked before normalising, which would fold "a/../b" into "b" and hide the step
  // up.
  if (!isWellFormed || std::count(path.begin(), path.end(), "..") > 0) return std::nullopt;
  if (std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part.native().size() > NAME_MAX; }))
    return std::nullopt;

  std::string plain = path.lexically_normal();
  if (plain.ends_with('/')) plain.pop_back();
  // Only the start of the whole path counts: "login_info.json.tmp" is refused,
  // "res/login_info.json" is not.
  const auto guards = [&](std::string_view guarded) { return plain.starts_with(guarded); };
  return std::ranges::any_of(kGuardedNames, guards) ? std::nullopt : std::optional(plain);
}

}  // namespace

std::optional<std::string> PackageLayout::admit(const std::string& name) {
  const auto path = harmlessPath(name);
  if (!path) {
    engine::log("entry name refused: %s", name.c_str());
    return std::nullopt;
  }
  const Kind kind = name.ends_with('/') ? Kind::Folder : Kind::File;
  const Kind present = kindOf(*path);
  const std::string fullPath = m_storagePath + *path;
  // A file may replace a file and a folder may meet itself, but neither may take the other's
  // place.
  if (!isInSoundFolder(*path) || (present != Kind::Nothing && present != kind)) {
    engine::log(kind == Kind::Folder ? "can not create directory %s" : "can not open destination file %s", fullPath.c_str());
    return std::nullopt;
  }
  m_admitted[*path] = kind;
  return fullPath;
}

PackageLayout::Kind PackageLayout::kindOf(const std::string& relativePath) const {
  if (const auto admitted = m_admitted.find(relativePath); admitted != m_admitted.end()) return admitted->second;
  const std::string path = m_storagePath + relativePath;
  std::error_code error;
  // The status is that of a link itself, not of its target, so a link ends up as an obstacle
  // wherever it points.
  switch (fs::symlink_status(path, error).type()) {
    case fs::file_type::not_found: return Kind::Nothing;
    case fs::file_type::regular: return Kind::File;
    case fs::file_type::directory: return ::access(path.c_str(), W_OK | X_OK) == 0 ? Kind::Folder : Kind::Obstacle;
    default: return Kind::Obstacle;
  }
}

bool PackageLayout::isInSoundFolder(const std::string& relativePath) const {
  // For "a/b/c" this looks at "a/b" and then at "a". It ends because the path is relative; the
  // parent of "/" would be "/" again.
  for (fs::path folder = fs::path(relativePath).parent_path(); !folder.empty(); folder = folder.parent_path()) {
    if (kindOf(folder) != Kind::Folder) return false;
  }
  return true;
}
