#include "engine/core/HelperThreads.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace engine {

namespace {

/// How much nicer a helper is than the thread that starts it: a third of its weight on a core that they share.
constexpr int kHelperNiceness = 5;

}  // namespace

HelperThreads::HelperThreads(int count) : m_process(::getpid()) {
  m_shared->running = count;
  for (int i = 0; i < count; ++i) m_shared->threads.emplace_back([this] { serve(); });
}

HelperThreads::~HelperThreads() {
  if (::getpid() != m_process) {
    // Never destroyed, and so never waited for; it stays where a leak check finds it.
    static auto& forsaken = *new std::vector<std::unique_ptr<Shared>>;
    forsaken.push_back(std::move(m_shared));
    return;
  }
  stop();
  for (std::thread& thread : m_shared->threads) thread.join();
}

void HelperThreads::add(std::function<void()> job) {
  {
    const std::lock_guard lock(m_shared->mutex);
    if (m_shared->ending) return;
    m_shared->jobs.push_back(std::move(job));
  }
  m_shared->wake.notify_one();
}

void HelperThreads::awaitIdle() {
  std::unique_lock lock(m_shared->mutex);
  m_shared->idle.wait(lock, [this] { return m_shared->jobs.empty() && m_shared->busy == 0; });
}

void HelperThreads::helpUntilIdle() {
  std::unique_lock lock(m_shared->mutex);
  while (!m_shared->jobs.empty()) doNext(lock);
  m_shared->idle.wait(lock, [this] { return m_shared->jobs.empty() && m_shared->busy == 0; });
}

void HelperThreads::endWhenIdle() {
  {
    const std::lock_guard lock(m_shared->mutex);
    m_shared->ending = true;
  }
  m_shared->wake.notify_all();
}

void HelperThreads::stop() {
  std::deque<std::function<void()>> dropped;
  {
    const std::lock_guard lock(m_shared->mutex);
    m_shared->ending = true;
    dropped.swap(m_shared->jobs);
    if (m_shared->busy == 0) m_shared->idle.notify_all();
  }
  m_shared->wake.notify_all();
}

bool HelperThreads::haveEnded() {
  const std::lock_guard lock(m_shared->mutex);
  return m_shared->running == 0;
}

void HelperThreads::serve() {
  // A helper works beside the game and never in its place: woken by a frame that hands it a job, it does not take that
  // frame's core, and where it shares one with the game, the game has the larger part of it.
  const sched_param batch{};
  ::pthread_setschedparam(::pthread_self(), SCHED_BATCH, &batch);
  ::setpriority(PRIO_PROCESS, 0, ::getpriority(PRIO_PROCESS, 0) + kHelperNiceness);
  Shared& shared = *m_shared;
  std::unique_lock lock(shared.mutex);
  for (;;) {
    shared.wake.wait(lock, [&] { return !shared.jobs.empty() || shared.ending; });
    if (shared.jobs.empty()) break;
    doNext(lock);
  }
  --shared.running;
}

void HelperThreads::doNext(std::unique_lock<std::mutex>& lock) {
  std::function<void()> job = std::move(m_shared->jobs.front());
  m_shared->jobs.pop_front();
  ++m_shared->busy;
  lock.unlock();
  job();
  // What the job holds goes outside the lock too.
  job = nullptr;
  lock.lock();
  if (--m_shared->busy == 0 && m_shared->jobs.empty()) m_shared->idle.notify_all();
}

}  // namespace engine
