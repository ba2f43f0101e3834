#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/PropertyList.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchGroup.h"
#include "ui/Replies.h"
#include "ui/Window.h"

// The server-opening (kaifu) event: seven days after a server opens, each with a ranking of its own and rewards for its first
// three places.

/// One reward of a reward id, as the reward table lists it.
struct ActivityRewardInfo {
  int item_id = 0;
  int reward_type = 0;
  int number = 0;
};
using ActivityRewardTable = std::map<int, std::vector<ActivityRewardInfo>>;

/// The day's ranking, which is also the day: 1 level, 2 arena, 3 strength, 4 tasks, 5 fight power, 6 spending, 7 trainer.
enum ActivityKaifuType : int { kKaifuFirstDay = 1, kKaifuTasks = 4, kKaifuLastDay = 7 };

/// What every day's content shows: the day's title and description, and the request for its ranking.
class ActivityKaifuBase : public engine::Widget {
public:
  void loadComp(engine::Widget* root);
  /// With the texts of the day, from 1; a day that the texts lack shows none.
  void setBaseInfo(const engine::PropertyList& texts, int day);
  void sendMSG(int kind);

protected:
  engine::Widget* m_root = nullptr;
  engine::Label* m_name = nullptr;
  engine::Label* m_content = nullptr;
};

/// The day's content: its texts, the two rewards of each of the first three places, and the ranking button. The window owns it.
class ActivityKaifuRank : public ActivityKaifuBase {
public:
  static constexpr int kSlots = 6;

  static ActivityKaifuRank* create() { return engine::create<ActivityKaifuRank>(); }
  bool init() override;

  virtual void setRewardInfo(const ActivityRewardTable&) {}
  virtual void rankTouch();

  void setDay(int day, const ActivityRewardTable& rewards);
  int kind() const { return m_kind; }

private:
  void setOneReward(int rewardId, int place, const ActivityRewardTable& rewards);
  /// Slots count from 1.
  void setReward(const ActivityRewardInfo* reward, int slot);

  int m_kind = kKaifuTasks;
  engine::ImageView* m_pictures[kSlots] = {};
  engine::Label* m_counts[kSlots] = {};
  engine::Widget* m_rank = nullptr;
};

/// The server-opening window. Scripts create it, place it and switch its days; it answers the ranking requests of its content
/// with the rank pop-up.
class ActivityKaifu : public engine::TouchGroup {
public:
  static ActivityKaifu* create() { return engine::create<ActivityKaifu>(); }
  bool init() override;
  void onEnter() override;

  void setDay(int day);

private:
  void msgCallback(const char* data, int len);

  engine::PropertyList m_texts;
  ActivityRewardTable m_rewards;
  ActivityKaifuRank* m_content = nullptr;
  LifetimeLog m_lifetime{"ActivityKaifu"};
  Replies m_replies{this};
};
