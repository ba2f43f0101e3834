#include "engine/core/Log.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace engine {
namespace {

struct State {
  std::recursive_mutex mutex;
  std::function<void(std::string_view)> sink;
  std::function<void(std::string_view, std::string_view)> missingListener;
  std::set<std::string> reported;
};

/// Never destroyed: destructors log while the process exits.
State& state() {
  static auto& instance = *new State;
  return instance;
}

std::string formatted(const char* format, va_list arguments) {
  // Most lines fit here, which spares formatting them twice, once to measure them.
  std::array<char, 512> shortLine;
  va_list again;
  va_copy(again, arguments);
  const int length = std::vsnprintf(shortLine.data(), shortLine.size(), format, arguments);
  std::string text;
  if (length > 0 && length < static_cast<int>(shortLine.size())) {
    text.assign(shortLine.data(), length);
  } else if (length > 0) {
    text.resize(length);
    std::vsnprintf(text.data(), text.size() + 1, format, again);
  }
  va_end(again);
  return text;
}

}  // namespace

void log(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::string line = formatted(format, arguments);
  va_end(arguments);

  const std::lock_guard lock(state().mutex);
  if (state().sink) return state().sink(line);
  std::fprintf(stderr, "%s\n", line.c_str());
}

void setLogSink(std::function<void(std::string_view)> sink) {
  const std::lock_guard lock(state().mutex);
  state().sink = std::move(sink);
}

void reportMissing(std::string_view kind, std::string_view name) {
  const std::string what = std::string(kind).append(": ").append(name);
  const std::lock_guard lock(state().mutex);
  if (!state().reported.insert(what).second) return;
  log("missing %s", what.c_str());
  if (state().missingListener) state().missingListener(kind, name);
}

void setMissingListener(std::function<void(std::string_view, std::string_view)> listener) {
  const std::lock_guard lock(state().mutex);
  state().missingListener = std::move(listener);
  state().reported.clear();
}

}  // namespace engine
