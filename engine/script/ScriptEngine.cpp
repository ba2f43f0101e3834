/*
 * Builds a Lua state, narrows its libraries with the prelude and runs source text in it. Strings,
 * global functions and modules are put on the stack and run by callTop, which opens a budget Call
 * around the protected call and sends failures to logError. Taps take another way in, through
 * TapHandler, which opens a Call of its own. Tap handlers and the destruction hook share the
 * current state, so makeCurrent has to come before a script binds a tap.
 */
#include "engine/script/ScriptEngine.h"

#include <memory>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/script/Binding.h"
#include "engine/ui/Widget.h"

int tolua_engine_open(lua_State* state);

namespace engine {
namespace {

/// Runs once, before any script, and is handed `readScript` and `writeLog`. LuaJIT does not verify bytecode, so every way of
/// loading a chunk is narrowed to text.
constexpr std::string_view kPrelude = R"lua(
local readScript, writeLog = ...
local loadAnything = load

function load(chunk, name, _, ...) return loadAnything(chunk, name, "t", ...) end
loadstring = load

local function loadScript(name)
  local source = readScript(name)
  if not source then return nil, "cannot open " .. name end
  return loadAnything(source, "@" .. name, "t")
end
loadfile = loadScript
function dofile(name) return assert(loadScript(name))() end

local function findModule(name)
  local file = name:gsub("%.", "/") .. ".lua"
  local source = readScript(file)
  if not source then return "\n\tno file '" .. file .. "' in the search paths" end
  return assert(loadAnything(source, "@" .. file, "t"))
end
package.loaders = {package.loaders[1], findModule}
package.loadlib, package.searchpath = nil, nil

os = {clock = os.clock, date = os.date, difftime = os.difftime, time = os.time}
debug = {traceback = debug.traceback}
package.loaded.os, package.loaded.debug = os, debug
tolua.takeownership = nil

function print(...)
  local words = {}
  for i = 1, select("#", ...) do words[i] = tostring((select(i, ...))) end
  writeLog(table.concat(words, "\t"))
end
)lua";

// Set together with the budget by makeCurrent, and cleared together when the current engine is
// destroyed.
lua_State* currentState = nullptr;
ScriptBudget* currentBudget = nullptr;
/// Tells the states that have lived at one address apart.
unsigned currentGeneration = 0;

int readScript(lua_State* state) {
  const std::string_view name = luaL_checkstring(state, 1);
  // Returning no values reads as nil in the prelude, so a refused name and a missing file look the
  // same to a script.
  if (files::isAbsolute(name) || name.find("..") != name.npos) return 0;
  const auto source = files::read(name);
  if (!source) return 0;
  script::pushBytes(state, *source);
  return 1;
}

int writeLog(lua_State* state) {
  log("[lua] %s", luaL_checkstring(state, 1));
  return 0;
}

// A table or nil as the error value has no text, hence the substitute. The pointer belongs to the
// value on the stack, so use or copy it before popping.
const char* errorText(lua_State* state) {
  const char* text = lua_tostring(state, -1);
  return text ? text : "an error without a message";
}

// Serves as the message handler of lua_pcall, which runs it before the failed frames are unwound;
// afterwards there would be nothing left to trace. Level 1 leaves this function itself out.
int addTraceback(lua_State* state) {
  const char* message = lua_tostring(state, 1);
  luaL_traceback(state, state, message ? message : "an error without a message", 1);
  return 1;
}

/// A script's function that a widget calls on each tap. It lets go of the function when the widget does, unless its state has
/// gone first.
class TapHandler {
public:
  // Takes over a registry reference. Copies are forbidden because each would release the same
  // reference.
  TapHandler(lua_State* state, int function) : m_state(state), m_function(function), m_generation(currentGeneration) {}
  TapHandler(const TapHandler&) = delete;
  TapHandler& operator=(const TapHandler&) = delete;
  ~TapHandler() {
    if (isLive()) luaL_unref(m_state, LUA_REGISTRYINDEX, m_function);
  }

  void call(Widget* sender) const {
    if (!isLive()) return;
    // Declared first, so it is emptied last, after the budget's Call has ended.
    const AutoreleasePool pool;
    const int top = lua_gettop(m_state);
    lua_pushcfunction(m_state, addTraceback);
    lua_rawgeti(m_state, LUA_REGISTRYINDEX, m_function);
    script::pushObject(m_state, sender, "Widget");
    const ScriptBudget::Call call(*currentBudget);
    // The handler sits at top + 1, below the function and its one argument. The message is logged
    // before the stack is cut back, which removes both it and the handler.
    if (lua_pcall(m_state, 1, 0, top + 1) != 0) log("[lua error] %s", errorText(m_state));
    lua_settop(m_state, top);
  }

private:
  bool isLive() const { return currentState == m_state && currentGeneration == m_generation; }

  lua_State* m_state;
  int m_function;
  unsigned m_generation;
};

/// `onTap(widget, function)`: the widget calls the function, with itself, on each tap, in place of what it did before.
int bindTap(lua_State* state) {
  tolua_Error error;
  if (!script::isObject(state, 1, "Widget", 0, &error) || !lua_isfunction(state, 2) || !tolua_isnoobj(state, 3, &error)) {
    tolua_error(state, "#ferror in function 'onTap'.", &error);
    return 0;
  }
  auto* widget = static_cast<Widget*>(tolua_tousertype(state, 1, nullptr));
  if (!widget) return luaL_error(state, "invalid 'self' in function 'onTap'");
  // luaL_ref pops the value that it stores, so it is given a copy of the argument.
  lua_pushvalue(state, 2);
  // The shared pointer lets the callback be copied, while the function is released once, with the
  // last copy.
  auto handler = std::make_shared<TapHandler>(state, luaL_ref(state, LUA_REGISTRYINDEX));
  widget->onTap(widget, [handler](Widget* sender) { handler->call(sender); });
  return 0;
}

}  // namespace

ScriptEngine::ScriptEngine(ScriptLimits limits) : ScriptEngine(limits, Apart{}) { makeCurrent(); }

ScriptEngine::ScriptEngine(ScriptLimits limits, Apart) : m_budget(limits), m_state(luaL_newstate()) {
  // Comes before the libraries, so that what they allocate passes through the budget's allocator
  // and is counted. No Call is open yet, so nothing is refused while the state is built.
  m_budget.watch(m_state);
  // The list leaves out io, ffi and jit; the prelude then trims package, os and debug further.
  for (lua_CFunction open :
       {luaopen_base, luaopen_package, luaopen_table, luaopen_string, luaopen_math, luaopen_bit, luaopen_os, luaopen_debug}) {
    lua_pushcfunction(m_state, open);
    lua_call(m_state, 0, 0);
  }
  tolua_engine_open(m_state);
  lua_register(m_state, "onTap", bindTap);

  // Runs once the libraries and bindings are open, because it replaces some of their members. The
  // two C functions go in as the chunk's arguments and stay its locals, so they never become
  // globals.
  luaL_loadbuffer(m_state, kPrelude.data(), kPrelude.size(), "=prelude");
  lua_pushcfunction(m_state, readScript);
  lua_pushcfunction(m_state, writeLog);
  lua_call(m_state, 2, 0);
}

std::unique_ptr<ScriptEngine> ScriptEngine::buildApart(ScriptLimits limits) {
  // The constructor is private, out of reach of std::make_unique.
  return std::unique_ptr<ScriptEngine>(new ScriptEngine(limits, Apart{}));
}

void ScriptEngine::makeCurrent() {
  currentState = m_state;
  currentBudget = &m_budget;
  ++currentGeneration;
  // The hook captures nothing and reads currentState when an object dies, so it follows whichever
  // state is current then.
  Ref::setDestructionHook([](Ref* object) { script::forget(currentState, object, "Ref"); });
}

ScriptEngine::~ScriptEngine() {
  // No other live state has this one's address, so the test tells whether this one is the current one.
  if (currentState == m_state) {
    // Undone before lua_close, whose finalizers may destroy engine objects: the hook must not
    // enter a closing state, and tap handlers released then must not touch its registry. The
    // budget, a member, is still alive to serve the allocator.
    Ref::setDestructionHook(nullptr);
    currentState = nullptr;
    currentBudget = nullptr;
  }
  lua_close(m_state);
}

bool ScriptEngine::executeScriptFile(std::string_view name) {
  const auto source = files::read(name);
  if (!source) reportMissing("script", name);
  return source && executeString(*source, ("@" + std::string(name)).c_str());
}

bool ScriptEngine::executeString(std::string_view source, const char* chunkName) {
  // A chunk that fails to load leaves its message where the function would have been, and logError
  // takes it from there.
  if (luaL_loadbufferx(m_state, source.data(), source.size(), chunkName, "t") != 0) return logError();
  return callTop(0, 0, chunkName) == ScriptEnd::Returned;
}

bool ScriptEngine::executeGlobalFunction(const char* name) {
  // A raw look-up, since a script may have given the globals a metatable that raises errors.
  lua_pushstring(m_state, name);
  lua_rawget(m_state, LUA_GLOBALSINDEX);
  if (lua_isfunction(m_state, -1)) return callTop(0, 0, name) == ScriptEnd::Returned;
  lua_pop(m_state, 1);
  lua_pushfstring(m_state, "%s is not a function", name);
  return logError();
}

ScriptEnd ScriptEngine::loadModule(std::string_view source, const std::string& name) {
  if (source.find_first_not_of(" \t\r\n\f\v") == source.npos) {
    lua_pushfstring(m_state, "%s.lua: an empty script", name.c_str());
    logError();
    return ScriptEnd::Empty;
  }
  const std::string chunkName = "@" + name + ".lua";
  // Whatever does not load ends as NotText, a syntax error as much as bytecode.
  if (luaL_loadbufferx(m_state, source.data(), source.size(), chunkName.c_str(), "t") != 0) {
    logError();
    return ScriptEnd::NotText;
  }
  // The module receives its own name as its argument, as under `require`.
  lua_pushlstring(m_state, name.data(), name.size());
  const ScriptEnd end = callTop(1, 1, chunkName.c_str());
  if (end != ScriptEnd::Returned) return end;

  // As `require` keeps it: what the module returned, or else what it stored itself, or else true.
  lua_getfield(m_state, LUA_REGISTRYINDEX, "_LOADED");
  // The stack holds the result, then the table of loaded modules. If the result is nil and nothing
  // is stored, lua_replace moves true into the result's slot. A result of false is not nil, so it
  // is stored as it is.
  if (lua_isnil(m_state, -2)) {
    lua_getfield(m_state, -1, name.c_str());
    const bool storedItself = !lua_isnil(m_state, -1);
    lua_pop(m_state, 1);
    if (storedItself) {
      lua_pop(m_state, 2);
      return end;
    }
    lua_pushboolean(m_state, 1);
    lua_replace(m_state, -3);
  }
  // lua_setfield takes its value from the top, so table and result change places first.
  lua_insert(m_state, -2);
  lua_setfield(m_state, -2, name.c_str());
  lua_pop(m_state, 1);
  return end;
}

ScriptEnd ScriptEngine::callTop(int arguments, int results, const char* what) {
  const AutoreleasePool pool;
  // The function's own index, where the handler is slipped in beneath it. With the function at 1
  // and one argument at 2, this is 2 - 1 = 1; after the insertion the function is at 2 and the
  // argument at 3. Removing the handler afterwards moves a result down into its place.
  const int handler = lua_gettop(m_state) - arguments;
  lua_pushcfunction(m_state, addTraceback);
  lua_insert(m_state, handler);
  ScriptEnd end = ScriptEnd::Returned;
  {
    // The Call's destructor puts back the flags that end reads, so end must be asked inside this
    // block.
    const ScriptBudget::Call call(m_budget);
    end = call.end(lua_pcall(m_state, arguments, results, handler));
  }
  if (end != ScriptEnd::Returned) logError(end == ScriptEnd::RanOutOfMemory ? what : nullptr);
  lua_remove(m_state, handler);
  return end;
}

// Takes the message off the top of the stack and returns false, so that callers can return its
// result directly.
bool ScriptEngine::logError(const char* outOfMemory) {
  m_lastError = errorText(m_state);
  // Running out of memory comes without a place, so it is told whose call it was.
  if (outOfMemory) {
    // Skips the mark that Lua expects before a chunk's name: "@shop.lua" is logged as "shop.lua".
    // The limit is shown in whole MiB, so 128 << 20 bytes reads as 128.
    m_lastError = std::string(outOfMemory + (*outOfMemory == '@' || *outOfMemory == '=')) + ": " + m_lastError +
                  " (the scripts may hold " + std::to_string(m_budget.limits().memory >> 20) + " MiB)";
  }
  log("[lua error] %s", m_lastError.c_str());
  lua_pop(m_state, 1);
  return false;
}

}  // namespace engine
