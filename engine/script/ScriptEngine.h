#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/script/ScriptBudget.h"

struct lua_State;

namespace engine {

/// One Lua state, with the engine's own classes bound. Scripts come from the search paths, as source text only, and have no
/// library for files, commands or native code. Each call from the game is held to the time and memory of `ScriptLimits`.
/// A script's error is logged and goes no further. There is one at a time: the current one, which the engine tells of the
/// objects that go and whose taps it serves.
class ScriptEngine {
public:
  /// Builds the state on the main thread and makes it the current one.
  explicit ScriptEngine(ScriptLimits limits = {});
  /// Builds the state on any thread, for the main thread to make current later: until then it touches nothing but itself,
  /// and nothing may run in it that reaches the game.
  static std::unique_ptr<ScriptEngine> buildApart(ScriptLimits limits = {});
  ScriptEngine(const ScriptEngine&) = delete;
  ScriptEngine& operator=(const ScriptEngine&) = delete;
  /// One that was never current, or has been displaced, leaves the current one as it is.
  ~ScriptEngine();

  /// On the main thread: this one becomes the one at a time, in place of any other.
  void makeCurrent();

  lua_State* state() const { return m_state; }

  /// Each is false after an error.
  bool executeScriptFile(std::string_view name);
  bool executeString(std::string_view source, const char* chunkName = "=text");
  /// Without arguments or results.
  bool executeGlobalFunction(const char* name);
  /// Runs a module's source text as `require` would, and keeps what it returns as the module `name`, so that `require` finds it
  /// there. A source of nothing but white space is not run.
  ScriptEnd loadModule(std::string_view source, const std::string& name);
  /// What the last call that failed logged.
  const std::string& lastError() const { return m_lastError; }

  ScriptBudget& budget() { return m_budget; }

private:
  struct Apart {};
  ScriptEngine(ScriptLimits limits, Apart);

  ScriptEnd callTop(int arguments, int results, const char* what);
  bool logError(const char* outOfMemory = nullptr);

  ScriptBudget m_budget;
  lua_State* m_state;
  std::string m_lastError;
};

}  // namespace engine
