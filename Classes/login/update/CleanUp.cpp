/*
 * Clears a folder depth first, so that a subfolder is emptied before std::remove is tried on it;
 * one that still holds a kept file is not empty and therefore stays.
 */
#include "login/update/CleanUp.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "login/update/StoredNames.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kZipSuffix = ".zip";
constexpr std::size_t kLongestZipStem = 255;

constexpr std::string_view kKeptNames[] = {engine::Settings::kFileName, kVersionFile, kServerListFile, "file.log", "Activitys",
                                           // The channel SDKs'.
                                           "advConfig.json", "exitDialogContentsConfig.json", "channel_sdk"};

bool isKept(const std::string& name) {
  // The temporary package ends in .zip as well, so it has to be excepted here or it would stay
  // with the other archives.
  return std::ranges::count(kKeptNames, name) > 0 || (isZipFile(name) && name != kTempPackageFile);
}

}  // namespace

bool isZipFile(std::string_view name) { return name.ends_with(kZipSuffix) && name.size() - kZipSuffix.size() <= kLongestZipStem; }

void removeFiles(const std::string& path) {
  std::error_code error;
  // A folder that cannot be opened gives the end iterator at once, and so does a failed increment;
  // errors end the loop quietly.
  for (fs::directory_iterator entry(path, error), end; entry != end; entry.increment(error)) {
    const fs::path& file = entry->path();
    if (isKept(file.filename())) continue;
    if (fs::is_directory(entry->symlink_status(error))) removeFiles(file.string() + '/');
    engine::log("remove file:%s ret:%d", file.c_str(), std::remove(file.c_str()));
  }
}
