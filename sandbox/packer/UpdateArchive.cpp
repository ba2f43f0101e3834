/*
 * Compares two package folders byte by byte and zips what is new or different. All entries are
 * held in memory, in a sorted map, before the archive is touched, and the map's order is the
 * archive's order. Files that only the old package has are not looked for, so the archive says
 * nothing of removals.
 */
#include "sandbox/packer/UpdateArchive.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "sandbox/packer/core/Files.h"
#include "sandbox/packer/core/Package.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

/// Names and bytes. A folder's name ends in '/', and so sorts before all that it holds.
using Entries = std::map<std::string, std::string>;

std::optional<Entries> changedEntries(const fs::path& oldPackage, const fs::path& newPackage) {
  Entries entries;
  std::error_code error;
  for (fs::recursive_directory_iterator file(newPackage, error), end; file != end; file.increment(error)) {
    const fs::path name = file->path().lexically_relative(newPackage);
    if (file->is_directory(error) || name == Package::kManifest) continue;
    auto bytes = readFile(file->path());
    if (!bytes) return std::nullopt;
    if (bytes == readFile(oldPackage / name)) continue;
    entries[name] = std::move(*bytes);
    // For "a/b/c.png" this adds "a/b/" and "a/" with empty contents. Indexing leaves a folder that
    // is already there as it is.
    for (fs::path folder = name.parent_path(); !folder.empty(); folder = folder.parent_path()) entries[folder.string() + '/'];
  }
  // A failed iteration also ends the loop, and only `error` tells it from a complete one. The old
  // folder is checked too, as a wrong path would make every file look new.
  return error || !fs::is_directory(oldPackage, error) ? std::nullopt : std::optional(std::move(entries));
}

bool writeZip(const std::string& path, const Entries& entries) {
  const zipFile archive = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (!archive) return false;
  // One date for all, so that the same packages give the same archive.
  zip_fileinfo info = {};
  // Days count from 1, whereas the zeroed month already means January.
  info.tmz_date.tm_mday = 1;
  const bool isWritten = std::ranges::all_of(entries, [&](const auto& entry) {
    const auto& [name, bytes] = entry;
    return zipOpenNewFileInZip(archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_COMPRESSION) ==
               ZIP_OK &&
           zipWriteInFileInZip(archive, bytes.data(), bytes.size()) == ZIP_OK && zipCloseFileInZip(archive) == ZIP_OK;
  });
  // The archive is closed first, so that this happens even when an entry failed.
  return zipClose(archive, nullptr) == ZIP_OK && isWritten;
}

}  // namespace

std::optional<int> writeUpdateArchive(const std::string& oldPackage, const std::string& newPackage,
                                      const std::string& archivePath) {
  const auto entries = changedEntries(oldPackage, newPackage);
  // The order matters: when a package cannot be read, an archive already at that path is left
  // alone.
  if (!entries || !writeFile(archivePath, "") || !writeZip(archivePath, *entries)) return std::nullopt;
  return std::ranges::count_if(*entries, [](const auto& entry) { return !entry.first.ends_with('/'); });
}

}  // namespace packer
