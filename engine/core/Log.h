#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Writes one line to the log. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Writes the line that `make` makes, in its place among the others, and makes it on the log's own thread: a long text, such as
/// a message in full, costs the caller nothing but the copy that `make` holds. `make` reads only what it owns, so that the line
/// tells what was true when it was logged. The process writes every such line before it ends.
void logLater(std::function<std::string()> make);

/// Waits until every line logged so far has been written.
void flushLog();

/// Sends the log's lines to `sink`, once those logged so far have gone to the one before; an empty one restores standard
/// error. The sink is called from the thread that logs or from the log's own, one line at a time.
void setLogSink(std::function<void(std::string_view line)> sink);

/// Reports a resource that is absent or unusable, such as ("picture", "skin/panel.png"). Each is logged once, and the caller
/// carries on with something harmless.
void reportMissing(std::string_view kind, std::string_view name);

/// Hears of each first report. Tests fail through it.
void setMissingListener(std::function<void(std::string_view kind, std::string_view name)> listener);

}  // namespace engine
