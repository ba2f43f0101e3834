#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The search paths and the writable directory. Every folder that these functions return ends in '/'.
namespace engine::files {

/// The resource package's folder. Setting it makes it the only search path.
const std::string& packagePath();
void setPackagePath(std::string folder);

/// The client's own folder, created on first use: by default "tessan/client" under the user's data folder.
const std::string& writablePath();
void setWritablePath(std::string folder);

/// "tessan/" under $XDG_DATA_HOME, or under its usual value.
std::string defaultHome();

/// The folders in which a relative name is looked for, in order.
const std::vector<std::string>& searchPaths();
void setSearchPaths(std::vector<std::string> folders);
/// Names found through the search paths are remembered where they were found, until the paths change or a file is written
/// here. Whoever adds or removes files in a search path by other means calls this.
void forgetWhereFilesLie();

bool isAbsolute(std::string_view name);
/// Where `name` is found, or `name` itself when it is absolute or lies in no search path.
std::string fullPath(std::string_view name);
/// `fullPath` through the folders given in place of the search paths: what a thread that may not look at them asks.
std::string fullPath(std::string_view name, const std::vector<std::string>& folders);
bool exists(std::string_view name);
/// The bytes of the file, or nothing when it cannot be found or read.
std::optional<std::string> read(std::string_view name);

/// What tells one content of a file from another without reading it: its size and when it was last written.
struct Stamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written;
  bool operator==(const Stamp&) const = default;
};
/// That of the file at a full path; a blank one when there is none.
Stamp stampOf(const std::string& path);

/// Writes beside `path` and renames, so that the file is never seen half written. Only its owner can read it.
bool writeAtomically(const std::string& path, std::string_view bytes);

}  // namespace engine::files
