#include "activity/ActivityPay.h"

#include "activity/ActivityRewards.h"
#include "data/Language.h"
#include "data/QorEvent.h"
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
constexpr Color kTotalColor{97, 50, 10};

}  // namespace

std::vector<RewardItem> rewardsOf(const rapidjson::Value& tier) {
  std::vector<RewardItem> rewards;
  if (!tier.IsObject()) return rewards;
  const auto found = tier.FindMember("reward");
  if (found == tier.MemberEnd() || !found->value.IsArray()) return rewards;
  for (const rapidjson::Value& reward : found->value.GetArray()) {
    rewards.push_back({leadingNumber(reward, "rewardType"), leadingNumber(reward, "rewardID"), leadingNumber(reward, "number")});
  }
  return rewards;
}

ActivityPay::~ActivityPay() {
  unregistNetMsg();
  engine::log("--------DEBUG_LOG: %s end  ------------", "ActivityPay");
}

bool ActivityPay::init() {
  if (!ActivityBase::init()) return false;
  hideBasicUI();
  engine::log("--------DEBUG_LOG: %s start------------", "ActivityPay");

  m_list = ScrollView::create();
  m_list->setSize(kListSize);
  m_list->setInnerContainerSize(kListSize);
  m_list->setAnchorPoint({0.5f, 1});
  m_list->setPosition({-26, 2});
  addChild(m_list);

  ImageView* bar = ImageView::create("task/JC_imgZhedang.png");
  bar->setPosition({-27, -290});
  addChild(bar);

  m_total = Label::create("", 22);
  m_total->setName("Label_total");
  m_total->setColor(kTotalColor);
  m_total->setPosition({-98, 0});
  m_total->setScale(0.9f);
  bar->addChild(m_total);

  m_go = Button::create("fanyi/JCHD_qianwang1.png", "fanyi/JCHD_qianwang2.png", "huodong/JCHD_qianwang3.png");
  m_go->setName("Button_go");
  m_go->setPosition({140, -290});
  m_go->setTouchEnabled(true);
  m_go->addTouchEventListener(this, &ActivityPay::payBtnTouch);
  addChild(m_go);
  return true;
}

void ActivityPay::loadTiers(const std::string& file, time_t begin, time_t end, const char* arrayKey, const char* thresholdKey,
                            std::string_view textKey) {
  rapidjson::Document document;
  if (!setBaseInfo(file, begin, end, document)) return;
  std::vector<ActivityPayInfo> tiers;
  static const rapidjson::Value kNoTiers(rapidjson::kArrayType);
  const auto found = document.FindMember(arrayKey);
  const bool present = found != document.MemberEnd() && found->value.IsArray();
  setRewards(present ? found->value : kNoTiers, tiers, thresholdKey);
  setPayInfo(tiers, textKey);
}

void ActivityPay::loadJson(const std::string& file, time_t begin, time_t end) {
  loadTiers(file, begin, end, "rechargeType", "money", "x_pay_reward_str");
}

void ActivityPay::setRewards(const rapidjson::Value& array, std::vector<ActivityPayInfo>& tiers, const char* key) {
  tiers.clear();
  if (!array.IsArray()) return;
  for (const rapidjson::Value& tier : array.GetArray()) tiers.push_back({leadingNumber(tier, key), rewardsOf(tier)});
}

void ActivityPay::setPayInfo(const std::vector<ActivityPayInfo>& tiers, std::string_view textKey) {
  const float rows = static_cast<float>(tiers.size()) * kRowPitch;
  const float height = std::max(m_list->getSize().height, rows);
  for (size_t i = 0; i < tiers.size(); ++i) {
    ActivityCellReward* row = ActivityCellReward::create(tiers[i].rewards, lang(textKey, tiers[i].threshold), kCellNoBadge, "");
    m_list->addChild(row);
    row->setPositionY(height - static_cast<float>(i) * kRowPitch);
  }
  m_list->setInnerContainerSize({m_list->getSize().width, rows});
}

void ActivityPay::registNetMsg() {
  pro_active::CGetPayNum request;
  request.set_unique_id(getUniqueId());
  GAME_SEND(game_cmd::CGetPayNum, &request, true);
}

void ActivityPay::onPayNumCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGetPayNum>(data, len);
  if (reply && reply->unique_id() == getUniqueId()) setPayNum(reply->pay_num());
}

void ActivityPay::setTotal(std::string_view textKey, int total) { m_total->setText(lang(textKey, total)); }

void ActivityPay::setPayNum(int total) { setTotal("activity_total_pay_str", total); }

void ActivityPay::payBtnTouch(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  // The hall goes first: the top-up screen opens on the scene that it leaves.
  const RefPtr<Ref> keep(this);
  QorEventCenter::getInstence()->dispatchEvent(EVENT_ACTIVITY_CLOSE);
  openFeature(Feature::TopUp);
}

ActivityConsum::ActivityConsum() { engine::log("--------DEBUG_LOG: %s start------------", "ActivityConsum"); }

ActivityConsum::~ActivityConsum() {
  unregistNetMsg();
  engine::log("--------DEBUG_LOG: %s end  ------------", "ActivityConsum");
}

void ActivityConsum::loadJson(const std::string& file, time_t begin, time_t end) {
  loadTiers(file, begin, end, "consumeType", "money", "x_consume_reward_str");
}

void ActivityConsum::registNetMsg() {
  pro_active::CGetExpenseNum request;
  request.set_unique_id(getUniqueId());
  GAME_SEND(game_cmd::CGetExpenseNum, &request, true);
  hideGo();
}

void ActivityConsum::consumeNumCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGetExpenseNum>(data, len);
  if (!reply || reply->unique_id() != getUniqueId()) return;
  setCounsumeNum(reply->expense_num());
  hideGo();
}

void ActivityConsum::setCounsumeNum(int total) { setTotal("activity_total_consume_str", total); }

void ActivityConsum::hideGo() {
  m_go->setVisible(false);
  m_go->setTouchEnabled(false);
}

ActivityTaskComp::ActivityTaskComp() { engine::log("--------DEBUG_LOG: %s start------------", "ActivityTaskComp"); }

ActivityTaskComp::~ActivityTaskComp() {
  unregistNetMsg();
  engine::log("--------DEBUG_LOG: %s end  ------------", "ActivityTaskComp");
}

bool ActivityTaskComp::init() {
  if (!ActivityPay::init()) return false;
  // Shown with its dim face, so that the player sees that this one leads nowhere.
  m_go->setBright(false);
  m_go->setTouchEnabled(false);
  setTaskCompNum(0);
  return true;
}

void ActivityTaskComp::loadJson(const std::string& file, time_t begin, time_t end) {
  loadTiers(file, begin, end, "dailyType", "times", "x_task_reward_str");
}

void ActivityTaskComp::registNetMsg() {
  MsgPool::getInstence()->RegisterMsgCallback(game_cmd::SGetTaskFinshNum, this, &ActivityTaskComp::taskCompNumCallback);
  pro_active::CGetTaskFinshNum request;
  GAME_SEND(game_cmd::CGetTaskFinshNum, &request, true);
}

void ActivityTaskComp::unregistNetMsg() { MsgPool::getInstence()->UnregisterMsg(game_cmd::SGetTaskFinshNum, this); }

void ActivityTaskComp::taskCompNumCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGetTaskFinshNum>(data, len);
  if (reply && reply->unique_id() == getUniqueId()) setTaskCompNum(reply->finsh_num());
}

void ActivityTaskComp::setTaskCompNum(int total) { setTotal("activity_total_task_str", total); }
