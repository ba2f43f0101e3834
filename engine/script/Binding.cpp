/*
 * Hands objects and texts across the Lua stack, using the tables that tolua keeps in the state.
 * pushObject gives an object out under a bound class, and isObject and toElement check what a
 * script hands back. When an object goes, forget and disown null the box that scripts hold and
 * drop its address from those tables; isObject then turns the empty box down.
 */
#include "engine/script/Binding.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine::script {
namespace {

/// Restores the stack's height.
class StackMark {
public:
  explicit StackMark(lua_State* state) : m_state(state), m_top(lua_gettop(state)) {}
  ~StackMark() { lua_settop(m_state, m_top); }

private:
  lua_State* m_state;
  int m_top;
};

/// Replaces the table on top of the stack by its member, past the metamethods that bound classes have. False when that is nil.
bool descend(lua_State* state, const char* key) {
  if (!lua_istable(state, -1)) return false;
  lua_pushstring(state, key);
  lua_rawget(state, -2);
  lua_remove(state, -2);
  return !lua_isnil(state, -1);
}

// Finds the type's entry in tolua's table of ancestors, keyed by metatable, and asks whether Ref
// is in it. An unbound type has no metatable, so the look-up gives nil and the answer is false.
bool isEngineObject(lua_State* state, const char* type) {
  if (std::string_view(type) == "Ref") return true;
  const StackMark mark(state);
  lua_getfield(state, LUA_REGISTRYINDEX, "tolua_super");
  luaL_getmetatable(state, type);
  lua_rawget(state, -2);
  return descend(state, "Ref");
}

std::string classNameOf(const Ref& object) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr),
                                                         std::free);
  const std::string_view qualified = name.get();
  // "engine::Button" gives "Button". Without a colon, rfind returns npos, and adding 1 wraps to 0,
  // which keeps the whole name.
  return std::string(qualified.substr(qualified.rfind(':') + 1));
}

void eraseKey(lua_State* state, void* key) {
  lua_pushlightuserdata(state, key);
  lua_pushnil(state);
  lua_rawset(state, -3);
}

void nullify(lua_State* state, int index) { *static_cast<void**>(lua_touserdata(state, index)) = nullptr; }

}  // namespace

void pushBytes(lua_State* state, std::string_view bytes) { lua_pushlstring(state, bytes.data(), bytes.size()); }

std::string toBytes(lua_State* state, int index, const char* fallback) {
  // Only an argument left out takes the fallback; an explicit nil goes on to lua_tolstring and
  // comes back as an empty text.
  if (index > lua_gettop(state)) return fallback ? fallback : "";
  size_t length = 0;
  const char* bytes = lua_tolstring(state, index, &length);
  return bytes ? std::string(bytes, length) : std::string();
}

void pushObject(lua_State* state, void* object, const char* type) {
  if (!object || !isEngineObject(state, type)) return tolua_pushusertype(state, object, type);
  Ref& counted = *static_cast<Ref*>(object);
  counted.markSeenByScript();
  const std::string realType = classNameOf(counted);
  tolua_pushusertype(state, object, isEngineObject(state, realType.c_str()) ? realType.c_str() : type);
}

int isObject(lua_State* state, int index, const char* type, int hasDefault, tolua_Error* error) {
  if (!tolua_isusertype(state, index, type, hasDefault, error)) return false;
  if ((hasDefault && lua_isnoneornil(state, index)) || tolua_tousertype(state, index, nullptr)) return true;
  *error = {.index = index, .array = false, .type = type};
  return false;
}

void* toElement(lua_State* state, const char* type, bool mayBeNil) {
  constexpr int kValue = 3;
  tolua_Error error;
  if (!isObject(state, kValue, type, mayBeNil, &error)) tolua_error(state, "#vinvalid type in variable assignment.", &error);
  return tolua_tousertype(state, kValue, nullptr);
}

void forget(lua_State* state, void* object, const char* type) {
  const StackMark mark(state);
  luaL_getmetatable(state, type);
  if (!descend(state, "tolua_ubox")) return;
  lua_pushlightuserdata(state, object);
  lua_rawget(state, -2);
  if (lua_isuserdata(state, -1)) nullify(state, -1);
  lua_pop(state, 1);
  // The address may be used again: were the entry kept, a new object there would be given the old,
  // nulled box.
  eraseKey(state, object);
}

// destroy calls this after the object has been disposed of, so the pointer serves as a table key
// and must not be followed.
void disown(lua_State* state, void* object) {
  const StackMark mark(state);
  if (lua_type(state, 1) != LUA_TUSERDATA) return;
  nullify(state, 1);
  if (lua_getmetatable(state, 1) && descend(state, "tolua_ubox")) eraseKey(state, object);
  lua_getfield(state, LUA_REGISTRYINDEX, "tolua_gc");
  eraseKey(state, object);
}

}  // namespace engine::script
