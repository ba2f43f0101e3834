#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Writes one line to the log. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Sends the log's lines to `sink`; an empty one restores standard error.
void setLogSink(std::function<void(std::string_view line)> sink);

/// Reports a resource that is absent or unusable, such as ("picture", "skin/panel.png"). Each is logged once, and the caller
/// carries on with something harmless.
void reportMissing(std::string_view kind, std::string_view name);

/// Hears of each first report. Tests fail through it.
void setMissingListener(std::function<void(std::string_view kind, std::string_view name)> listener);

}  // namespace engine
