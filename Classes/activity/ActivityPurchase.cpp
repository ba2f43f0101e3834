#include "activity/ActivityPurchase.h"

#include "activity/ActivityPay.h"
#include "activity/ActivityRewards.h"
#include "data/Language.h"
#include "data/QorEvent.h"
#include "data/Upcalls.h"
#include "engine/core/Log.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/active.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "shell/Feature.h"
#include "ui/QorEventCenter.h"

using namespace engine;

namespace {

constexpr Size kListSize{455, 262};
constexpr float kRowPitch = 106;

}  // namespace

ActivityPurchase::~ActivityPurchase() {
  MsgPool::getInstence()->UnregisterMsg(game_cmd::SGetCostPay, this);
  engine::log("--------DEBUG_LOG: %s end  ------------", "ActivityPurchase");
}

bool ActivityPurchase::init() {
  if (!ActivityBase::init()) return false;
  hideBasicUI();
  engine::log("--------DEBUG_LOG: %s start------------", "ActivityPurchase");

  m_list = ScrollView::create();
  m_list->setSize(kListSize);
  m_list->setInnerContainerSize(kListSize);
  m_list->setAnchorPoint({0.5f, 1});
  m_list->setPosition({-26, 2});
  addChild(m_list);

  ImageView* bar = ImageView::create("task/JC_imgZhedang.png");
  bar->setPosition({-27, -290});
  addChild(bar);

  m_go = Button::create("fanyi/JCHD_qianwang1.png", "fanyi/JCHD_qianwang2.png", "huodong/JCHD_qianwang3.png");
  m_go->setName("Button_go");
  m_go->setPosition({140, -290});
  m_go->setTouchEnabled(true);
  m_go->addTouchEventListener(this, &ActivityPurchase::payBtnTouch);
  addChild(m_go);
  return true;
}

void ActivityPurchase::loadJson(const std::string& file, time_t begin, time_t end) {
  rapidjson::Document document;
  if (!setBaseInfo(file, begin, end, document)) return;
  const auto found = document.FindMember("purchaseReward");
  if (found == document.MemberEnd() || !found->value.IsArray()) {
    upcalls().showDialog(lang("title"), "ActivityPurchase json file err");
    return;
  }
  m_tiers.clear();
  for (const rapidjson::Value& tier : found->value.GetArray()) {
    const bool limited = tier.IsObject() && tier.HasMember("times");
    m_tiers.push_back({limited ? leadingNumber(tier, "times") : -1, leadingNumber(tier, "money"), rewardsOf(tier)});
  }

  const float rows = static_cast<float>(m_tiers.size()) * kRowPitch;
  const float height = std::max(m_list->getSize().height, rows);
  for (size_t i = 0; i < m_tiers.size(); ++i) {
    const ActivityPurchaseInfo& tier = m_tiers[i];
    ActivityCellReward* row = ActivityCellReward::create(tier.rewards, lang("activity_purchase_x_yuan", tier.money), kCellNoBadge,
                                                         lang("activity_purchase_x_time", tier.times));
    m_list->addChild(row);
    row->setPositionY(height - static_cast<float>(i) * kRowPitch);
    m_timesLabels[tier.money] = row->getDesEx();
  }
  m_list->setInnerContainerSize({m_list->getSize().width, rows});
}

void ActivityPurchase::registNetMsg() {
  MsgPool::getInstence()->RegisterMsgCallback(game_cmd::SGetCostPay, this, &ActivityPurchase::GetCostPayCallback);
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
    label->second->setText(lang("activity_purchase_x_time", tier.times - (count == bought.end() ? 0 : count->second)));
  }
}

void ActivityPurchase::payBtnTouch(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  const RefPtr<Ref> keep(this);
  QorEventCenter::getInstence()->dispatchEvent(EVENT_ACTIVITY_CLOSE);
  openFeature(Feature::TopUp);
}
