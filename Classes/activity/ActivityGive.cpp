#include "activity/ActivityGive.h"

#include "activity/ActivityRewards.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr const char* kClassName = "ActivityGive";
// Dark on the hall's light sheet, where a pale gold cannot be read.
constexpr Color kTitleColor{97, 50, 10};
constexpr Size kListSize{455, 262};
constexpr float kRowStep = 106;
constexpr float kTitleRise = 24;

std::vector<RewardItem> rewardsOf(const rapidjson::Value& day) {
  std::vector<RewardItem> rewards;
  if (!day.IsObject()) return rewards;
  const auto list = day.FindMember("reward");
  if (list == day.MemberEnd() || !list->value.IsArray()) return rewards;
  for (const rapidjson::Value& reward : list->value.GetArray()) {
    rewards.push_back({leadingNumber(reward, "rewardType"), leadingNumber(reward, "rewardID"), leadingNumber(reward, "number")});
  }
  return rewards;
}

}  // namespace

ActivityGive::~ActivityGive() { log("--------DEBUG_LOG: %s end  ------------", kClassName); }

bool ActivityGive::init() {
  if (!ActivityBase::init()) return false;
  hideBasicUI();
  log("--------DEBUG_LOG: %s start------------", kClassName);
  m_levelMin = kLowestLevel;
  m_levelMax = kHighestLevel;

  m_title = Label::create(lang("activity_reward_str"), 16);
  m_title->setTextAreaSize({460, 20});
  m_title->setTextHorizontalAlignment(TextAlignment::Left);
  m_title->setTextVerticalAlignment(VerticalAlignment::Center);
  m_title->setColor(kTitleColor);
  m_title->setPosition({0, 0});
  addChild(m_title);

  m_days = ScrollView::create();
  m_days->setAnchorPoint({0.5f, 1});
  m_days->setSize(kListSize);
  m_days->setInnerContainerSize(kListSize);
  m_days->setPosition({-26, 2});
  addChild(m_days);
  return true;
}

// The title heads the list from just above it: lower down, the first day's row would hide it.
void ActivityGive::resetPostion() { m_title->setPosition({0, static_cast<float>(getBaseBottom()) + kTitleRise}); }

void ActivityGive::loadJson(const std::string& file, time_t begin, time_t end) {
  rapidjson::Document document;
  if (!setBaseInfo(file, begin, end, document)) return;
  // A band that the definition leaves out keeps its default end.
  if (document.HasMember("levelMin")) m_levelMin = leadingNumber(document, "levelMin");
  if (document.HasMember("levelMax")) m_levelMax = leadingNumber(document, "levelMax");
  std::vector<ActivityGiveInfo> days;
  const auto list = document.FindMember("presentType");
  if (list != document.MemberEnd() && list->value.IsArray()) {
    for (const rapidjson::Value& day : list->value.GetArray()) days.push_back({leadingNumber(day, "day"), rewardsOf(day)});
  }
  setGiveInfo(days);
}

bool ActivityGive::shouldShow() {
  const int level = profile().nLevel;
  return level >= m_levelMin && level <= m_levelMax && ActivityBase::shouldShow();
}

void ActivityGive::setGiveInfo(const std::vector<ActivityGiveInfo>& days) {
  m_days->removeAllChildren();
  const float rows = kRowStep * static_cast<float>(days.size());
  const float height = std::max(kListSize.height, rows);
  for (size_t i = 0; i < days.size(); ++i) {
    ActivityCellReward* row = ActivityCellReward::create(days[i].rewards, lang("the_x_day", days[i].day), kCellNoBadge, "");
    row->setPosition({0, height - kRowStep * static_cast<float>(i)});
    m_days->addChild(row);
  }
  m_days->setInnerContainerSize({kListSize.width, rows});
}
