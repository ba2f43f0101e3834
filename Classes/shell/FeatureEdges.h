#pragma once

#include "net/GameSend.h"
#include "shell/Feature.h"

class HubRoutes;
class ScreenRegistry;

/// What one folder of the game adds where the features meet: the doors into it, the hub's replies that it answers and its
/// screens, family by family. Each folder says all of it in one function, `addFOLDERFeature` of its FOLDERFeature.cpp,
/// which shell/FeatureList.inc lists. Each table of the edges is built on first use from its own kind of edges, which takes
/// its part and passes over the rest: building the replies' table opens no door and adds no screen.
class FeatureEdges {
public:
  virtual ~FeatureEdges() = default;

  using Opener = void (*)(int target);
  using AddReplies = void (*)(HubRoutes& routes);
  using AddScreens = void (*)(ScreenRegistry& registry);

  /// The way into `feature` that `openFeature` takes; the name is for the log. Each `Feature` has one door in the game.
  virtual void door(Feature, const char* /*name*/, Opener) {}
  /// The function of a FOLDERReplies.cpp that adds its rows to the hub's replies.
  virtual void replies(AddReplies) {}
  /// The function of a FOLDERScreens.cpp that adds its rows to the screen registry. The family names those rows when the
  /// monkey tells which screens it has reached.
  virtual void screens(const char* /*family*/, AddScreens) {}
};

/// Hands every folder of the table to `edges`, in the table's order.
void addEveryFeature(FeatureEdges& edges);

#define FEATURE(folder) void add##folder##Feature(FeatureEdges& edges);
#include "shell/FeatureList.inc"
#undef FEATURE

/// The door of a feature whose screen opens on the answer to a request without a body.
template <game_cmd::GameCmd request>
void askFor(int) {
  GAME_SEND(request, nullptr, true);
}
