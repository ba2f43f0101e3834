#pragma once

#include <vector>

#include "activity/ActivityBase.h"
#include "data/RewardItem.h"

/// One day of a give-away and what every player receives on it.
struct ActivityGiveInfo {
  int day = 0;
  std::vector<RewardItem> rewards;
};

/// A give-away: one row for each day with its rewards. It sends nothing; it is shown only to players within its band of
/// levels.
class ActivityGive : public ActivityBase {
public:
  static constexpr int kLowestLevel = 1;
  static constexpr int kHighestLevel = 80;

  static ActivityGive* create() { return engine::create<ActivityGive>(); }
  ~ActivityGive() override;
  bool init() override;

  int getContantHeight() override { return 0; }
  void resetPostion() override;
  void loadJson(const std::string& file, time_t begin, time_t end) override;
  /// While the activity runs, for players from the lowest to the highest level.
  bool shouldShow() override;

  void setGiveInfo(const std::vector<ActivityGiveInfo>& days);

private:
  int m_levelMin = kLowestLevel;
  int m_levelMax = kHighestLevel;
  engine::Label* m_title = nullptr;
  engine::ScrollView* m_days = nullptr;
};
