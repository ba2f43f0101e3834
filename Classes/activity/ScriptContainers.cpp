/*
 * Gives scripts index-checked access to the game's vectors and maps through tolua. The vector and
 * map templates share a base that checks arguments, creates and destroys containers, and opens the
 * class's table. Binding a container records the type names that later checks and pushes read, so
 * its functions work only after `bind`. Objects reach scripts either as plain references or as
 * copies that Lua's collector deletes.
 */
#include "activity/ScriptContainers.h"

#include <algorithm>
#include <map>
#include <vector>

#include "activity/ActivityLayer.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "data/PetManager.h"
#include "data/RewardItem.h"
#include "engine/script/Binding.h"

namespace script = engine::script;

namespace {

/// The name by which the .pkg files know a type.
template <class T>
const char* typeName = nullptr;

// Names the arguments that must follow the container itself: a key comes at stack index 2, and an
// element at 3 after a key or at 2 without one.
enum class Takes { Nothing, Key, Element, KeyAndElement };

template <class T>
T* toObject(lua_State* state, int index) {
  return static_cast<T*>(tolua_tousertype(state, index, nullptr));
}

template <class T>
int collect(lua_State* state) {
  script::destroy(state, toObject<T>(state, 1));
  return 0;
}

// The copy belongs to the script. Registering the top of the stack with the collector gets it
// deleted later, so the push must come directly before.
template <class T>
int pushOwnedCopy(lua_State* state, const T& value) {
  script::pushObject(state, script::adopt(new T(value)), typeName<T>);
  tolua_register_gc(state, lua_gettop(state));
  return 1;
}

// `tolua_error` raises a Lua error and does not return. The prefix "#f" makes tolua add which
// argument had the wrong type, taken from `error`.
int refuse(lua_State* state, const char* function, tolua_Error& error) {
  tolua_error(state, ("#ferror in function '" + std::string(function) + "'.").c_str(), &error);
  return 0;
}

/// What vectors and maps have in common. Calls fail with the texts of the generated wrappers.
template <class Container, class Element>
struct ContainerBinding {
  // The checks stop at the first misfit, so `error` describes that one. After them `next` is the
  // first index that must be empty: 2 for Nothing, 3 for Key or Element, 4 for KeyAndElement. A
  // surplus argument is therefore an error too.
  static Container& self(lua_State* state, const char* function, Takes takes = Takes::Nothing) {
    tolua_Error error;
    int next = 2;
    bool fits = tolua_isusertype(state, 1, typeName<Container>, false, &error);
    if (takes == Takes::Key || takes == Takes::KeyAndElement) fits = fits && tolua_isnumber(state, next++, false, &error);
    if (takes == Takes::Element || takes == Takes::KeyAndElement) {
      fits = fits && script::isObject(state, next++, typeName<Element>, false, &error);
    }
    if (!fits || !tolua_isnoobj(state, next, &error)) refuse(state, function, error);
    Container* container = toObject<Container>(state, 1);
    if (!container) luaL_error(state, "invalid 'self' in function '%s'", function);
    return *container;
  }

  // Creators are called on the class's table, as in `std.vector_Node__:new()`, so index 1 holds a
  // table instead of an object and nothing may follow it.
  static void checkClassCall(lua_State* state) {
    tolua_Error error;
    if (!tolua_isusertable(state, 1, typeName<Container>, false, &error) || !tolua_isnoobj(state, 2, &error)) {
      refuse(state, "new", error);
    }
  }

  // Leaves out the collector registration that `createLocal` makes, so ending the container is
  // left to the script's `delete`.
  static int create(lua_State* state) {
    checkClassCall(state);
    script::pushObject(state, script::adopt(new Container), typeName<Container>);
    return 1;
  }

  static int createLocal(lua_State* state) {
    checkClassCall(state);
    return pushOwnedCopy(state, Container());
  }

  static int destroy(lua_State* state) {
    script::destroy(state, &self(state, "delete"));
    return 0;
  }

  static int size(lua_State* state) {
    lua_pushinteger(state, self(state, "size").size());
    return 1;
  }

  /// Leaves the class's table open for the caller's own functions.
  static void beginClass(lua_State* state, const char* type, const char* elementType) {
    // The names are stored per C++ type, so a type bound twice, such as PetItem in a vector and in
    // a map, must get the same name both times.
    typeName<Container> = type;
    typeName<Element> = elementType;
    // Makes a Lua identifier of the C++ name: "std::vector<Node*>" becomes "vector_Node__", and
    // "std::map<int,PetItem>" becomes "map_int_PetItem_".
    std::string luaName = std::string(type).substr(std::string_view("std::").size());
    std::ranges::replace_if(
        luaName, [](char letter) { return std::string_view("<>,*").find(letter) != std::string_view::npos; }, '_');

    tolua_usertype(state, type);
    tolua_cclass(state, luaName.c_str(), type, "", collect<Container>);
    tolua_beginmodule(state, luaName.c_str());
    tolua_function(state, "new", create);
    tolua_function(state, "new_local", createLocal);
    tolua_function(state, ".call", createLocal);
    tolua_function(state, "delete", destroy);
    tolua_function(state, "size", size);
  }
};

/// An element is read in place, so a script can change it through the result.
template <class Stored>
struct VectorBinding : ContainerBinding<std::vector<Stored>, std::remove_pointer_t<Stored>> {
  using Element = std::remove_pointer_t<Stored>;
  using Base = ContainerBinding<std::vector<Stored>, Element>;

  // A vector of pointers stores the script's object itself and does not own it; a vector of values
  // stores a copy.
  static Stored argument(lua_State* state, int index) {
    if constexpr (std::is_pointer_v<Stored>) {
      return toObject<Element>(state, index);
    } else {
      return *toObject<Element>(state, index);
    }
  }

  static Stored& slot(lua_State* state, std::vector<Stored>& vector) {
    // Indices count from 0. The negated test also refuses NaN, for which both comparisons are
    // false. With three elements 2.9 passes and is cut to 2, while 3 and -0.5 raise an error.
    const double index = lua_tonumber(state, 2);
    if (!(index >= 0 && index < vector.size())) luaL_error(state, "array indexing out of range.");
    return vector[static_cast<size_t>(index)];
  }

  static int read(lua_State* state) {
    Stored& stored = slot(state, Base::self(state, ".geti", Takes::Key));
    if constexpr (std::is_pointer_v<Stored>) {
      script::pushObject(state, stored, typeName<Element>);
    } else {
      script::pushObject(state, &stored, typeName<Element>);
    }
    return 1;
  }

  static int write(lua_State* state) {
    Stored& stored = slot(state, Base::self(state, ".seti", Takes::KeyAndElement));
    stored = argument(state, 3);
    return 0;
  }

  static int append(lua_State* state) {
    Base::self(state, "push_back", Takes::Element).push_back(argument(state, 2));
    return 0;
  }

  static int clear(lua_State* state) {
    Base::self(state, "clear").clear();
    return 0;
  }

  static void bind(lua_State* state, const char* type, const char* elementType) {
    Base::beginClass(state, type, elementType);
    tolua_function(state, ".geti", read);
    tolua_function(state, ".seti", write);
    tolua_function(state, "push_back", append);
    tolua_function(state, "clear", clear);
    tolua_endmodule(state);
  }
};

/// A record is read as a copy, and a key that the map lacks as nil.
template <class Record>
struct MapBinding : ContainerBinding<std::map<int, Record>, Record> {
  using Base = ContainerBinding<std::map<int, Record>, Record>;

  static int read(lua_State* state) {
    const auto& map = Base::self(state, ".geti", Takes::Key);
    const auto found = map.find(lua_tointeger(state, 2));
    return found == map.end() ? 0 : pushOwnedCopy(state, found->second);
  }

  static int write(lua_State* state) {
    auto& map = Base::self(state, ".seti", Takes::KeyAndElement);
    // Adds a record under a new key, or overwrites the present one in place, so pointers to that
    // record stay valid and see the new values.
    map[lua_tointeger(state, 2)] = *toObject<Record>(state, 3);
    return 0;
  }

  static int empty(lua_State* state) {
    lua_pushboolean(state, Base::self(state, "empty").empty());
    return 1;
  }

  static int clear(lua_State* state) {
    // Goes through `replaceRecords` instead of the map's own `clear`, so that the team can unseat
    // records of the kinds it holds before they are destroyed.
    replaceRecords(Base::self(state, "clear"), {});
    return 0;
  }

  static void bind(lua_State* state, const char* type, const char* recordType) {
    Base::beginClass(state, type, recordType);
    tolua_function(state, ".geti", read);
    tolua_function(state, ".seti", write);
    tolua_function(state, "empty", empty);
    tolua_function(state, "clear", clear);
    tolua_endmodule(state);

    // Only these maps hand scripts a record of their own, so the record's class has no collector yet.
    luaL_getmetatable(state, recordType);
    tolua_function(state, ".collector", collect<Record>);
    lua_pop(state, 1);
  }
};

}  // namespace

// Each `tolua_beginmodule` needs its `tolua_endmodule`, as they push and pop the table that the
// calls between them fill. Element names must equal those of the bound classes, because types are
// checked by name.
void bindContainers(lua_State* state) {
  tolua_usertype(state, "BuffItem");
  tolua_beginmodule(state, nullptr);
  tolua_module(state, "std", false);
  tolua_beginmodule(state, "std");
  VectorBinding<engine::Node*>::bind(state, "std::vector<Node*>", "Node");
  VectorBinding<RewardItem>::bind(state, "std::vector<RewardItem>", "RewardItem");
  VectorBinding<PetItem*>::bind(state, "std::vector<PetItem*>", "PetItem");
  VectorBinding<Equip*>::bind(state, "std::vector<Equip*>", "Equip");
  VectorBinding<Prop*>::bind(state, "std::vector<Prop*>", "Prop");
  VectorBinding<Attribute>::bind(state, "std::vector<Attribute>", "Attribute");
  VectorBinding<ActivityInfo*>::bind(state, "std::vector<ActivityInfo*>", "ActivityInfo");
  VectorBinding<BuffItem>::bind(state, "std::vector<BuffItem>", "BuffItem");
  MapBinding<PetItem>::bind(state, "std::map<int,PetItem>", "PetItem");
  MapBinding<Equip>::bind(state, "std::map<int,Equip>", "Equip");
  MapBinding<Prop>::bind(state, "std::map<int,Prop>", "Prop");
  tolua_endmodule(state);
  tolua_endmodule(state);
}
