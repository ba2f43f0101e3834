#pragma once

#include <initializer_list>
#include <vector>

#include "net/GameSend.h"
#include "shell/Feature.h"

class HubRoutes;
class ScreenRegistry;

/// One way into a feature, which `openFeature` takes.
struct Door {
  Feature feature;
  /// For the log.
  const char* name;
  /// Whether what it opens is on the screen now, most often `isShowing<T>` of its window; null for a door that leaves the
  /// game's own screens.
  bool (*shows)();
  void (*open)(int target);
  /// Readies what the door's screen builds and shows first, while the town stands, so that the frame that opens it only
  /// builds it: steps that the town takes in turn, each in a frame of its own. Empty for a door whose screen has nothing to
  /// ready.
  std::vector<void (*)()> readyAhead;
};

/// What one folder of the game adds where the features meet: the doors into it, the hub's replies that it answers and its
/// screens, family by family. Each folder says all of it in one function, `addFOLDERFeature` of its FOLDERFeature.cpp,
/// which shell/FeatureList.inc lists. Each table is filled on its own (`collectEdges`) and takes only its part: building the
/// hub's replies adds no screen.
class FeatureEdges {
public:
  explicit FeatureEdges(std::vector<Door>& doors) : m_doors(&doors) {}
  explicit FeatureEdges(HubRoutes& routes) : m_routes(&routes) {}
  explicit FeatureEdges(ScreenRegistry& registry) : m_registry(&registry) {}

  /// Each `Feature` has one door in the game.
  void door(Feature feature, const char* name, bool (*shows)(), void (*open)(int target));
  /// The steps that `stepsReadyingAhead` gives for the feature's door, which this folder has declared above.
  void readyAhead(Feature feature, std::initializer_list<void (*)()> steps);
  /// The function of a FOLDERReplies.cpp that adds its rows to the hub's replies.
  void replies(void (*add)(HubRoutes& routes));
  /// The function of a FOLDERScreens.cpp that adds its rows to the screen registry. The family names those rows when the
  /// monkey tells which screens it has reached.
  void screens(const char* family, void (*add)(ScreenRegistry& registry));

private:
  std::vector<Door>* m_doors = nullptr;
  HubRoutes* m_routes = nullptr;
  ScreenRegistry* m_registry = nullptr;
};

#define FEATURE(folder) void add##folder##Feature(FeatureEdges& edges);
#include "shell/FeatureList.inc"
#undef FEATURE

/// One table of the edges, filled from every folder of the feature table in the list's order.
template <class Table>
Table collectEdges() {
  Table table;
  FeatureEdges edges(table);
#define FEATURE(folder) add##folder##Feature(edges);
#include "shell/FeatureList.inc"
#undef FEATURE
  return table;
}

/// The door of a feature whose screen opens on the answer to a request without a body.
template <game_cmd::GameCmd request>
void askFor(int) {
  GAME_SEND(request, nullptr, true);
}
