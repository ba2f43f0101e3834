#pragma once

#include <string>
#include <string_view>

/// Empties a folder and its subfolders of all that updates have put there. The settings, the log, the channel's files and
/// other archives stay. A link is removed, never followed.
void removeFiles(const std::string& path);

bool isZipFile(std::string_view name);
