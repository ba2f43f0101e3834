#pragma once

#include <stop_token>
#include <string>

/// Unpacks a zip archive into the storage folder, whose path ends in '/'. Any one thread may call it.
///
/// First every name is checked, and that the disk has room for all that the entries claim. Then every file is unpacked aside,
/// to no more than it claims, and its checksum tested; only then are they renamed into place. So a hostile or damaged archive
/// changes nothing, and unpacking again completes a run that was killed.
bool unpackPackage(const std::string& archivePath, const std::string& storagePath, std::stop_token stop = {});

/// What an unpacking that was killed left aside: up to a whole package, which waits for nothing.
void removeStagingFolder(const std::string& storagePath);
