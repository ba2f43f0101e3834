/*
 * Shows tiers of rewards together with a total, for three kinds of total: top-ups, spending and
 * completed tasks. ActivityPay builds the list, total label and button; its two subclasses reuse
 * them with their own definition keys, text keys and requests. Rows come from the definition
 * through loadTiers, setRewards and setPayInfo, while the total comes from the server once
 * registNetMsg has asked for it. A reply counts only when its unique_id is this panel's.
 */
#include "activity/ActivityPay.h"

#include "activity/ActivityRewards.h"
#include "data/Language.h"
#include "engine/core/Log.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/active.pb.h"
#include "net/msg/game_cmd.pb.h"

using namespace engine;

// A virtual call in a destructor runs this class's own version, here the empty one, so a subclass
// with bindings has to call its own in its own destructor.
ActivityPay::~ActivityPay() {
  unregistNetMsg();
  engine::log("--------DEBUG_LOG: %s end  ------------", "ActivityPay");
}

bool ActivityPay::init() {
  if (!ActivityBase::init()) return false;
  hideBasicUI();
  engine::log("--------DEBUG_LOG: %s start------------", "ActivityPay");

  m_list = addRewardList(this);
  m_total = addTotalLabel(addTotalBar(this), "Label_total");
  m_go = addGoButton(this, "Button_go");
  m_go->addTouchEventListener(this, &ActivityPay::payBtnTouch);
  return true;
}

void ActivityPay::loadTiers(const std::string& file, time_t begin, time_t end, const char* arrayKey, const char* thresholdKey,
                            std::string_view textKey) {
  rapidjson::Document document;
  if (!setBaseInfo(file, begin, end, document)) return;
  std::vector<ActivityPayInfo> tiers;
  // Takes the place of an absent or mistyped array, so that such a definition gives a list without
  // rows. It is a named value because the choice below binds to a reference, and a rapidjson value
  // has no plain copy.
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
  // Each tier pairs the number under the caller's key with its rewards: a tier with money 100
  // becomes threshold 100.
  for (const rapidjson::Value& tier : array.GetArray()) tiers.push_back({leadingNumber(tier, key), rewardsOf(tier)});
}

void ActivityPay::setPayInfo(const std::vector<ActivityPayInfo>& tiers, std::string_view textKey) {
  std::vector<ActivityCellReward*> rows;
  for (const ActivityPayInfo& tier : tiers) {
    rows.push_back(ActivityCellReward::create(tier.rewards, lang(textKey, tier.threshold), kCellNoBadge, ""));
  }
  stackRewardRows(m_list, rows);
}

void ActivityPay::registNetMsg() {
  // No reply is bound here: the total arrives through onPayNumCallback, which overrides an
  // inherited method.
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
  if (event == TouchEvent::Ended) leaveHallForTopUp(this);
}

// init is not overridden, so ActivityPay::init logs its own start line besides this one.
ActivityConsum::ActivityConsum() { engine::log("--------DEBUG_LOG: %s start------------", "ActivityConsum"); }

ActivityConsum::~ActivityConsum() {
  unregistNetMsg();
  engine::log("--------DEBUG_LOG: %s end  ------------", "ActivityConsum");
}

void ActivityConsum::loadJson(const std::string& file, time_t begin, time_t end) {
  loadTiers(file, begin, end, "consumeType", "money", "x_consume_reward_str");
}

void ActivityConsum::registNetMsg() {
  // This replaces ActivityPay's request and does not call it, so the top-up amount is not asked
  // for.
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

// The bindings are dropped while this object is still whole; from ActivityPay's destructor the
// same call would no longer reach this class.
ActivityTaskComp::~ActivityTaskComp() {
  unregistNetMsg();
  engine::log("--------DEBUG_LOG: %s end  ------------", "ActivityTaskComp");
}

bool ActivityTaskComp::init() {
  // The base has to come first, as it creates the button and the label used below.
  if (!ActivityPay::init()) return false;
  // Shown with its dim face, so that the player sees that this one leads nowhere.
  m_go->setBright(false);
  m_go->setTouchEnabled(false);
  // Gives the label a text before the server has answered.
  setTaskCompNum(0);
  return true;
}

void ActivityTaskComp::loadJson(const std::string& file, time_t begin, time_t end) {
  loadTiers(file, begin, end, "dailyType", "times", "x_task_reward_str");
}

void ActivityTaskComp::registNetMsg() {
  m_replies.on(game_cmd::SGetTaskFinshNum, &ActivityTaskComp::taskCompNumCallback);
  pro_active::CGetTaskFinshNum request;
  GAME_SEND(game_cmd::CGetTaskFinshNum, &request, true);
}

void ActivityTaskComp::unregistNetMsg() { m_replies.clear(); }

void ActivityTaskComp::taskCompNumCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGetTaskFinshNum>(data, len);
  if (reply && reply->unique_id() == getUniqueId()) setTaskCompNum(reply->finsh_num());
}

void ActivityTaskComp::setTaskCompNum(int total) { setTotal("activity_total_task_str", total); }
