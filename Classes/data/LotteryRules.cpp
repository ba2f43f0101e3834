/*
 * Serves the lottery table by position and resolves the constants that name its rows. The rows are
 * read once, on the first lookup, and stay in memory, so returned references remain valid.
 */
#include "data/LotteryRules.h"

#include <vector>

#include "data/Config.h"
#include "data/DataTable.h"

namespace {

/// The row for lottery id k is the row at position k - 1.
const std::vector<LotteryDraw>& draws() {
  static const std::vector<LotteryDraw> rows = [] {
    std::vector<LotteryDraw> all;
    for (const JsonRow& row : DataTable("AllData/st_pet_lottery.json")) {
      all.push_back({.prop_id = row.integer("prop_id"),
                     .prop_number = row.integer("prop_number"),
                     .pet_count = row.integer("pet_count"),
                     .anger = row.integer("anger"),
                     .pet_coin = row.integer("pet_coin")});
    }
    return all;
  }();
  return rows;
}

}  // namespace

const LotteryDraw& lotteryDraw(int lotteryId) {
  // Static because the function returns a reference: an id of 0, a negative one or one past the
  // last row gets this all-zero draw.
  static const LotteryDraw blank;
  const std::vector<LotteryDraw>& rows = draws();
  return lotteryId >= 1 && lotteryId <= std::ssize(rows) ? rows[lotteryId - 1] : blank;
}

int lotteryIdOf(std::string_view constant) { return Config::getInstence()->getConstDataInt(constant); }
