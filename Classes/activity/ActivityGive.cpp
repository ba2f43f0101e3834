/*
 * Shows a give-away as a title over one row of rewards for each day, to players within a band of
 * levels. init() creates the title and the list; loadJson() reads the band and the days and passes
 * the days to setGiveInfo(), which rebuilds the rows. The band also narrows shouldShow(), so its
 * answer depends on the definition having been loaded.
 */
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
// With getBaseBottom() at 0, resetPostion() puts the title at y = 24.
constexpr float kTitleRise = 24;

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

  m_days = addRewardList(this);
  return true;
}

// The title heads the list from just above it: lower down, the first day's row would hide it.
void ActivityGive::resetPostion() { m_title->setPosition({0, static_cast<float>(getBaseBottom()) + kTitleRise}); }

void ActivityGive::loadJson(const std::string& file, time_t begin, time_t end) {
  rapidjson::Document document;
  // Leaves the band and any rows as they were.
  if (!setBaseInfo(file, begin, end, document)) return;
  // A band that the definition leaves out keeps its default end.
  if (document.HasMember("levelMin")) m_levelMin = leadingNumber(document, "levelMin");
  // The ends are independent: a definition with just a levelMin of 30 gives a band from 30 to 80.
  if (document.HasMember("levelMax")) m_levelMax = leadingNumber(document, "levelMax");
  std::vector<ActivityGiveInfo> days;
  const auto list = document.FindMember("presentType");
  if (list != document.MemberEnd() && list->value.IsArray()) {
    // Rows follow the definition's order; the day number is used for the row's text, not for
    // sorting.
    for (const rapidjson::Value& day : list->value.GetArray()) days.push_back({leadingNumber(day, "day"), rewardsOf(day)});
  }
  setGiveInfo(days);
}

bool ActivityGive::shouldShow() {
  const int level = profile().nLevel;
  // Both ends count as inside: a band from 30 to 80 admits levels 30 and 80 but not 81.
  return level >= m_levelMin && level <= m_levelMax && ActivityBase::shouldShow();
}

void ActivityGive::setGiveInfo(const std::vector<ActivityGiveInfo>& days) {
  // Makes a repeated call replace the rows instead of adding to them.
  m_days->removeAllChildren();
  std::vector<ActivityCellReward*> rows;
  for (const ActivityGiveInfo& day : days) {
    rows.push_back(ActivityCellReward::create(day.rewards, lang("the_x_day", day.day), kCellNoBadge, ""));
  }
  stackRewardRows(m_days, rows);
}
