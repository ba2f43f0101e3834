#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

/// A few threads that do jobs in the order in which they were added, and sleep while there are none: the game hands them
/// what it will need soon (pictures to decode, armatures and tables to read), so that the frames find it made. A job
/// touches only what it was given, the files by whole paths, never through the search paths that the game may change, and
/// what outlives the threads, since one may be at a job as its owner goes. Whoever owns them destroys them, which drops the
/// jobs that wait and waits for each thread to finish the one that it is at.
class HelperThreads {
public:
  explicit HelperThreads(int count);
  ~HelperThreads();
  HelperThreads(const HelperThreads&) = delete;
  HelperThreads& operator=(const HelperThreads&) = delete;

  /// Queues a job behind the others. One that comes once they are stopping is dropped.
  void add(std::function<void()> job);
  /// Waits until no job waits and none is being done.
  void awaitIdle();
  /// Does the jobs that wait here too, beside the threads, and then waits for those that they are at.
  void helpUntilIdle();
  /// Has each thread end once no job waits: no more are coming.
  void endWhenIdle();
  /// Drops the jobs that wait, and has each thread end once it has done the one that it is at, without waiting for it.
  void stop();
  /// True once every thread has ended, so that destroying them waits for nothing.
  bool haveEnded();

private:
  /// What the threads share. A process forked from this one has none of the threads, and leaves this as it is: a lock may be
  /// held and a wait may never end.
  struct Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    int busy = 0;
    int running = 0;
    bool ending = false;
    std::vector<std::thread> threads;
  };

  void serve();
  /// Does the first job that waits, outside the lock.
  void doNext(std::unique_lock<std::mutex>& lock);

  std::unique_ptr<Shared> m_shared = std::make_unique<Shared>();
  const pid_t m_process;
};

/// Has the calling thread, one that works beside the game and never in its place, give way to the thread that makes the
/// frames: woken by a frame that hands it work, it does not take that frame's core; where it shares one with the frames,
/// they have the larger part of it; and it takes the core in turns of a millisecond, so that the frames never wait long for
/// the end of one. Every helper thread of the engine calls it as it starts.
void yieldToTheGame();

/// Asks the scheduler to give the calling thread, the one that makes the frames, its core in turns shorter than a helper's:
/// waking, it takes the core at once from a helper in the middle of a turn, instead of waiting for that turn's end. Its share
/// of the core stays the same. A kernel that knows no such request leaves the thread as it was.
void takeShortTurns();

/// A job whose result the game takes: exactly one of a helper and the game claims it. The game takes what a helper has made,
/// waits for what one is making, which is sooner than making it again beside it, and makes itself what none has reached.
template <typename Result>
class HelperJob {
public:
  /// For a helper: makes the result, unless the game has claimed the job first.
  template <typename Make>
  void run(Make&& make) {
    {
      const std::lock_guard lock(m_mutex);
      if (m_state != State::Waiting) return;
      m_state = State::Running;
    }
    Result made = std::forward<Make>(make)();
    {
      const std::lock_guard lock(m_mutex);
      m_result.emplace(std::move(made));
      m_state = State::Done;
    }
    m_done.notify_all();
  }

  /// For the game, which makes the result itself or needs it no more: false if a helper had claimed the job first.
  bool claim() {
    const std::lock_guard lock(m_mutex);
    if (m_state != State::Waiting) return false;
    m_state = State::Taken;
    return true;
  }

  /// True once a helper has made the result, until the game takes it.
  bool isDone() {
    const std::lock_guard lock(m_mutex);
    return m_state == State::Done;
  }

  /// For the game: what a helper made, waiting for one that is at work on it; nothing if none had started on it, and then the
  /// game has claimed it.
  std::optional<Result> take() {
    std::unique_lock lock(m_mutex);
    if (m_state == State::Waiting || m_state == State::Taken) {
      m_state = State::Taken;
      return std::nullopt;
    }
    m_done.wait(lock, [this] { return m_state == State::Done; });
    m_state = State::Taken;
    return std::exchange(m_result, std::nullopt);
  }

private:
  enum class State { Waiting, Running, Done, Taken };

  std::mutex m_mutex;
  std::condition_variable m_done;
  State m_state = State::Waiting;
  std::optional<Result> m_result;
};

}  // namespace engine
