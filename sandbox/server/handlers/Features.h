#pragma once

#include "sandbox/server/game/Routes.h"

/// One file of handlers for each feature.
namespace sandbox {

void addActivityRoutes(Routes& routes);
void addActivityTotalRoutes(Routes& routes);
void addArenaRoutes(Routes& routes);
void addAuctionRoutes(Routes& routes);
void addBagRoutes(Routes& routes);
/// Without `cheatsAllowed`, every cheat is refused.
void addCheatRoutes(Routes& routes, bool cheatsAllowed);
void addCodeRoutes(Routes& routes);
void addChatRoutes(Routes& routes);
void addCollectionRoutes(Routes& routes);
void addCollectionBookRoutes(Routes& routes);
void addCollectionFoodShopRoutes(Routes& routes);
void addDungeonRoutes(Routes& routes);
void addEnchantPaybackRoutes(Routes& routes);
void addEntryRoutes(Routes& routes);
void addForgeRoutes(Routes& routes);
void addMailRoutes(Routes& routes);
void addMegaRoutes(Routes& routes);
void addGuildRoutes(Routes& routes);
void addLegendRoutes(Routes& routes);
void addOccupationRoutes(Routes& routes);
void addFirstPetRoutes(Routes& routes);
void addLotteryRoutes(Routes& routes);
void addLuckyWheelRoutes(Routes& routes);
void addPaymentRoutes(Routes& routes);
void addPetGrowthRoutes(Routes& routes);
void addProfileRoutes(Routes& routes);
void addPurchaseRoutes(Routes& routes);
void addRefineRoutes(Routes& routes);
void addServerOpeningRoutes(Routes& routes);
void addSocksRoutes(Routes& routes);
void addOffGoodsRoutes(Routes& routes);
void addSpecialDungeonRoutes(Routes& routes);
void addShopRoutes(Routes& routes);
void addStageRoutes(Routes& routes);
void addSweepRoutes(Routes& routes);
void addTeamRoutes(Routes& routes);
void addTeamBattleRoutes(Routes& routes);
void addTowerRoutes(Routes& routes);
void addTrainerRoutes(Routes& routes);
void addWelfareRoutes(Routes& routes);

inline Routes allRoutes(bool cheatsAllowed = false) {
  Routes routes;
  addActivityRoutes(routes);
  addActivityTotalRoutes(routes);
  addArenaRoutes(routes);
  addAuctionRoutes(routes);
  addBagRoutes(routes);
  addCheatRoutes(routes, cheatsAllowed);
  addCodeRoutes(routes);
  addCollectionRoutes(routes);
  addCollectionBookRoutes(routes);
  addChatRoutes(routes);
  addCollectionFoodShopRoutes(routes);
  addDungeonRoutes(routes);
  addEnchantPaybackRoutes(routes);
  addEntryRoutes(routes);
  addForgeRoutes(routes);
  addMailRoutes(routes);
  addMegaRoutes(routes);
  addGuildRoutes(routes);
  addLegendRoutes(routes);
  addOccupationRoutes(routes);
  addFirstPetRoutes(routes);
  addLotteryRoutes(routes);
  addLuckyWheelRoutes(routes);
  addPaymentRoutes(routes);
  addPetGrowthRoutes(routes);
  addProfileRoutes(routes);
  addPurchaseRoutes(routes);
  addRefineRoutes(routes);
  addServerOpeningRoutes(routes);
  addSocksRoutes(routes);
  addOffGoodsRoutes(routes);
  addSpecialDungeonRoutes(routes);
  addShopRoutes(routes);
  addStageRoutes(routes);
  addSweepRoutes(routes);
  addTeamRoutes(routes);
  addTeamBattleRoutes(routes);
  addTowerRoutes(routes);
  addTrainerRoutes(routes);
  addWelfareRoutes(routes);
  return routes;
}

}  // namespace sandbox
