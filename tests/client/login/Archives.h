#pragma once

#include <map>
#include <string>
#include <vector>

/// Names and contents, in order.
using ArchiveEntries = std::vector<std::pair<std::string, std::string>>;

/// A zip archive of whatever names, uncompressed, so that a test can find its contents and damage them.
std::string zipOf(const ArchiveEntries& entries);

/// Everything in and below a folder by relative path: a file's bytes, or "<folder>" or "<link>".
std::map<std::string, std::string> contentsOf(const std::string& folder);
