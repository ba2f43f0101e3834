#pragma once

#include <map>

#include "data/TeamManager.h"

struct lua_State;

/// Binds the vectors and maps of the module "std", after the classes that they hold. They are written by hand because they check
/// every index.
void bindContainers(lua_State* state);

/// How a script clears or assigns a whole map: the team lets go of the pets and pieces that are about to vanish.
template <class Record>
void replaceRecords(std::map<int, Record>& map, const std::map<int, Record>& replacement) {
  if (&map == &replacement) return;
  if constexpr (requires(TeamManager team, Record record) { team.unseat(record); }) {
    for (const auto& [id, record] : map) TeamManager::getInstence()->unseat(record);
  }
  map = replacement;
}
