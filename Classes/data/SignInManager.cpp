/*
 * Holds the sign-in calendar as a vector indexed by day minus one, and the time of the next
 * sign-in. The calendar has to be loaded before its days are looked up, or each lookup gives the
 * blank day.
 */
#include "data/SignInManager.h"

#include "Public/TimeText.h"
#include "data/DataTable.h"
#include "data/TimeSyn.h"

void SignInManager::setNextGetTime() {
  m_nextGetTime = static_cast<int>(nextLocalMidnight(TimeSyn::getInstence()->getNowServerTime()));
}

void SignInManager::loadConfig() {
  if (!m_days.empty()) return;
  // Sized before reading, so a day without a row keeps its zeros and rows may come in any order.
  m_days.resize(kSignInDays);
  for (const JsonRow& row : DataTable("AllData/st_sign_in.json")) {
    const int day = row.integer("config_id");
    // Guards the index below: day 1 goes to place 0 and day 60 to place 59.
    if (day < 1 || day > kSignInDays) continue;
    m_days[day - 1] = {
        .config_id = day,
        .item_type1 = row.integer("item_type1"),
        .item_id1 = row.integer("item_id1"),
        .item_number1 = row.integer("item_number1"),
        .item_type2 = row.integer("item_type2"),
        .item_id2 = row.integer("item_id2"),
        .item_number2 = row.integer("item_number2"),
        .item_type3 = row.integer("item_type3"),
        .item_id3 = row.integer("item_id3"),
        .item_number3 = row.integer("item_number3"),
    };
  }
}

const SignInConfig* SignInManager::getSignInCfg(int day) const {
  static constexpr SignInConfig kBlank;
  // The blank is static, so its address stays valid; a pointer to a real day lasts only until
  // `clearConfig`.
  return day >= 1 && day <= std::ssize(m_days) ? &m_days[day - 1] : &kBlank;
}

void SignInManager::getRewardData(const SignInConfig* day, std::vector<RewardItem>& rewards) {
  rewards = {
      {day->item_type1, day->item_id1, day->item_number1},
      {day->item_type2, day->item_id2, day->item_number2},
      {day->item_type3, day->item_id3, day->item_number3},
  };
}
