/*
 * Holds the avatar table's rows in one list for the whole process and filters them for a player.
 * `offered` fills the list on first use, and `loadTable` replaces it whenever it is called.
 */
#include "data/AvatarRules.h"

#include "data/DataTable.h"

namespace avatars {
namespace {

struct Rule {
  int iconId = 0;
  int condition = 0;
  int arg = 0;
};

struct Rules {
  // Kept apart from `rows`, so that a table without rows is not read again on every call.
  bool isLoaded = false;
  std::vector<Rule> rows;
};

Rules& rules() {
  static Rules rules;
  return rules;
}

}  // namespace

void loadTable() {
  Rules& loaded = rules();
  // Without this a second load would list every avatar twice.
  loaded.rows.clear();
  for (const JsonRow& row : DataTable("AllData/st_icon_limit.json"))
    loaded.rows.push_back({.iconId = row.integer("icon_id"), .condition = row.integer("cond"), .arg = row.integer("arg")});
  loaded.isLoaded = true;
}

std::vector<int> offered(int playerLevel, const std::function<bool(int stage)>& mayChallenge) {
  // The server asks on every change of avatar, so the table is read once rather than each time.
  if (!rules().isLoaded) loadTable();
  std::vector<int> icons;
  for (const Rule& rule : rules().rows) {
    bool isOffered = false;
    switch (rule.condition) {
      case kAlways: isOffered = true; break;
      case kFromLevel: isOffered = playerLevel >= rule.arg; break;
      case kFromStage: isOffered = mayChallenge(rule.arg); break;
      // A condition outside the three known ones offers nothing.
      default: break;
    }
    if (isOffered) icons.push_back(rule.iconId);
  }
  return icons;
}

}  // namespace avatars
