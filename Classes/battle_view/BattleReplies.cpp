// The replies that the battle screen ends with: the first pet after the opening battle, and a catch.

#include <utility>

#include "Public/PlayerData.h"
#include "data/GlobalUserInfo.h"
#include "data/PetManager.h"
#include "engine/core/Log.h"
#include "hub/Doors.h"
#include "hub/HubRoutes.h"
#include "hub/MainUIScene.h"
#include "net/msg/hold_pet.pb.h"
#include "net/msg/pet.pb.h"
#include "shell/SDKReports.h"
#include "ui/CCNewbieGuideLayer.h"

namespace {

constexpr int kCatchAccepted = 1;

void OnSGetFirstPet(const char* data, int len) {
  pro_pet::SGetFirstPet reply;
  if (!reply.ParseFromArray(data, len)) engine::log("parse spetpack err");
  if (reply.ret() != 0 || profile().nLevel != 1) return;
  OnGetFirstPet();

  // The pet's details show it, and the tutorial's next step is their close button.
  constexpr engine::Vec2 kDetailsClose{813, 538};
  guideTo(kGuideMeetFirstPet, kDetailsClose);
  for (const auto& [id, pet] : PetManager::getInstence()->my_pets) openFeature(Feature::PetDetails, id);
  refreshHub();
}

void OnSFinshHoldPet(const char* data, int len) {
  const int paid = std::exchange(profile().unconfirmedBallPrice, 0);
  pro_hold_pet::SFinshHoldPet reply;
  if (!reply.ParseFromArray(data, len) || reply.result() != kCatchAccepted) return SetUserData(MONEY_DIAMOND, paid);
  noteUnbuilt(Feature::CatchingContest);
}

}  // namespace

void addBattleReplies(HubRoutes& routes) {
  routes.on(game_cmd::SGetFirstPet, OnSGetFirstPet);
  routes.on(game_cmd::SFinshHoldPet, OnSFinshHoldPet, HubRoutes::kRefresh);
}
