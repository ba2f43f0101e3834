#pragma once

// What the login and the update keep in the writable directory.
inline constexpr const char* kLoginInfoFile = "login_info.json";
inline constexpr const char* kServerListFile = "server_list.json";
inline constexpr const char* kVersionFile = "version.xml";
inline constexpr const char* kTempPackageFile = "vornel-update-temp-package.zip";
/// A package's files wait here until all of them have proved sound.
inline constexpr const char* kStagingFolder = "vornel-update-staging";

/// The setting that holds the resource version of the last package that was applied.
inline constexpr const char* kGameVersionKey = "Game_Version";

/// The two settings in which a downloader notes its progress.
struct VersionCodeKeys {
  const char* current;
  const char* downloaded;  ///< A package that is complete on disk but not yet applied.
};
inline constexpr VersionCodeKeys kMainCodeKeys{"current-version-code", "downloaded-version-code"};
inline constexpr VersionCodeKeys kSecondCodeKeys{"current-version-code1", "downloaded-version-code1"};
