#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <unordered_map>

namespace engine::files {
namespace {

struct Folders {
  std::string package;
  std::string writable;
  std::vector<std::string> searched;
};

Folders& folders() {
  static Folders instance;
  return instance;
}

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

/// Where each name found through the search paths lies. A screen looks up hundreds of names as it is built, many of them
/// again and again, and each costs a call to the file system for every folder before the one that has it. Only what was
/// found is kept, so that a file that appears later is still found; what a file written through this namespace may hide is
/// forgotten, and all of it when the folders change. The settings' writer and the helpers come here too, hence the lock and
/// the folders' own copy.
class FoundPaths {
public:
  std::optional<std::string> find(std::string_view name) {
    const std::scoped_lock hold(m_lock);
    const auto found = m_paths.find(name);
    return found == m_paths.end() ? std::nullopt : std::optional(found->second);
  }
  void keep(std::string_view name, const std::string& path) {
    const std::scoped_lock hold(m_lock);
    m_paths.emplace(name, path);
  }
  void forget() {
    const std::scoped_lock hold(m_lock);
    m_paths.clear();
  }
  void searchIn(std::vector<std::string> folders) {
    const std::scoped_lock hold(m_lock);
    m_folders = std::move(folders);
    m_paths.clear();
  }
  /// What a file written at `path` may hide: the name that it has under each search path that holds it.
  void forgetNamesOf(const std::string& path) {
    const std::scoped_lock hold(m_lock);
    for (const std::string& folder : m_folders) {
      if (path.starts_with(folder)) m_paths.erase(path.substr(folder.size()));
    }
  }

private:
  std::mutex m_lock;
  std::vector<std::string> m_folders;
  std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> m_paths;
};

FoundPaths& foundPaths() {
  static FoundPaths instance;
  return instance;
}

std::string asFolder(const std::string& path) {
  std::error_code ignored;
  const std::string folder = std::filesystem::absolute(path, ignored);
  return folder.ends_with('/') ? folder : folder + '/';
}

bool isFile(const std::string& path) {
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> locate(std::string_view name, const std::vector<std::string>& searched) {
  if (isAbsolute(name)) return isFile(std::string(name)) ? std::optional<std::string>(name) : std::nullopt;
  for (std::string path : searched) {
    if (isFile(path.append(name))) return path;
  }
  return std::nullopt;
}

std::optional<std::string> locate(std::string_view name) {
  if (isAbsolute(name)) return locate(name, {});
  if (auto found = foundPaths().find(name)) return found;
  auto found = locate(name, folders().searched);
  if (found) foundPaths().keep(name, *found);
  return found;
}

bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

const std::string& packagePath() { return folders().package; }

void setPackagePath(std::string folder) {
  folders().package = asFolder(folder);
  folders().searched = {folders().package};
  foundPaths().searchIn(folders().searched);
}

std::string defaultHome() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && isAbsolute(data)) return asFolder(data) + "tessan/";
  const char* home = std::getenv("HOME");
  return asFolder(home && *home ? home : ".") + ".local/share/tessan/";
}

const std::string& writablePath() {
  if (folders().writable.empty()) setWritablePath(defaultHome() + "client");
  return folders().writable;
}

void setWritablePath(std::string folder) {
  folders().writable = asFolder(folder);
  std::error_code ignored;
  if (std::filesystem::create_directories(folder, ignored)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
  }
}

const std::vector<std::string>& searchPaths() { return folders().searched; }

void setSearchPaths(std::vector<std::string> paths) {
  for (std::string& path : paths) path = asFolder(isAbsolute(path) ? path : packagePath() + path);
  folders().searched = std::move(paths);
  foundPaths().searchIn(folders().searched);
}

void forgetWhereFilesLie() { foundPaths().forget(); }

bool isAbsolute(std::string_view name) { return name.starts_with('/'); }

std::string fullPath(std::string_view name) { return locate(name).value_or(std::string(name)); }

std::string fullPath(std::string_view name, const std::vector<std::string>& folders) {
  return locate(name, folders).value_or(std::string(name));
}

bool exists(std::string_view name) { return locate(name).has_value(); }

std::optional<std::string> read(std::string_view name) {
  const auto path = locate(name);
  std::FILE* file = path ? std::fopen(path->c_str(), "rbe") : nullptr;
  if (!file) return std::nullopt;

  struct stat status;
  std::string bytes(::fstat(::fileno(file), &status) == 0 ? status.st_size : 0, '\0');
  const bool whole = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
  std::fclose(file);
  return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

Stamp stampOf(const std::string& path) {
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(path, failed);
  if (failed) return {};
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, failed);
  return failed ? Stamp{} : Stamp{size, written};
}

bool writeAtomically(const std::string& path, std::string_view bytes) {
  std::string beside = path + ".XXXXXX";
  const int descriptor = ::mkostemp(beside.data(), O_CLOEXEC);
  if (descriptor < 0) return false;

  const bool written = writeAll(descriptor, bytes);
  const bool closed = ::close(descriptor) == 0;
  if (written && closed && std::rename(beside.c_str(), path.c_str()) == 0) {
    foundPaths().forgetNamesOf(path);
    return true;
  }
  ::unlink(beside.c_str());
  return false;
}

}  // namespace engine::files
