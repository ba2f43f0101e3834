#include "data/LegendEvent.h"
#include "hub/HubRoutes.h"
#include "legend/CCKelvadraLayer.h"
#include "legend/CCKelvadraPKLayer.h"
#include "net/msg/Reply.h"
#include "net/msg/zorvath.pb.h"
#include "ui/UIDialogLayer.h"

namespace {

/// One window of the event at a time: a reply that comes while one is open leaves it as it is.
bool isEventOpen() {
  if (!runningScene()) return true;
  for (const engine::Node* child : runningScene()->getChildren()) {
    if (dynamic_cast<const CCKelvadraLayer*>(child) || dynamic_cast<const CCKelvadraPKLayer*>(child)) return true;
  }
  return false;
}

/// The event's day decides the window: closed in the first week, the gifts in the second, the lair from the third on.
void OnSGetZorvathGifeData(const char* data, int len) {
  const auto reply = parseReply<pro_zorvath::SGetZorvathGifeData>(data, len);
  if (!reply) return;
  if (reply->curr_day() < kLegendFirstGiftDay) {
    showMessage("not_open_8");
    return;
  }
  if (isEventOpen()) return;
  if (reply->curr_day() < kLegendChallengeDay) {
    if (CCKelvadraLayer* gifts = CCKelvadraLayer::create(*reply)) runningScene()->addChild(gifts, 0);
  } else {
    runningScene()->addChild(CCKelvadraPKLayer::create(), 0, CCKelvadraPKLayer::kTag);
  }
}

}  // namespace

void addLegendReplies(HubRoutes& routes) { routes.on(game_cmd::SGetZorvathGifeData, OnSGetZorvathGifeData); }
