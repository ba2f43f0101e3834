/*
 * Reads the event's gift and task tables on first use and keeps them in function-local statics, so
 * the pointers and references handed out stay valid. Gifts are found by their position, task steps
 * by their id. The length of each task chain is counted from the step table, and `nextLegendStep`
 * uses both to walk a chain.
 */
#include "data/LegendEvent.h"

#include <array>

#include "data/DataTable.h"

namespace {

std::vector<LegendGift> loadGifts() {
  std::vector<LegendGift> gifts;
  for (const JsonRow& row : DataTable("AllData/st_zorvath_gife.json")) {
    // Rows past the seventh are ignored, so a longer table cannot add gift days.
    if (gifts.size() == kLegendGiftDays) break;
    gifts.push_back({.item_id = row.integer("item_id"),
                     .item_get_number = row.integer("item_get_number"),
                     .item_buy_number = row.integer("item_buy_number"),
                     .item_buy_price = row.integer("item_buy_price")});
  }
  return gifts;
}

const std::vector<LegendGift>& gifts() {
  static const std::vector<LegendGift> table = loadGifts();
  return table;
}

std::map<int, tagZorvathTaskDoc> loadSteps() {
  std::map<int, tagZorvathTaskDoc> steps;
  for (const JsonRow& row : DataTable("AllData/st_zorvath_task.json")) {
    const tagZorvathTaskDoc step{.config_id = row.integer("config_id"),
                                 .nTaskType = row.integer("task_type"),
                                 .nItemType = row.integer("item_type"),
                                 .nItemId = row.integer("item_id"),
                                 .nItemNumber = row.integer("item_number"),
                                 .nConditionNumber = row.integer("condition_number")};
    // `emplace` keeps the first row when an id occurs twice.
    steps.emplace(step.config_id, step);
  }
  return steps;
}

}  // namespace

const LegendGift* legendGift(int day) {
  const std::vector<LegendGift>& table = gifts();
  return day >= 1 && day <= static_cast<int>(table.size()) ? &table[day - 1] : nullptr;
}

const std::map<int, tagZorvathTaskDoc>& legendTaskSteps() {
  static const std::map<int, tagZorvathTaskDoc> table = loadSteps();
  return table;
}

const tagZorvathTaskDoc* legendTaskStep(int taskId) {
  const auto found = legendTaskSteps().find(taskId);
  return found == legendTaskSteps().end() ? nullptr : &found->second;
}

int legendStepsOfType(int taskType) {
  static const std::array<int, kLegendTaskTypes> counts = [] {
    std::array<int, kLegendTaskTypes> rows{};
    for (const auto& [id, step] : legendTaskSteps()) {
      // The check keeps a row with a type outside 1 to 7 from indexing past the array; such a row
      // is counted nowhere.
      if (step.nTaskType >= 1 && step.nTaskType <= kLegendTaskTypes) ++rows[step.nTaskType - 1];
    }
    return rows;
  }();
  return taskType >= 1 && taskType <= kLegendTaskTypes ? counts[taskType - 1] : 0;
}

int nextLegendStep(int taskId) {
  constexpr int kStepDigits = 100;
  const tagZorvathTaskDoc* step = legendTaskStep(taskId);
  // With 12 steps in a chain, id 312 gives 12 >= 12 and ends it, while 305 goes on to 306 if the
  // table has that row.
  if (!step || taskId % kStepDigits >= legendStepsOfType(step->nTaskType)) return 0;
  return legendTaskStep(taskId + 1) ? taskId + 1 : 0;
}
