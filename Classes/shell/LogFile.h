#pragma once

#include <string_view>

/// The debug log in the writable directory.
inline constexpr const char* kLogFileName = "file.log";

/// Marks a step for the debug log. Nothing is written: the steps include logins and payments.
inline void LogToFile(std::string_view /*text*/) {}
/// Leaves an empty file.
void ClearLog();
/// Shows the file over the running scene. Without a file the window is empty.
void OpenLogAndShow();
