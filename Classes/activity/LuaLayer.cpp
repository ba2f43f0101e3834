#include "activity/LuaLayer.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "activity/ActivityLayer.h"
#include "activity/ScriptBinding.h"
#include "activity/ScriptWire.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "data/JsonFile.h"
#include "data/PetManager.h"
#include "engine/core/Files.h"
#include "engine/core/HelperThreads.h"
#include "engine/core/Log.h"
#include "engine/script/Binding.h"

namespace {

void appendScriptFolders() {
  namespace files = engine::files;
  const std::string& package = files::packagePath();
  std::vector<std::string> paths = files::searchPaths();
  for (const std::string& folder :
       {package + "lualib/", package + "protolua/", files::writablePath() + "lua/", package + "lua/"}) {
    if (!std::ranges::count(paths, folder)) paths.push_back(folder);
  }
  files::setSearchPaths(std::move(paths));
}

/// A fraction is cut, and what is neither text nor number reads as 0.
void pushRow(lua_State* state, const rapidjson::Value& row) {
  lua_createtable(state, 0, row.MemberCount());
  for (const auto& [name, value] : row.GetObject()) {
    lua_pushlstring(state, name.GetString(), name.GetStringLength());
    if (value.IsString()) {
      lua_pushlstring(state, value.GetString(), value.GetStringLength());
    } else {
      lua_pushnumber(state, value.IsNumber() ? std::trunc(value.GetDouble()) : 0);
    }
    lua_rawset(state, -3);
  }
}

/// What of the host's start reaches neither the game nor the search paths, so that a helper may do it: the state, with the
/// game's classes and the wire module bound.
std::unique_ptr<engine::ScriptEngine> buildScripts() {
  std::unique_ptr<engine::ScriptEngine> scripts = engine::ScriptEngine::buildApart();
  tolua_Activity_open(scripts->state());
  luaopen_pb(scripts->state());
  lua_settop(scripts->state(), 0);
  return scripts;
}

using ScriptsJob = engine::HelperJob<std::unique_ptr<engine::ScriptEngine>>;

/// The state that a helper builds ahead of the host, until the host takes it. Destroying it at exit waits for the helper.
struct ScriptsAhead {
  std::shared_ptr<ScriptsJob> job;
  /// The last, so that its thread has ended before the job goes.
  engine::HelperThreads helper{1};
};

ScriptsAhead& scriptsAhead() {
  static ScriptsAhead ahead;
  return ahead;
}

/// What the helper built, waiting for it if it is at work; built here if it never started.
std::unique_ptr<engine::ScriptEngine> takeScriptsBuiltAhead() {
  if (const std::shared_ptr<ScriptsJob> job = std::exchange(scriptsAhead().job, nullptr)) {
    if (std::optional<std::unique_ptr<engine::ScriptEngine>> built = job->take()) return std::move(*built);
  }
  return buildScripts();
}

template <class Record>
std::vector<Record*> snapshot(std::map<int, Record>& store) {
  std::vector<Record*> records;
  records.reserve(store.size());
  for (auto& [id, record] : store) records.push_back(&record);
  return records;
}

}  // namespace

LuaLayer::LuaLayer() : m_scripts(takeScriptsBuiltAhead()) { m_scripts->makeCurrent(); }

void LuaLayer::readyHallAhead() { ActivityLayer::readyAhead(); }

void LuaLayer::buildAhead() {
  ScriptsAhead& ahead = scriptsAhead();
  if (Singleton<LuaLayer>::exists() || ahead.job) return;
  ahead.job = std::make_shared<ScriptsJob>();
  ahead.helper.add([job = ahead.job] { job->run(buildScripts); });
}

LuaLayer* LuaLayer::getInstence() {
  // The host is stored before the start script runs, which may well ask for it.
  if (!Singleton<LuaLayer>::exists()) Singleton<LuaLayer>::get()->start();
  return Singleton<LuaLayer>::get();
}

void LuaLayer::Purge() { Singleton<LuaLayer>::purge(); }

void LuaLayer::start() {
  appendScriptFolders();
  m_scripts->executeScriptFile("hello.lua");
}

void LuaLayer::callLua(const char* globalName) { m_scripts->executeGlobalFunction(globalName); }

void LuaLayer::loadJson(lua_State* caller, const char* path) {
  rapidjson::Document table;
  if (!GetDataFromJson(path, table)) return engine::log("!!!!");

  lua_settop(caller, 0);
  lua_getglobal(caller, "c_table_data");
  luaL_checktype(caller, 1, LUA_TTABLE);
  if (!table.IsArray()) return;
  for (rapidjson::SizeType index = 0; index < table.Size(); ++index) {
    if (!table[index].IsObject()) continue;
    pushRow(caller, table[index]);
    lua_rawseti(caller, 1, index + 1);
  }
}

std::vector<PetItem*> LuaLayer::luaGetPets() { return snapshot(PetManager::getInstence()->my_pets); }

std::vector<Equip*> LuaLayer::luaGetEquips() { return snapshot(CGlobalEquipInfo::GetInstance()->tagEquip); }

std::vector<Prop*> LuaLayer::luaGetProps() { return snapshot(CGlobalPropInfo::GetInstance()->tagProp); }
