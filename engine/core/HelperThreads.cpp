#include "engine/core/HelperThreads.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace engine {

namespace {

/// How much nicer a helper is than the thread that starts it: a third of its weight on a core that they share.
constexpr int kHelperNiceness = 5;

/// The turns on a core that the two kinds of thread ask for, in nanoseconds. The scheduler grants 0.1 ms at least and gives
/// some 3 ms when it is not asked; a thread that wakes with a shorter turn than the running one's may take the core at once.
constexpr std::uint64_t kFrameTurnNanoseconds = 300'000;
constexpr std::uint64_t kHelperTurnNanoseconds = 1'000'000;

/// What the scheduler takes for a thread's policy; the C library has no declaration of it.
struct SchedulingRequest {
  std::uint32_t size = sizeof(SchedulingRequest);
  std::uint32_t policy = SCHED_OTHER;
  std::uint64_t flags = 0;
  std::int32_t nice = 0;
  std::uint32_t priority = 0;
  std::uint64_t runtime = 0;  // for these policies, the turn that the thread asks for
  std::uint64_t deadline = 0;
  std::uint64_t period = 0;
};

bool request(int policy, int nice, std::uint64_t turn) {
  SchedulingRequest request;
  request.policy = static_cast<std::uint32_t>(policy);
  request.nice = nice;
  request.runtime = turn;
  return ::syscall(SYS_sched_setattr, 0, &request, 0) == 0;
}

}  // namespace

void yieldToTheGame() {
  const int nice = ::getpriority(PRIO_PROCESS, 0) + kHelperNiceness;
  if (request(SCHED_BATCH, nice, kHelperTurnNanoseconds)) return;
  // A kernel that takes no such request still takes the policy and the niceness.
  const sched_param batch{};
  ::pthread_setschedparam(::pthread_self(), SCHED_BATCH, &batch);
  ::setpriority(PRIO_PROCESS, 0, nice);
}

void takeShortTurns() { request(SCHED_OTHER, ::getpriority(PRIO_PROCESS, 0), kFrameTurnNanoseconds); }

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
  yieldToTheGame();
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
