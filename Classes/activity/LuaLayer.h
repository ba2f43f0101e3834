#pragma once

#include <memory>
#include <vector>

#include "engine/script/ScriptEngine.h"

struct PetItem;
struct Equip;
struct Prop;

/// The host of the scripts: it runs "hello.lua" when it is first asked for, and calls the scripts' globals at fixed moments.
/// It lives until the application ends; returning to the login scene keeps it. A script's error is logged and the game goes on.
class LuaLayer {
public:
  /// Takes the state that `buildAhead` had built, or builds one.
  LuaLayer();

  static LuaLayer* getInstence();
  static void Purge();
  /// For the login scene, which the host's first start follows: has a helper build the state and bind the game's classes to
  /// it, so that the first message only runs the start script. It starts no script; with a host already there it does nothing.
  static void buildAhead();

  void callLua(const char* globalName);
  /// The scripts read the message through `MsgPool::getCurrCmd` and `getCurrMsgData`.
  void callLuaHandleMsg() { callLua("onHandleMsg"); }

  // The activity hall.
  void runLua() { callLua("showActivity"); }
  /// For the town, whose button opens the hall: has the hall's pictures decoded ahead. It starts no script.
  static void readyHallAhead();
  void callLuaOnActivityJsonLoaded() { callLua("onActivityJsonLoaded"); }
  void callLuaOnCloseActivity() { callLua("onCloseActivity"); }

  // Screens that are written as scripts.
  void OpenTB() { callLua("OpenTB"); }  ///< The camp team battle.
  void OpenGuildFight() { callLua("OpenGuildFight"); }
  void OpenPetPvp() { callLua("OpenPetPvp"); }
  void openkelvadra() { callLua("openkelvadra"); }
  void openDoctor() { callLua("openDoctor"); }
  void openDoctor1() { callLua("openDoctor_1"); }
  void openLiLian() { callLua("openLiLian"); }      ///< The trials (lilian).
  void openWeiZhang() { callLua("openWeiZhang"); }  ///< The medals (weizhang).
  void openLuanDou() { callLua("openLuanDou"); }    ///< The melee (luandou).
  void openPetMap() { callLua("openPetMap"); }
  void openMega() { callLua("openMega"); }
  void OncloseWaiting() { callLua("closeWaiting"); }

  /// For scripts: writes a data table's rows into their global table "c_table_data", under the keys from 1.
  void loadJson(lua_State* caller, const char* path);
  /// For scripts: the stores' records by ascending id. The stores still own them.
  std::vector<PetItem*> luaGetPets();
  std::vector<Equip*> luaGetEquips();
  std::vector<Prop*> luaGetProps();

  engine::ScriptEngine& scripts() { return *m_scripts; }

private:
  void start();

  std::unique_ptr<engine::ScriptEngine> m_scripts;
};
