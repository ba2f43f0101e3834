#pragma once

#include <cstdint>
#include <stop_token>
#include <string>

/// Unpacks a zip archive into the storage folder, whose path ends in '/'. Any one thread may call it.
///
/// First every name is checked, that the entries claim no more than the `declaredBytes` of the package's description, and that
/// the disk has room for all of it and still its spare room. Then every file is unpacked aside, to no more than it claims, and
/// its checksum tested; only then are they renamed into place. So a hostile or damaged archive changes nothing, and unpacking
/// again completes a run that was killed.
bool unpackPackage(const std::string& archivePath, const std::string& storagePath, std::uint64_t declaredBytes,
                   std::stop_token stop = {});

/// What an update leaves free on a disk of this size, for the settings and the log: the level below which phones call their
/// storage low, 5% of it and at most 500 MiB.
std::uint64_t spareRoomOf(std::uint64_t diskBytes);

/// What an unpacking that was killed left aside: up to a whole package, which waits for nothing.
void removeStagingFolder(const std::string& storagePath);
