#include "engine/script/ScriptBudget.h"

#include "engine/script/Lua.h"

namespace engine {
namespace {

/// Often enough that a loop of calls into the game is caught soon after its time, rarely enough to cost nothing.
constexpr int kUsualInterval = 1000;

ScriptBudget& budgetOf(lua_State* state) {
  void* budget = nullptr;
  lua_getallocf(state, &budget);
  return *static_cast<ScriptBudget*>(budget);
}

}  // namespace

void ScriptBudget::watch(lua_State* state) {
  m_state = state;
  m_allocate = lua_getallocf(state, &m_allocator);
  m_used = static_cast<std::size_t>(lua_gc(state, LUA_GCCOUNT, 0)) * 1024 + lua_gc(state, LUA_GCCOUNTB, 0);
  lua_setallocf(state, allocate, this);
  luaJIT_setmode(state, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
  checkEvery(kUsualInterval);
}

void* ScriptBudget::allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
  auto& budget = *static_cast<ScriptBudget*>(self);
  const std::size_t others = budget.m_used - std::min(oldSize, budget.m_used);
  if (budget.m_calls > 0 && newSize > oldSize && others + newSize > budget.m_limits.memory) {
    budget.m_refused = true;
    return nullptr;
  }
  void* moved = budget.m_allocate(budget.m_allocator, block, oldSize, newSize);
  if (moved || newSize == 0) budget.m_used = others + newSize;
  return moved;
}

void ScriptBudget::onCount(lua_State* state, lua_Debug*) {
  ScriptBudget& budget = budgetOf(state);
  if (ScriptBudget::Clock::now() < budget.m_deadline) return;
  if (!budget.m_ranTooLong) {
    budget.m_ranTooLong = true;
    lua_Debug place = {};
    const bool found = lua_getstack(state, 0, &place) && lua_getinfo(state, "Sl", &place);
    budget.m_stop = (found ? std::string(place.short_src) + ":" + std::to_string(place.currentline) : "a script") +
                    ": stopped after " + std::to_string(budget.m_limits.time.count()) + " ms without returning to the game";
    // From here every instruction fails, so that no pcall of the script's own can carry on past the time.
    budget.checkEvery(1);
  }
  lua_pushlstring(state, budget.m_stop.data(), budget.m_stop.size());
  lua_error(state);
}

void ScriptBudget::checkEvery(int instructions) { lua_sethook(m_state, onCount, LUA_MASKCOUNT, instructions); }

ScriptBudget::Call::Call(ScriptBudget& budget)
    : m_budget(budget),
      m_outerDeadline(budget.m_deadline),
      m_outerRanTooLong(budget.m_ranTooLong),
      m_outerRefused(budget.m_refused) {
  // The collector runs in steps as memory is taken, and a refusal comes before the step that would have made room.
  if (m_budget.m_used > m_budget.m_limits.memory / 2) lua_gc(m_budget.m_state, LUA_GCCOLLECT, 0);
  ++m_budget.m_calls;
  m_budget.m_deadline = Clock::now() + m_budget.m_limits.time;
  m_budget.m_ranTooLong = m_budget.m_refused = false;
  m_budget.checkEvery(kUsualInterval);
}

ScriptBudget::Call::~Call() {
  // What a call that ran out of memory leaves is garbage, and the next call should have the room back.
  if (m_budget.m_refused) lua_gc(m_budget.m_state, LUA_GCCOLLECT, 0);
  --m_budget.m_calls;
  m_budget.m_deadline = m_outerDeadline;
  m_budget.m_ranTooLong = m_outerRanTooLong;
  m_budget.m_refused = m_outerRefused;
  m_budget.checkEvery(m_outerRanTooLong ? 1 : kUsualInterval);
}

ScriptEnd ScriptBudget::Call::end(int status) const {
  if (status == LUA_ERRMEM) return ScriptEnd::RanOutOfMemory;
  if (m_budget.m_ranTooLong) return ScriptEnd::RanTooLong;
  if (m_budget.m_refused) return ScriptEnd::RanOutOfMemory;
  return status == 0 ? ScriptEnd::Returned : ScriptEnd::Failed;
}

ScriptBudget::GameTime::~GameTime() {
  if (m_budget.m_deadline != Clock::time_point::max()) m_budget.m_deadline += Clock::now() - m_start;
}

}  // namespace engine
