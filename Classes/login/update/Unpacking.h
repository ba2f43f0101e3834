#pragma once

#include <stop_token>
#include <string>

/// Unpacks a zip archive into the storage folder, whose path ends in '/'. Any one thread may call it.
///
/// First every name is checked, then every file is unpacked aside and its checksum tested, and only then are they renamed into
/// place. So a hostile or damaged archive changes nothing, and unpacking again completes a run that was killed.
bool unpackPackage(const std::string& archivePath, const std::string& storagePath, std::stop_token stop = {});
