#pragma once

#include <string_view>

struct lua_State;

namespace engine {

/// One Lua state, with the engine's own classes bound. Scripts come from the search paths, as source text only, and have no
/// library for files, commands or native code. A script's error is logged and goes no further. There is one at a time.
class ScriptEngine {
public:
  ScriptEngine();
  ScriptEngine(const ScriptEngine&) = delete;
  ScriptEngine& operator=(const ScriptEngine&) = delete;
  ~ScriptEngine();

  lua_State* state() const { return m_state; }

  /// Each is false after an error.
  bool executeScriptFile(std::string_view name);
  bool executeString(std::string_view source, const char* chunkName = "=text");
  /// Without arguments or results.
  bool executeGlobalFunction(const char* name);

private:
  bool callTop();
  bool logError();

  lua_State* m_state;
};

}  // namespace engine
