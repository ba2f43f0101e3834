/*
 * Sends a purchase request that carries the profile's present `nTLBuyTimes`, without changing the
 * count here.
 */
#include "ui/EnergyPurchase.h"

#include "data/GlobalUserInfo.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/player.pb.h"

void requestEnergyPurchase() {
  pro_player::CBuyEnergy request;
  request.set_buy_times(profile().nTLBuyTimes);
  GAME_SEND(game_cmd::CBuyEnergy, &request, true);
}
