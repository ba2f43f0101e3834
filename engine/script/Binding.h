#pragma once

#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Node.h"
#include "engine/script/Lua.h"

/// What the generated wrappers call where the binding library would trust the script or cut a text short.
/// cmake/GenerateBinding.cmake puts these in.
namespace engine::script {

/// Texts cross with their length, so they may hold zero bytes.
void pushBytes(lua_State* state, std::string_view bytes);
std::string toBytes(lua_State* state, int index, const char* fallback);

/// An engine object is handed over as its real class, if that is bound, and turns null for scripts when it is destroyed.
void pushObject(lua_State* state, void* object, const char* type);
/// An argument may be nil only where it has a default, and never an object that has gone.
int isObject(lua_State* state, int index, const char* type, int hasDefault, tolua_Error* error);
/// The object that a script writes into an array.
void* toElement(lua_State* state, const char* type, bool mayBeNil);
/// Makes the script's reference to the object null.
void forget(lua_State* state, void* object, const char* type);

/// The objects that scripts may destroy, as opposed to the game's own of the same class.
template <class T>
inline std::set<const T*> madeForScripts;

template <class T>
T* adopt(T* object) {
  madeForScripts<T>.insert(object);
  return object;
}

/// Serves `delete` and the collector; the script's reference is the first value on the stack. The game specialises `Disposal`
/// for its singletons.
template <class T>
struct Disposal {
  static bool dispose(T* object) {
    if constexpr (std::is_base_of_v<Node, T>) {
      object->removeFromParent();
    } else {
      if (!madeForScripts<T>.erase(object)) return false;
      delete object;
    }
    return true;
  }
};

/// Nulls the reference that is the first value on the stack, and takes its object off the collector's list.
void disown(lua_State* state, void* object);

template <class T>
void destroy(lua_State* state, T* object) {
  if (!Disposal<T>::dispose(object)) luaL_error(state, "cannot delete an object that the game owns.");
  disown(state, object);
}

}  // namespace engine::script
