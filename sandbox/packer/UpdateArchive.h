#pragma once

#include <optional>
#include <string>

namespace packer {

/// Zips the files of the new package that the old one lacks or has otherwise, each after the entries of its folders, as the
/// client needs them. Returns the number of files, or nothing when a package cannot be read or the archive cannot be written.
std::optional<int> writeUpdateArchive(const std::string& oldPackage, const std::string& newPackage,
                                      const std::string& archivePath);

}  // namespace packer
