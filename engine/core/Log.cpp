#include "engine/core/Log.h"

#include <pthread.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <new>
#include <set>
#include <string>
#include <thread>

#include "engine/core/HelperThreads.h"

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

/// The lines that wait for one made later, in their order. Its thread starts with the first such line and is joined as the
/// process exits; a line that comes after that is made where it is logged, and so is every line of a process forked from
/// this one, which starts no such thread of its own: the forked process has only the thread that forked, and exits without
/// waiting for another.
struct Writer {
  struct Entry {
    std::string line;
    std::function<std::string()> make;  // empty for a line that was ready
  };

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable drained;
  std::deque<Entry> entries;
  bool busy = false;  // The entries taken from the front are being written.
  bool ending = false;
  std::thread thread;
  pid_t process = 0;  // whose thread it is

  /// Whether a line made later goes to the thread. Under the lock.
  bool serves() const { return thread.joinable() && process == ::getpid() && !ending; }
};

/// Never destroyed, like the state.
Writer& writer() {
  static auto& instance = *new Writer;
  return instance;
}

/// True in a process forked from the one that started: it has only the thread that forked.
bool isForked = false;

// A fork happens between two lines, never inside one that another thread is writing. The forked process may not unlock what
// another thread locked, nor wake a thread that it does not have: it starts with the locks and the waits afresh.
[[maybe_unused]] const int forkHandlers = ::pthread_atfork(
    [] {
      state().mutex.lock();
      writer().mutex.lock();
    },
    [] {
      writer().mutex.unlock();
      state().mutex.unlock();
    },
    [] {
      isForked = true;
      Writer& queue = writer();
      new (&queue.mutex) std::mutex;
      new (&queue.wake) std::condition_variable;
      new (&queue.drained) std::condition_variable;
      new (&state().mutex) std::recursive_mutex;
    });

void write(const std::string& line) {
  const std::lock_guard lock(state().mutex);
  if (state().sink) return state().sink(line);
  std::fprintf(stderr, "%s\n", line.c_str());
}

void serve() {
  yieldToTheGame();
  Writer& queue = writer();
  std::unique_lock lock(queue.mutex);
  std::deque<Writer::Entry> taken;
  for (;;) {
    queue.wake.wait(lock, [&] { return !queue.entries.empty() || queue.ending; });
    if (queue.entries.empty()) break;
    // All that waits at once: lines come in bursts, and the thread that logs them should not meet this one at each.
    taken.swap(queue.entries);
    queue.busy = true;
    lock.unlock();
    for (const Writer::Entry& entry : taken) write(entry.make ? entry.make() : entry.line);
    taken.clear();
    lock.lock();
    queue.busy = false;
    if (queue.entries.empty()) queue.drained.notify_all();
  }
}

void endWriter() {
  Writer& queue = writer();
  {
    const std::lock_guard lock(queue.mutex);
    if (queue.process != ::getpid()) return;
    queue.ending = true;
  }
  queue.wake.notify_all();
  queue.thread.join();
}

void startWriter(Writer& queue) {
  queue.thread = std::thread(serve);
  queue.process = ::getpid();
  std::atexit(endWriter);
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
  std::string line = formatted(format, arguments);
  va_end(arguments);

  {
    Writer& queue = writer();
    const std::lock_guard lock(queue.mutex);
    // Behind a line that is still being made, this one waits its turn.
    const bool waits = queue.process == ::getpid() && (queue.busy || !queue.entries.empty());
    if (waits) return queue.entries.push_back({.line = std::move(line), .make = {}});
  }
  write(line);
}

void logLater(std::function<std::string()> make) {
  {
    Writer& queue = writer();
    const std::lock_guard lock(queue.mutex);
    if (!queue.thread.joinable() && !isForked) startWriter(queue);
    if (queue.serves()) {
      // The thread sleeps only when it has nothing to write.
      const bool sleeps = !queue.busy && queue.entries.empty();
      queue.entries.push_back({.line = {}, .make = std::move(make)});
      if (sleeps) queue.wake.notify_one();
      return;
    }
  }
  // As the process ends, once the writer has written what it holds, the lines are written where they come.
  flushLog();
  write(make());
}

void flushLog() {
  Writer& queue = writer();
  std::unique_lock lock(queue.mutex);
  queue.drained.wait(lock, [&] { return (!queue.busy && queue.entries.empty()) || queue.process != ::getpid(); });
}

void setLogSink(std::function<void(std::string_view)> sink) {
  flushLog();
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
