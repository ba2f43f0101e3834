// The reply that the opening battle ends with: the first pet.

#include "Public/PlayerData.h"
#include "data/GlobalUserInfo.h"
#include "data/PetManager.h"
#include "engine/core/Log.h"
#include "hub/HubRoutes.h"
#include "net/msg/pet.pb.h"
#include "shell/Feature.h"
#include "shell/Hub.h"
#include "shell/SDKReports.h"
#include "ui/CCNewbieGuideLayer.h"

namespace {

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

}  // namespace

void addBattleReplies(HubRoutes& routes) { routes.on(game_cmd::SGetFirstPet, OnSGetFirstPet); }
