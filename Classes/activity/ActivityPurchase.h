#pragma once

#include <map>
#include <vector>

#include "activity/ActivityBase.h"
#include "data/RewardItem.h"
#include "engine/ui/Button.h"
#include "ui/Replies.h"

/// One top-up amount of the purchase-count panel: how often it may be topped up, and what it brings each time.
struct ActivityPurchaseInfo {
  int times = -1;  ///< -1 when the definition gives none.
  int money = 0;
  std::vector<RewardItem> rewards;
};

/// The purchase-count panel: a row for each top-up amount with the times that are left, as the server counts the player's
/// top-ups, and a button to the top-up screen. It never buys anything itself.
class ActivityPurchase : public ActivityBase {
public:
  static ActivityPurchase* create() { return engine::create<ActivityPurchase>(); }
  ~ActivityPurchase() override;
  bool init() override;

  void loadJson(const std::string& file, time_t begin, time_t end) override;
  void registNetMsg() override;
  void GetCostPayCallback(const char* data, int len);
  /// With the times that each amount was topped up.
  void updateData(const std::map<int, int>& bought);
  void payBtnTouch(engine::Widget* sender, engine::TouchEvent event);

private:
  engine::Button* m_go = nullptr;
  std::map<int, engine::Label*> m_timesLabels;
  std::vector<ActivityPurchaseInfo> m_tiers;
  engine::ScrollView* m_list = nullptr;
  Replies m_replies{this};
};
