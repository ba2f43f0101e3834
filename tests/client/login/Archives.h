#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// Names and contents, in order.
using ArchiveEntries = std::vector<std::pair<std::string, std::string>>;

/// The unpacked sizes that some entries claim in place of their own. One that claims less carries the checksum of what it
/// claims, so that only its length gives it away.
using ClaimedSizes = std::map<std::string, std::uint32_t>;

/// A zip archive of whatever names, uncompressed, so that a test can find its contents and damage them.
std::string zipOf(const ArchiveEntries& entries, const ClaimedSizes& claims = {});

/// Everything in and below a folder by relative path: a file's bytes, or "<folder>" or "<link>".
std::map<std::string, std::string> contentsOf(const std::string& folder);
