/*
 * Gathers the doors that the features declare, sorts them once by feature and finds them by linear
 * search. The list is built on first use and is not changed afterwards, so the spans handed out
 * stay valid.
 */
#include "hub/Doors.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

const std::vector<Door>& allDoors() {
  static const std::vector<Door> all = [] {
    auto declared = collectEdges<std::vector<Door>>();
    // Stable, so that of two doors for one feature the first declared is found.
    std::ranges::stable_sort(declared, {}, &Door::feature);
    return declared;
  }();
  return all;
}

}  // namespace

std::span<const Door> doors() { return allDoors(); }

void openFeature(Feature feature, int target) {
  const std::vector<Door>& all = allDoors();
  const auto door = std::ranges::find(all, feature, &Door::feature);
  if (door == all.end()) return engine::log("no door leads to feature %d", static_cast<int>(feature));
  door->open(target);
}

std::span<void (*const)()> stepsReadyingAhead(Feature feature) {
  const std::vector<Door>& all = allDoors();
  const auto door = std::ranges::find(all, feature, &Door::feature);
  if (door == all.end()) return {};
  return door->readyAhead;
}
