#include "data/AvatarRules.h"

#include "data/DataTable.h"

namespace avatars {

std::vector<int> offered(int playerLevel, const std::function<bool(int stage)>& mayChallenge) {
  std::vector<int> icons;
  for (const JsonRow& row : DataTable("AllData/st_icon_limit.json")) {
    const int arg = row.integer("arg");
    bool isOffered = false;
    switch (row.integer("cond")) {
      case kAlways: isOffered = true; break;
      case kFromLevel: isOffered = playerLevel >= arg; break;
      case kFromStage: isOffered = mayChallenge(arg); break;
      default: break;
    }
    if (isOffered) icons.push_back(row.integer("icon_id"));
  }
  return icons;
}

}  // namespace avatars
