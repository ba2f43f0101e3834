#pragma once

#include "sandbox/server/game/Routes.h"

/// One file of handlers for each feature.
namespace sandbox {

void addBagRoutes(Routes& routes);
void addClosedDoorRoutes(Routes& routes);
void addDungeonRoutes(Routes& routes);
void addEntryRoutes(Routes& routes);
void addFirstPetRoutes(Routes& routes);
void addLotteryRoutes(Routes& routes);
void addPaymentRoutes(Routes& routes);
void addPetGrowthRoutes(Routes& routes);
void addProfileRoutes(Routes& routes);
void addPurchaseRoutes(Routes& routes);
void addShopRoutes(Routes& routes);
void addStageRoutes(Routes& routes);
void addSweepRoutes(Routes& routes);
void addTowerRoutes(Routes& routes);

inline Routes allRoutes() {
  Routes routes;
  addClosedDoorRoutes(routes);  // First, so that a real handler replaces them.
  addBagRoutes(routes);
  addDungeonRoutes(routes);
  addEntryRoutes(routes);
  addFirstPetRoutes(routes);
  addLotteryRoutes(routes);
  addPaymentRoutes(routes);
  addPetGrowthRoutes(routes);
  addProfileRoutes(routes);
  addPurchaseRoutes(routes);
  addShopRoutes(routes);
  addStageRoutes(routes);
  addSweepRoutes(routes);
  addTowerRoutes(routes);
  return routes;
}

}  // namespace sandbox
