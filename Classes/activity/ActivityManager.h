#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine::http {
struct Response;
}

/// One activity that the server runs: its times are server seconds, and the end is exclusive.
struct ActivityData {
  int id = 0;
  int type = 0;
  int begin = 0;
  int end = 0;
};

std::string getActivityJsonUrl(const std::string& name);
std::string getActivityLuaUrl(const std::string& name);
/// Where a downloaded definition lies: the writable folder's "Activitys/".
std::string getActivityLocalPath(const std::string& name);
/// Whether the package or an earlier download has the script.
bool isActivityLuaFileExt(const std::string& name);

/// Fetches the activity definitions and scripts that are missing, once each, and raises the event that all are present. The
/// activity hall creates it when its list arrives and purges it when it closes.
///
/// Downloads come over https from a verified peer (plain http from this machine alone), with no redirect to anywhere else, and
/// only a reply of status 200 counts. A definition must parse, and a script must be source text that runs within the scripts'
/// time and memory, before it takes its name; anything else, an empty body too, is a failed transfer and nothing of it is
/// kept. A script that passes has been loaded as its module. The folders are the owner's alone.
class ActivityManager : public engine::Ref {
public:
  static ActivityManager* getInstence();
  static void purge();
  /// The login scene calls it at its start: an "Activitys" folder left open to everyone becomes the owner's only.
  static void changeOldActivityJsonMod();

  /// Only the keys count: the activity types whose scripts are wanted.
  void loadActivityLuaFiles(const std::map<int, bool>& types);
  void loadActivityJsons(const std::vector<ActivityData>& activities);
  /// Raises the event once nothing is missing.
  void loadCom();

private:
  enum class Kind { Definition, Script };
  void fetch(Kind kind, const std::string& name);
  void onLoaded(Kind kind, const engine::http::Response& response);

  int m_jsonsLeft = -1;  ///< -1 until the definitions are asked for.
  int m_scriptsLeft = -1;
  bool m_discarded = false;
};
