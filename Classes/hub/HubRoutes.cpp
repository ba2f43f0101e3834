#include <algorithm>

#include "engine/core/Log.h"
#include "hub/ClosedDoor.h"
#include "hub/MainUIScene.h"
#include "net/msg/game_cmd.pb.h"

namespace {

using namespace game_cmd;
using Hub = MainUIScene;
using Handler = std::function<void(Hub*, const char* data, int len)>;

enum Afterwards { kNothing, kRefresh };

struct Route {
  GameCmd cmd;
  Handler handler;
  Afterwards afterwards = kNothing;
};

Handler unbuilt(const char* feature) {
  return [feature](auto...) { engine::notBuiltYet(feature); };
}

/// For the reply that would open the feature, which the player is waiting for.
Handler closedDoor(const char* feature) {
  return [feature](auto...) { showClosedDoor(feature); };
}

/// A handler is a member of the scene, defined in its feature's folder.
const Route kRoutes[] = {
    {SGoldCoinChange, &Hub::OnSGoldCoinChange, kRefresh},
    {SBuyEnergy, &Hub::OnSBuyEnergy, kRefresh},
    {SQueryPayOrder, &Hub::OnSQueryPayOrder, kRefresh},
    {SReadMail, &Hub::OnSReadMail, kRefresh},
    {SGetMailReward, &Hub::OnSGetMailReward, kRefresh},
    {SGuildID, &Hub::OnSGuildID, kRefresh},

    // Stages and dungeons
    {STollgateList, &Hub::OnSTollgateList},
    {SBeginTollgate, &Hub::OnSBeginTollgate},
    {SFinishTollgate, &Hub::OnSFinishTollgate},
    {SSweepTollgate, &Hub::OnSSweepTollgate},
    {SGetChapterReward, &Hub::OnSGetChapterReward},
    {SBuySweepTimes, &Hub::OnSBuySweepTimes, kRefresh},
    {SBuyEliteTollgate, &Hub::OnSBuyEliteTollgate, kRefresh},
    {SRaiderTollgate, &Hub::OnSRaiderTollgate},
    {SDoKawnTollgate, &Hub::OnSDoKawnTollgate},
    {SBuyRaiderTimes, &Hub::OnSBuyRaiderTimes, kRefresh},
    {SBuyWaterTimes, &Hub::OnSBuyWaterTimes, kRefresh},
    {SBuyDokawnTimes, &Hub::OnSBuyDokawnTimes, kRefresh},

    // The tower
    {SGetTowerInfo, &Hub::OnSGetTowerInfo},
    {SNextTowerFight, &Hub::OnSNextTowerFight},
    {SGetResult, &Hub::OnSGetResult},
    {SDareTrainer, &Hub::OnSDareTrainer},
    {SRefreshTower, &Hub::OnSRefreshTower},
    {SGetSelfPetInfo, &Hub::OnSGetSelfPetInfo},
    {SRevivePet, &Hub::OnSRevivePet},
    {STowerMopUp, &Hub::OnSTowerMopUp},
    {SGetTowerReward, &Hub::OnSGetTowerReward, kRefresh},
    {SGetTowerNum, &Hub::OnSGetTowerNum},
    {SFightPetAttr, &Hub::OnPetAttrCallback, kRefresh},

    // The opening battle
    {SGetFirstPet, &Hub::OnSGetFirstPet},

    // The bag
    {SUseProp, unbuilt("the bag"), kRefresh},

    // The pet collection
    {SPetTransform, unbuilt("mega evolution"), kRefresh},
    {SGetHandBook, &Hub::OnSGetHandBook},
    {SAddPetToHandBook, &Hub::OnSGetHandBookEx},
    {SUpdateHandBook, &Hub::OnSGetHandBookEx},
    {SActiveHandBookPet, unbuilt("the handbook"), kRefresh},
    {SAcceptMission, unbuilt("mega evolution")},
    {SGetCurMission, closedDoor("mega evolution")},
    {SNextMission, unbuilt("mega evolution")},
    {SGiveMission, unbuilt("mega evolution")},
    {STargetReach, &Hub::OnSTargetReach},
    {SFinshMission, unbuilt("mega evolution")},
    {SPetRowei, unbuilt("the catching contest")},
    {SGetPetGird, closedDoor("the catching contest")},
    {SGetHoldPetTop, unbuilt("the catching contest")},
    {SEnterHoldPet, unbuilt("the catching contest")},
    {SFinshHoldPet, &Hub::OnSFinshHoldPet, kRefresh},
    {SGetReward, unbuilt("the catching contest")},
    {SBuyHoldNum, unbuilt("the catching contest"), kRefresh},

    // Against other players
    {SBuyArenaPoint, unbuilt("the arena"), kRefresh},
    {SPVPInfo, closedDoor("the arena")},
    {SRePlayerInfoPack, unbuilt("the arena")},
    {SGetDefendList, unbuilt("the arena")},
    {SGetHistory, unbuilt("the arena")},
    {SDefendPK, unbuilt("the arena")},
    {SGetRichList, unbuilt("the arena")},
    {SGetRescal, closedDoor("the occupation"), kRefresh},
    {SOccupy, unbuilt("the occupation"), kRefresh},
    {SGetReplayer, unbuilt("the occupation")},
    {SPractice, unbuilt("the occupation"), kRefresh},
    {SGetRescalPlayer, unbuilt("the occupation")},
    {SHasRescal, &Hub::OnSHasRescal},
    {SClientClear, unbuilt("the occupation"), kRefresh},
    {SUpdaterescal, unbuilt("the occupation")},
    {SGetTeamFight, unbuilt("team battles")},
    {SGetReplayerList, unbuilt("team battles")},
    {SMove, unbuilt("team battles")},
    {SResetCD, unbuilt("team battles"), kRefresh},
    {SUpdateArea, unbuilt("team battles")},
    {SMoveArea, unbuilt("team battles")},
    {STeamFightInfo, unbuilt("team battles")},
    {SKillBroadCast, unbuilt("team battles")},
    {SKillTop, unbuilt("team battles")},
    {SGetZorvathGifeData, closedDoor("the legendary event")},

    // The guild and the mail
    {SGuildInfo, closedDoor("the guild"), kRefresh},
    {SSeeGuildReplayer, unbuilt("the guild")},
    {SMailList, unbuilt("the mail"), kRefresh},

    // Shops and top-up
    {SVirtualPay, unbuilt("top-up"), kRefresh},
    {SGetShopItems, closedDoor("the shops")},
    {SRefreshShop, unbuilt("the shops"), kRefresh},
    {SBuyItem, unbuilt("the shops"), kRefresh},
    {SChangeMonthCardDay, unbuilt("top-up")},
};

}  // namespace

void MainUIScene::dealMsg(game_cmd::GameCmd cmd, const char* data, int len) {
  const Route* route = std::ranges::find(kRoutes, cmd, &Route::cmd);
  if (route == std::end(kRoutes)) return updateTop();
  route->handler(this, data, len);
  if (route->afterwards == kRefresh) updateTop();
}
