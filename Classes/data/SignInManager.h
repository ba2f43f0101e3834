#pragma once

#include <limits>
#include <vector>

#include "data/RewardItem.h"
#include "data/Singleton.h"

inline constexpr int kSignInDays = 60;

/// The three rewards of one day: a row of st_sign_in.
struct SignInConfig {
  int config_id = 0;  ///< The day, from 1.
  int item_type1 = 0;
  int item_id1 = 0;
  int item_number1 = 0;
  int item_type2 = 0;
  int item_id2 = 0;
  int item_number2 = 0;
  int item_type3 = 0;
  int item_id3 = 0;
  int item_number3 = 0;
};

/// How far the player is through the sign-in calendar, until the return to the login scene.
/// The calendar itself is held only while the welfare window is open.
class SignInManager {
public:
  static constexpr int kNoKnownTime = std::numeric_limits<int>::max();

  static SignInManager* getInstence() { return Singleton<SignInManager>::get(); }
  static void Purge() { Singleton<SignInManager>::purge(); }

  /// The day, from 1, that can be claimed next.
  int sign_times = 1;
  bool is_today_signed = false;

  /// The server time at which the hub lets the player sign in again.
  int getNextGetTime() const { return m_nextGetTime; }
  /// Sets that to the next local midnight.
  void setNextGetTime();

  /// Does nothing while the calendar is loaded.
  void loadConfig();
  void clearConfig() { m_days.clear(); }
  /// Never null: a day that the calendar lacks is blank.
  const SignInConfig* getSignInCfg(int day) const;
  /// Replaces `rewards` by the day's three, empty places included.
  static void getRewardData(const SignInConfig* day, std::vector<RewardItem>& rewards);

private:
  std::vector<SignInConfig> m_days;
  int m_nextGetTime = kNoKnownTime;
};
