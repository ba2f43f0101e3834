#pragma once

#include <array>
#include <vector>

#include "activity/ActivityBase.h"
#include "data/RewardItem.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "ui/Replies.h"
#include "ui/Window.h"

/// The currency of a wheel, which is also the `type` of a draw.
enum ActivityLuckyWheelType : int { kWheelGold = 0, kWheelPetCoin = 1, kWheelDiamond = 2 };

class ActivityLuckyWheel;

/// One prize wheel: ten rewards around its rim, slot 0 at the top and each next one 36 degrees anticlockwise. A draw spins it
/// clockwise at a constant speed for 120 frames until the won slot stands at the top. The panel owns it.
class LuckyWheel : public engine::ImageView {
public:
  static constexpr int kSlots = 10;
  static constexpr int kSpinFrames = 120;

  static LuckyWheel* create() { return engine::create<LuckyWheel>(); }
  ~LuckyWheel() override;
  bool init() override;
  void update(float frameTime) override;

  /// Lays out the slots anew and turns the wheel back to 0. An empty reward leaves its slot bare.
  void setIcons(const std::vector<RewardItem>& rewards);
  void setTypeCost(ActivityLuckyWheelType type, int cost) {
    m_type = type;
    m_cost = cost;
  }
  void setMaxTime(int max) { m_maxTimes = max; }
  void setTimes(int used) { m_times = used; }
  int getTimes() const { return m_times; }
  int getMaxTimes() const { return m_maxTimes; }
  int getCost() const { return m_cost; }
  ActivityLuckyWheelType getType() const { return m_type; }
  int slotId(int slot) const { return m_slotIds[slot]; }
  float getTarget() const { return m_target; }
  float getStep() const { return m_step; }

  /// Each says why it fails.
  bool checkEnoughTime();
  bool checkEnoughCost();
  /// Spins to the first slot of this config id, or one turn past slot 0 when no slot has it.
  void rollToTarget(int configId);
  void onStop();
  void doCost();

  void setReward(const RewardItem& reward) { m_reward = reward; }
  const RewardItem& getReward() const { return m_reward; }
  void setOwner(ActivityLuckyWheel* owner) { m_owner = owner; }

private:
  int m_cost = 0;
  ActivityLuckyWheelType m_type = kWheelGold;
  int m_times = 0;
  int m_maxTimes = 0;
  std::array<int, kSlots> m_slotIds = {};
  float m_target = 0;
  float m_step = 0;
  RewardItem m_reward;
  ActivityLuckyWheel* m_owner = nullptr;
};

/// The lucky-wheel panel: three wheels, for gold, pet coins and diamonds, chosen with tabs. The server draws the prize, the
/// wheel spins to it, and the price is deducted here; the prize itself reaches the stores from the server.
class ActivityLuckyWheel : public ActivityBase {
public:
  static ActivityLuckyWheel* create() { return engine::create<ActivityLuckyWheel>(); }
  bool init() override;
  int getContantHeight() override { return 262; }
  void resetPostion() override;
  void loadJson(const std::string& file, time_t begin, time_t end) override;
  void registNetMsg() override;

  /// Fills all ten rewards from the array's first ten elements; missing or broken ones are empty.
  static void getReards(const rapidjson::Value& array, std::vector<RewardItem>& rewards);

  void setType(int type);
  ActivityLuckyWheelType getType() const { return m_type; }
  LuckyWheel* getCurrentWheel() const { return wheelOf(m_type); }
  LuckyWheel* wheelOf(int type) const;
  void updateNum();
  void tabTouch(engine::CheckBox* sender, engine::CheckBoxEvent event);
  void rollTouch();
  void lockBtnTouch();
  void unlockBtnTouch();

private:
  void wheelNumCallback(const char* data, int len);
  void luckyDrawCallback(const char* data, int len);
  engine::CheckBox* tabOf(int type) const;
  bool hasDraws(int type) const;

  engine::CheckBox* m_goldTab = nullptr;
  engine::CheckBox* m_diamondTab = nullptr;
  engine::CheckBox* m_petCoinTab = nullptr;
  engine::AtlasLabel* m_cost = nullptr;
  engine::Button* m_roll = nullptr;
  LuckyWheel* m_goldWheel = nullptr;
  LuckyWheel* m_diamondWheel = nullptr;
  LuckyWheel* m_petCoinWheel = nullptr;
  engine::ImageView* m_frame = nullptr;
  engine::ImageView* m_background = nullptr;
  engine::Label* m_remaining = nullptr;
  ActivityLuckyWheelType m_type = kWheelGold;
  bool m_goldHasDraws = false;
  bool m_diamondHasDraws = false;
  bool m_petCoinHasDraws = false;
  LifetimeLog m_lifetime{"ActivityLuckWheel"};
  Replies m_replies{this};
};
