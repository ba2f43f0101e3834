// The answer to the use of an item, which reaches the hub from wherever the item was used: the bag, a stage's energy pop-up,
// an activity, a script.

#include "bag/BagLayer.h"
#include "bag/PropInfoLayer.h"
#include "data/BagRules.h"
#include "data/Config.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PropManger.h"
#include "data/TaskManager.h"
#include "hub/HubRoutes.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/prop.pb.h"
#include "shell/Feature.h"
#include "shell/Hub.h"
#include "shell/QorScene.h"
#include "shell/TalkingData.h"
#include "ui/QorEventCenter.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"

namespace {

constexpr int kCampChangeMode = 1;

/// Bundles, lucky boxes and chests offer to open the next one at once.
bool offersOneMore(int itemId) {
  const PropConfig* row = PropManger::getInstence()->getPropConfig(itemId);
  return row && (row->effect == 1 || row->effect == 2 || row->effect == 3);
}

void openCampChoice() {
  profile().nCamp = 0;
  QorScene* hub = runningHub();
  if (!hub) return;
  hub->removeChildByTag(BagLayer::kTag);
  hub->removeChildByTag(PropInfoLayer::kTag);
  openFeature(Feature::CampChoice, kCampChangeMode);
}

void OnPropUseCallback(const char* data, int len) {
  const auto reply = parseReply<pro_prop::SUseProp>(data, len);
  if (!reply) return;
  const int used = PropManger::getInstence()->usedPropId();
  // What the reply says was gained is shown even under a refusal, which then changes nothing.
  if (reply->rewards_size() > 0) {
    RewardAlert* rewards = RewardAlert::initWithRewardArray(reply->rewards());
    if (offersOneMore(used)) rewards->setTypeOneMore();
  }
  if (!succeeded(reply)) return (void)showMessage("prop_usd_failed");

  TalkingData::UseItem(std::to_string(used), 1);
  if (used == Config::getInstence()->getConstDataInt("crystal_box"))
    TaskManager::getInstence()->taskProcessChange(Enum_Task_PropUse, 1, 0);
  for (const pro_prop::PropChange& change : reply->prop_changes()) {
    if (PropManger::getInstence()->getPropConfig(change.prop_id()) && change.prop_number() >= 0)
      CGlobalPropInfo::GetInstance()->propChange(change.prop_id(), change.prop_number());
  }
  if (used == kCampChangeItem) return openCampChoice();
  QorEventCenter::getInstence()->dispatchEvent(EVENT_PROP_USED);
}

}  // namespace

void addBagReplies(HubRoutes& routes) { routes.on(game_cmd::SUseProp, OnPropUseCallback, HubRoutes::kRefresh); }
