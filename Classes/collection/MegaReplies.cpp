// The replies of the mega missions and of the transform. The missions succeed with `result` 1, the transform with `ret` 0.
// Each finds the mega screen by its tag; the stores are written from what the request remembered, also when it has closed.

#include <utility>

#include "collection/CCPetMega.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PetManager.h"
#include "data/ReplyResults.h"
#include "hub/HubRoutes.h"
#include "net/msg/Reply.h"
#include "net/msg/mega_relic.pb.h"
#include "net/msg/pet.pb.h"
#include "shell/Hub.h"

namespace {

using namespace pro_mega_relic;

// For the messages that carry `result`; the transform's reply is judged by `succeeded` instead.
template <class Reply>
bool accepted(const std::optional<Reply>& reply) {
  return reply && reply->result() == kReplyAccepted;
}

CCPetMega* megaScreen() { return findWindow<CCPetMega>(CCPetMega::kTag); }

void OnSGetCurMission(const char* data, int len) {
  const auto reply = parseReply<SGetCurMission>(data, len);
  // Both are needed: an accepted reply without mission data means that no mission is running.
  const bool running = accepted(reply) && reply->has_mission_data();
  // A blank message, so that the screen still opens, on default values, when no mission runs. It
  // is a named local because `mission` refers to it or to the reply's data without a copy.
  const MissionData none;
  const MissionData& mission = running ? reply->mission_data() : none;
  // A second reply replaces the screen that the first opened.
  removeWindow<CCPetMega>(CCPetMega::kTag);
  CCPetMega* screen = CCPetMega::create(mission.pet_config_id(), mission.mission_id(), mission.finsh_num());
  screen->setTag(CCPetMega::kTag);
  screen->ShowWithEff();
  if (runningScene()) runningScene()->addChild(screen, 0, CCPetMega::kTag);
  playMegaBuilding(false);
}

void OnSAcceptMission(const char* data, int len) {
  const auto reply = parseReply<SAcceptMission>(data, len);
  // Taken even when the reply is a refusal or the screen has closed, so that a later reply can't
  // pick up an old species.
  const int species = std::exchange(megaRequests().acceptedSpecies, 0);
  if (CCPetMega* screen = megaScreen()) screen->SetGetMission(accepted(reply), species);
}

void OnSNextMission(const char* data, int len) {
  const auto reply = parseReply<SNextMission>(data, len);
  CCPetMega* screen = megaScreen();
  if (!screen) return;
  if (accepted(reply)) {
    screen->SetNextMission(reply->pet_config_id(), reply->mission_id());
  } else {
    // A refused or unreadable reply still reaches the screen, with 0 for both the pet and the
    // mission.
    screen->SetNextMission(0, 0);
  }
}

void OnSGiveMission(const char* data, int len) {
  const auto reply = parseReply<SGiveMission>(data, len);
  if (CCPetMega* screen = megaScreen()) screen->SetGiveUp(accepted(reply));
}

void OnSFinshMission(const char* data, int len) {
  const auto reply = parseReply<SFinshMission>(data, len);
  MegaRequests& pending = megaRequests();
  const int petId = std::exchange(pending.megaPetId, 0);
  const int form = std::exchange(pending.megaFormId, 0);
  // Both ids were cleared above. With pet 42 and form 6003 remembered, the first accepted reply
  // evolves pet 42 into 6003; a second one finds 0 and 0 and evolves nothing.
  if (accepted(reply) && petId != 0 && form != 0) PetManager::getInstence()->petEvolve(petId, form);
  // The screen gets the reply's verdict alone, whether or not a pet was evolved above.
  if (CCPetMega* screen = megaScreen()) screen->SetMega(accepted(reply));
}

/// The client pays for a transform by itself, as the offer that the request took asks.
void OnSPetTransform(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SPetTransform>(data, len);
  const bool success = succeeded(reply);
  MegaRequests& pending = megaRequests();
  const int petId = std::exchange(pending.transformPetId, 0);
  // The offer is copied out whole and a blank one left behind, so one request can't be paid for
  // twice.
  const tagTransformInfo offer = std::exchange(pending.transform, {});
  // Evolving and paying stand or fall together: if the pet has left the store, neither coins nor
  // items are taken.
  if (success && petId != 0 && PetManager::getInstence()->findPet(petId)) {
    PetManager::getInstence()->petEvolve(petId, offer.target_config_id);
    profile().nGameCoin -= offer.gold_coin;
    CGlobalPropInfo& items = *CGlobalPropInfo::GetInstance();
    // The new total again: 20 held and an offer of 5 leave 15.
    items.propChange(offer.prop_id, items.propNum(offer.prop_id) - offer.prop_number);
  }
  if (CCPetMega* screen = megaScreen()) screen->SetTransform(success && petId != 0);
}

}  // namespace

// Only the transform asks for `kRefresh`; its handler is the one here that itself takes coins and
// items.
void addMegaReplies(HubRoutes& routes) {
  using enum HubRoutes::Afterwards;
  routes.on(game_cmd::SGetCurMission, OnSGetCurMission);
  routes.on(game_cmd::SAcceptMission, OnSAcceptMission);
  routes.on(game_cmd::SNextMission, OnSNextMission);
  routes.on(game_cmd::SGiveMission, OnSGiveMission);
  routes.on(game_cmd::SFinshMission, OnSFinshMission);
  routes.on(game_cmd::SPetTransform, OnSPetTransform, kRefresh);
}
