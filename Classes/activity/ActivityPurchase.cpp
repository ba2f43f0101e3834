/*
 * Lists top-up amounts with the number of times each can still be topped up. loadJson keeps the
 * tiers and remembers each row's times label under its amount; the server's counts then arrive in
 * GetCostPayCallback, and updateData rewrites the labels. The counts are not stored, so a reply
 * that comes before loadJson has filled the tiers changes nothing.
 */
#include "activity/ActivityPurchase.h"

#include "activity/ActivityRewards.h"
#include "data/Language.h"
#include "data/Upcalls.h"
#include "engine/core/Log.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/active.pb.h"
#include "net/msg/game_cmd.pb.h"

using namespace engine;

ActivityPurchase::~ActivityPurchase() { engine::log("--------DEBUG_LOG: %s end  ------------", "ActivityPurchase"); }

bool ActivityPurchase::init() {
  if (!ActivityBase::init()) return false;
  hideBasicUI();
  engine::log("--------DEBUG_LOG: %s start------------", "ActivityPurchase");

  m_list = addRewardList(this);
  addTotalBar(this);
  m_go = addGoButton(this, "Button_go");
  m_go->addTouchEventListener(this, &ActivityPurchase::payBtnTouch);
  return true;
}

void ActivityPurchase::loadJson(const std::string& file, time_t begin, time_t end) {
  rapidjson::Document document;
  if (!setBaseInfo(file, begin, end, document)) return;
  const auto found = document.FindMember("purchaseReward");
  // An absent or mistyped array is reported in a dialog, and the tiers and rows stay as they were.
  if (found == document.MemberEnd() || !found->value.IsArray()) {
    upcalls().showDialog(lang("title"), "ActivityPurchase json file err");
    return;
  }
  m_tiers.clear();
  for (const rapidjson::Value& tier : found->value.GetArray()) {
    // HasMember may be called only on an object, so the type is tested first. A tier without the
    // key gets -1, which updateData passes over.
    const bool limited = tier.IsObject() && tier.HasMember("times");
    m_tiers.push_back({limited ? leadingNumber(tier, "times") : -1, leadingNumber(tier, "money"), rewardsOf(tier)});
  }

  std::vector<ActivityCellReward*> rows;
  for (const ActivityPurchaseInfo& tier : m_tiers) {
    rows.push_back(ActivityCellReward::create(tier.rewards, lang("activity_purchase_x_yuan", tier.money), kCellNoBadge,
                                              lang("activity_purchase_x_time", tier.times)));
    // The map holds a bare pointer, so the row has to live as long as its label is updated. The
    // key is the amount: of two tiers with the same amount, only the later one's label is kept.
    m_timesLabels[tier.money] = rows.back()->getDesEx();
  }
  stackRewardRows(m_list, rows);
}

void ActivityPurchase::registNetMsg() {
  m_replies.on(game_cmd::SGetCostPay, &ActivityPurchase::GetCostPayCallback);
  pro_active::CGetCostPay request;
  GAME_SEND(game_cmd::CGetCostPay, &request, true);
}

void ActivityPurchase::GetCostPayCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGetCostPay>(data, len);
  if (!reply) return;
  std::map<int, int> bought;
  for (const pro_active::CostPayData& record : reply->data()) bought[record.money()] = record.times();
  updateData(bought);
}

void ActivityPurchase::updateData(const std::map<int, int>& bought) {
  for (const ActivityPurchaseInfo& tier : m_tiers) {
    if (tier.times == -1) continue;
    const auto label = m_timesLabels.find(tier.money);
    if (label == m_timesLabels.end()) continue;
    const auto count = bought.find(tier.money);
    // The tier's times are the limit, so 3 with 1 bought shows 2; an amount absent from the reply
    // counts as 0 bought and shows 3.
    label->second->setText(lang("activity_purchase_x_time", tier.times - (count == bought.end() ? 0 : count->second)));
  }
}

void ActivityPurchase::payBtnTouch(Widget*, TouchEvent event) {
  if (event == TouchEvent::Ended) leaveHallForTopUp(this);
}
