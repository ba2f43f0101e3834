#include "hub/Doors.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "shell/FeatureEdges.h"

namespace {

class DoorEdges final : public FeatureEdges {
public:
  void door(Feature feature, const char* name, Opener open) override { m_doors.push_back({feature, name, open}); }
  std::vector<Door> take() && {
    std::ranges::stable_sort(m_doors, {}, &Door::feature);
    return std::move(m_doors);
  }

private:
  std::vector<Door> m_doors;
};

const std::vector<Door>& allDoors() {
  static const std::vector<Door> all = [] {
    DoorEdges edges;
    addEveryFeature(edges);
    return std::move(edges).take();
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
