#pragma once

#include <chrono>
#include <cstddef>
#include <string>

struct lua_State;
struct lua_Debug;

namespace engine {

/// What the scripts of one state may take: how long one call from the game may run before it is stopped, and how much memory
/// they may hold together. Past either, the script gets a Lua error, and its caller and the game go on.
struct ScriptLimits {
  std::chrono::milliseconds time{2000};
  std::size_t memory = std::size_t{128} << 20;
};

/// How a call into the scripts ended.
enum class ScriptEnd { Returned, Empty, NotText, Failed, RanTooLong, RanOutOfMemory };

/// Keeps a state within its limits. Memory goes through its allocator, which refuses what a call would take past the limit;
/// what the game itself does between calls is never refused, since nothing would catch that error. Time is read every few
/// thousand instructions. The compiler is off for the state, because compiled loops never look at the clock.
class ScriptBudget {
public:
  using Clock = std::chrono::steady_clock;

  explicit ScriptBudget(ScriptLimits limits) : m_limits(limits) {}
  ScriptBudget(const ScriptBudget&) = delete;
  ScriptBudget& operator=(const ScriptBudget&) = delete;

  /// Right after the state is made. The budget outlives the state.
  void watch(lua_State* state);
  const ScriptLimits& limits() const { return m_limits; }

  /// One call from the game into the scripts, with a time of its own. A call made from within it gives the outer one's time
  /// back when it ends.
  class Call {
  public:
    explicit Call(ScriptBudget& budget);
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ~Call();

    /// How the call ended, from the status that the protected call returned.
    ScriptEnd end(int status) const;

  private:
    ScriptBudget& m_budget;
    Clock::time_point m_outerDeadline;
    bool m_outerRanTooLong;
    bool m_outerRefused;
  };

  /// While it lives, the game runs in the middle of a script's call, as in a tool's `advance`: that time is not the script's.
  class GameTime {
  public:
    explicit GameTime(ScriptBudget& budget) : m_budget(budget), m_start(Clock::now()) {}
    GameTime(const GameTime&) = delete;
    GameTime& operator=(const GameTime&) = delete;
    ~GameTime();

  private:
    ScriptBudget& m_budget;
    Clock::time_point m_start;
  };

private:
  static void* allocate(void* budget, void* block, std::size_t oldSize, std::size_t newSize);
  static void onCount(lua_State* state, lua_Debug*);
  void checkEvery(int instructions);

  ScriptLimits m_limits;
  lua_State* m_state = nullptr;
  void* (*m_allocate)(void*, void*, std::size_t, std::size_t) = nullptr;
  void* m_allocator = nullptr;
  std::size_t m_used = 0;
  int m_calls = 0;
  Clock::time_point m_deadline = Clock::time_point::max();
  bool m_ranTooLong = false;
  bool m_refused = false;
  std::string m_stop;
};

}  // namespace engine
