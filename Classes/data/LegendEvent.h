#pragma once

#include <map>
#include <vector>

/// The legendary-creature event's calendar and tables, as the client shows them and the server keeps them. The server counts
/// the event's days: to day 7 it is closed, days 8 to 14 are the gift week, and from day 15 on the lair's battles are open.
inline constexpr int kLegendFirstGiftDay = 8;
inline constexpr int kLegendChallengeDay = 15;
inline constexpr int kLegendGiftDays = 7;
/// What claiming or buying the gift of a day that has passed costs on top.
inline constexpr int kLegendLateFee = 100;
inline constexpr int kLegendTaskTypes = 7;
inline constexpr int kLegendShopId = 6;
inline constexpr int kLegendFirstStage = 80001;
inline constexpr int kLegendStages = 4;

/// The gift week's day of an event day: 1 to 7 in the gift week.
inline int legendGiftDay(int eventDay) { return eventDay - (kLegendFirstGiftDay - 1); }

/// One day's gift, a row of "st_zorvath_gife". Its item is always an item (`reward_type_prop`).
struct LegendGift {
  int item_id = 0;
  int item_get_number = 0;
  int item_buy_number = 0;
  int item_buy_price = 0;  ///< Diamonds.
};

/// One step of a task chain, a row of "st_zorvath_task".
struct tagZorvathTaskDoc {
  int config_id = 0;
  int nTaskType = 0;  ///< 1 to 7.
  int nItemType = 0;  ///< A `RewardType`.
  int nItemId = 0;
  int nItemNumber = 0;
  int nConditionNumber = 0;  ///< The progress that this step needs.
};

/// The gifts in day order: row d - 1 is day d. Null for a day that the table lacks.
const LegendGift* legendGift(int day);
/// By config id.
const std::map<int, tagZorvathTaskDoc>& legendTaskSteps();
/// Null for an id that the table lacks.
const tagZorvathTaskDoc* legendTaskStep(int taskId);
/// How many steps the chain of a task type has; 0 outside 1 to 7.
int legendStepsOfType(int taskType);
/// The step that follows a claimed one, or 0 when its chain is finished: the steps of a type are numbered 1, 2, ... by the last
/// two digits of their ids.
int nextLegendStep(int taskId);
