/*
 * Lists what each tier of enchants pays back in gold, shows the player's count from the server and
 * leads to enchanting. init() builds the list, the total and the button; loadJson() then turns the
 * definition's tiers into rows, and registNetMsg() asks for the count that fumoTimeCallback()
 * writes into the label.
 */
#include "activity/ActivityFumo.h"

#include <algorithm>

#include "activity/ActivityRewards.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/ItemIds.h"
#include "data/Language.h"
#include "data/QorEvent.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/active.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "shell/Feature.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {

// The key by which Config is asked for the level that opens enchanting.
constexpr int kEnchantFunction = 8;

}  // namespace

bool ActivityFumo::init() {
  if (!ActivityBase::init()) return false;
  hideBasicUI();

  m_list = addRewardList(this, "ScrollView_tiers");
  m_count = addTotalLabel(addTotalBar(this), "Label_fumoTimes");
  m_go = addGoButton(this, "Button_goFumo");
  m_go->onTap(this, &ActivityFumo::gotoFumoTouch);
  return true;
}

void ActivityFumo::loadJson(const std::string& file, time_t begin, time_t end) {
  rapidjson::Document document;
  const bool read = setBaseInfo(file, begin, end, document);
  const auto tiers = read ? document.FindMember("paybackType") : document.MemberEnd();
  // With the member absent or not an array the loop does not run, and the list is stacked with no
  // rows.
  const bool hasTiers = read && tiers != document.MemberEnd() && tiers->value.IsArray();
  std::vector<ActivityCellReward*> rows;
  for (rapidjson::SizeType i = 0; hasTiers && i < tiers->value.Size(); ++i) {
    const rapidjson::Value& tier = tiers->value[i];
    // A tier with "times" 10 and "money" 5000 becomes one row: 5000 gold under a text that names
    // 10 enchants.
    const std::vector<RewardItem> rewards = {{reward_type_prop, MONEY_GOLD, leadingNumber(tier, "money")}};
    rows.push_back(ActivityCellReward::create(rewards, lang("x_fumo_get_str", leadingNumber(tier, "times")), kCellNoBadge, ""));
  }
  stackRewardRows(m_list, rows);
  const bool runs = shouldShow();
  m_go->setTouchEnabled(runs);
  // Dimmed along with the touch, so that a button that does not react also looks that way.
  m_go->setBright(runs);
}

void ActivityFumo::registNetMsg() {
  // Registered before the request goes out, so that the reply finds its handler.
  m_replies.on(game_cmd::SGetEnhanceActiveNum, &ActivityFumo::fumoTimeCallback);
  const pro_active::CGetEnhanceActiveNum request;
  GAME_SEND(game_cmd::CGetEnhanceActiveNum, &request, true);
}

void ActivityFumo::fumoTimeCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGetEnhanceActiveNum>(data, len);
  // The request names no activity, so a reply is matched by its unique id; one for another
  // activity would show a wrong total.
  if (!reply || reply->unique_id() != getUniqueId()) return;
  m_count->setText(lang("activity_total_fumo_times", reply->enhance_num()));
}

void ActivityFumo::gotoFumoTouch() {
  // A player exactly at the opening level passes.
  if (CGlobalUserInfo::GetInstance()->GetGlobalUserData()->nLevel < Config::getInstence()->getOpenLv(kEnchantFunction)) {
    UIDialogLayer::initDialog(static_cast<Ref*>(nullptr), UIDialogLayer::Callback{}, lang("title"), lang("equip_fumo_lv_limit"),
                              MB_ONE_BUTTON);
    return;
  }
  openFeature(Feature::Enchanting);
  // Sent last, so nothing here runs after the hall has been told to close.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_ACTIVITY_CLOSE);
}
