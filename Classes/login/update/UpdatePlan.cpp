/*
 * Works out which packages take a device on from its installed version. The numbered run moves
 * `reached` forward first and the extra updates continue from there, so the versions in a plan
 * strictly rise.
 */
#include "login/update/UpdatePlan.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"

UpdatePlan planUpdate(const engine::PropertyList& versions, int installedVersion) {
  UpdatePlan plan;
  int reached = installedVersion;

  // The bound keeps reached + 1 from overflowing. With 7 installed and folders for 8, 9 and 11,
  // the run ends with reached at 9.
  while (reached < std::numeric_limits<int>::max()) {
    const std::string next = std::to_string(reached + 1);
    const std::string& folder = versions[next].asString();
    if (folder.empty()) break;
    const std::string folderUrl = versions["assets_url"].asString() + folder;
    const int kilobytes = versions["size_" + next].asInt();
    plan.packages.push_back({folderUrl + "/version.txt", folderUrl + "/vtest.zip", ++reached, kilobytes});
    plan.kilobytes += kilobytes;
    engine::log("current_Ver %d", reached);
    engine::log("current_ver str >>%s", folder.c_str());
    engine::log("m_update_size %lld", static_cast<long long>(plan.kilobytes));
  }

  for (const engine::PropertyList& extra : versions["updates"].items()) {
    const int version = extra["version_id"].asInt();
    engine::log("Vid %d", version);
    // List order matters: with reached at 9, the ids 9, 12, 11 add 12 alone.
    if (version <= reached) continue;
    const int kilobytes = extra["size"].asInt();
    plan.packages.push_back({extra["version_id"].asString(), extra["url"].asString(), version, kilobytes});
    plan.kilobytes += kilobytes;
    reached = version;
  }
  return plan;
}
