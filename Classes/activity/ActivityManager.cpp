/*
 * Keeps local copies of the definitions and scripts of the server's activities. The two load
 * methods count what is missing and start one request for each; onLoaded checks a reply, writes it
 * under the writable folder and counts it off. loadCom raises EVENT_ACTIVITIES_LOADED only when
 * both counts stand at zero, so both load methods have to be called, in either order. A failed
 * transfer leaves its count as it is and shows a message.
 */
#include "activity/ActivityManager.h"

#include <rapidjson/document.h>
#include <sys/stat.h>

#include <filesystem>

#include "activity/LuaLayer.h"
#include "data/Config.h"
#include "data/QorEvent.h"
#include "engine/core/Files.h"
#include "engine/core/Http.h"
#include "engine/core/Log.h"
#include "net/AddressPolicy.h"
#include "shell/WaitingLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"

namespace files = engine::files;
namespace http = engine::http;

namespace {

constexpr mode_t kOwnerOnly = S_IRWXU;

engine::RefPtr<ActivityManager>& theManager() {
  static engine::RefPtr<ActivityManager> manager;
  return manager;
}

std::string folderOf(bool definitions) { return files::writablePath() + (definitions ? "Activitys" : "lua"); }

bool makeOwnFolder(const std::string& folder) {
  // mkdir fails when something already has the name, so the second step accepts only a directory
  // and narrows its mode to the owner's. A plain file there, or a chmod that fails, gives false,
  // and onLoaded then writes nothing.
  if (::mkdir(folder.c_str(), kOwnerOnly) == 0) return true;
  struct stat status = {};
  return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && ::chmod(folder.c_str(), kOwnerOnly) == 0;
}

bool isDefinition(std::string_view bytes) {
  rapidjson::Document document;
  // A file nested deeper than the stack would take the game down with a recursive parse.
  document.Parse<rapidjson::kParseIterativeFlag>(bytes.data(), bytes.size());
  // A bare number, string or array parses as JSON too, but only an object has named members to
  // look up.
  return !document.HasParseError() && document.IsObject();
}

/// A script is run as the hall's `require` would run it, within the scripts' time and memory. One that is empty, is not source
/// text, or is stopped by either bound is refused; one that merely fails is kept, and its activity gets the common panel.
bool isScript(std::string_view bytes, const std::string& name) {
  // Activity7.lua is loaded as the module Activity7; the suffix is four characters long.
  const std::string module = name.ends_with(".lua") ? name.substr(0, name.size() - 4) : name;
  switch (LuaLayer::getInstence()->scripts().loadModule(bytes, module)) {
    case engine::ScriptEnd::Returned:
    case engine::ScriptEnd::Failed: return true;
    case engine::ScriptEnd::Empty:
    case engine::ScriptEnd::NotText:
    case engine::ScriptEnd::RanTooLong:
    case engine::ScriptEnd::RanOutOfMemory: return false;
  }
  return false;
}

/// A tag is a bare file name that we made ourselves; a reply cannot steer where it lands.
bool isPlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

}  // namespace

std::string getActivityJsonUrl(const std::string& name) { return Config::getInstence()->getActivityUrl() + name; }

std::string getActivityLuaUrl(const std::string& name) { return Config::getInstence()->getLuaFileUrl() + name; }

std::string getActivityLocalPath(const std::string& name) { return files::writablePath() + "Activitys/" + name; }

bool isActivityLuaFileExt(const std::string& name) {
  return std::filesystem::exists(files::packagePath() + "lua/" + name) ||
         std::filesystem::exists(files::writablePath() + "lua/" + name);
}

ActivityManager* ActivityManager::getInstence() {
  if (!theManager()) theManager() = engine::RefPtr<ActivityManager>(engine::create<ActivityManager>());
  return theManager().get();
}

void ActivityManager::purge() {
  // The manager may outlive this until the frame ends; what reaches it meanwhile is a discarded opening's.
  if (theManager()) theManager()->m_discarded = true;
  // The next getInstence builds a new manager, with both counts back at -1.
  theManager() = nullptr;
}

void ActivityManager::changeOldActivityJsonMod() {
  const std::string folder = folderOf(true);
  // Only the folder's own mode changes, and a folder that is absent is not created.
  if (std::filesystem::is_directory(folder)) ::chmod(folder.c_str(), kOwnerOnly);
}

void ActivityManager::loadActivityLuaFiles(const std::map<int, bool>& types) {
  // Counted afresh on each call. With types 3, 4 and 8 wanted and the script of 4 present, two
  // requests go out; with all present the count stays 0 and loadCom runs at once.
  m_scriptsLeft = 0;
  for (const auto& [type, wanted] : types) {
    const std::string name = "Activity" + std::to_string(type) + ".lua";
    if (isActivityLuaFileExt(name)) continue;
    ++m_scriptsLeft;
    fetch(Kind::Script, name);
  }
  if (m_scriptsLeft == 0) loadCom();
}

void ActivityManager::loadActivityJsons(const std::vector<ActivityData>& activities) {
  m_jsonsLeft = 0;
  for (const ActivityData& activity : activities) {
    const std::string name = "ClientActivity" + std::to_string(activity.id) + ".json";
    if (std::filesystem::exists(getActivityLocalPath(name))) continue;
    ++m_jsonsLeft;
    fetch(Kind::Definition, name);
  }
  if (m_jsonsLeft == 0) loadCom();
}

void ActivityManager::loadCom() {
  // A count of -1 means that its load method has not been called, which holds the event back even
  // when the other kind is complete.
  if (m_jsonsLeft == 0 && m_scriptsLeft == 0) QorEventCenter::getInstence()->dispatchEvent(EVENT_ACTIVITIES_LOADED);
}

// The name travels as the request's tag, which is how onLoaded learns the file to write.
void ActivityManager::fetch(Kind kind, const std::string& name) {
  std::string url = kind == Kind::Definition ? getActivityJsonUrl(name) : getActivityLuaUrl(name);
  const auto allows = std::bind_front(&AddressPolicy::allows, AddressPolicy::ofPackage());
  http::send({.url = std::move(url), .tag = name, .allows = allows}, this,
             [this, kind](const http::Response& response) { onLoaded(kind, response); });
}

void ActivityManager::onLoaded(Kind kind, const http::Response& response) {
  if (m_discarded) return;
  const bool definition = kind == Kind::Definition;
  const std::string& name = response.tag;
  const std::string folder = folderOf(definition);
  // The order matters: the name is checked before isScript, since that check already runs the
  // body, and nothing is written until the whole test has passed.
  const bool sound =
      response.succeeded() && isPlainName(name) && (definition ? isDefinition(response.body) : isScript(response.body, name));
  if (!sound || !makeOwnFolder(folder) || !files::writeAtomically(folder + "/" + name, response.body)) {
    engine::log(definition ? "load json onebyone err !" : "load lua err !");
    engine::log("err code:%d", response.status);
    engine::log("err buf:%s", response.error.empty() ? "not a sound file" : response.error.c_str());
    showMessage("Activity_json_load_failed");
    WaitingLayer::hide();
    return;
  }
  if (definition) {
    --m_jsonsLeft;
    loadCom();
  } else if (--m_scriptsLeft == 0) {
    loadCom();
  }
}
