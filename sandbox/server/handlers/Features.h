#pragma once

#include "sandbox/server/game/Routes.h"

/// One file of handlers for each feature.
namespace sandbox {

void addBagRoutes(Routes& routes);
void addChatRoutes(Routes& routes);
void addClosedDoorRoutes(Routes& routes);
void addDungeonRoutes(Routes& routes);
void addEntryRoutes(Routes& routes);
void addForgeRoutes(Routes& routes);
void addMailRoutes(Routes& routes);
void addFirstPetRoutes(Routes& routes);
void addPetGrowthRoutes(Routes& routes);
void addProfileRoutes(Routes& routes);
void addPurchaseRoutes(Routes& routes);
void addRefineRoutes(Routes& routes);
void addStageRoutes(Routes& routes);
void addSweepRoutes(Routes& routes);
void addTeamRoutes(Routes& routes);
void addTowerRoutes(Routes& routes);

inline Routes allRoutes() {
  Routes routes;
  addClosedDoorRoutes(routes);  // First, so that a real handler replaces them.
  addBagRoutes(routes);
  addChatRoutes(routes);
  addDungeonRoutes(routes);
  addEntryRoutes(routes);
  addForgeRoutes(routes);
  addMailRoutes(routes);
  addFirstPetRoutes(routes);
  addPetGrowthRoutes(routes);
  addProfileRoutes(routes);
  addPurchaseRoutes(routes);
  addRefineRoutes(routes);
  addStageRoutes(routes);
  addSweepRoutes(routes);
  addTeamRoutes(routes);
  addTowerRoutes(routes);
  return routes;
}

}  // namespace sandbox
