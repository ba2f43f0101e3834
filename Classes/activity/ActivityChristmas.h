#pragma once

#include <vector>

#include "activity/ActivityBase.h"
#include "data/ActivityRules.h"
#include "data/RewardItem.h"
#include "engine/armature/Armature.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/LoadingBar.h"
#include "ui/Replies.h"

/// The festive socks: the player opens the event's socks one by one through the usual item use, the server counts their points,
/// and a thousand points let the tree be tapped for the event's reward.
class ActivityChristmas : public ActivityBase {
public:
  static ActivityChristmas* create() { return engine::create<ActivityChristmas>(); }
  ~ActivityChristmas() override;
  bool init() override;

  int getContantHeight() override { return 262; }
  void resetPostion() override;
  void loadJson(const std::string& file, time_t begin, time_t end) override;
  void registNetMsg() override;

  void refreshPoint();
  void updatePropNum();
  void updatePoint();
  void playMovie1();
  void playMovie2();

  void openTouch();
  void christmasTouch();
  void PropTip(engine::Widget* icon, engine::TouchEvent event);
  void onPropUseSuccess();
  void oneMoreUse();
  void movementCallback(engine::Armature* tree, engine::MovementEvent event, const std::string& movement);

  int itemId() const { return m_itemId; }
  int points() const { return m_points; }
  engine::Armature* tree() const { return m_tree; }

private:
  void GetSocksPointCallback(const char* data, int len);
  void GiveSocksRewardsCallback(const char* data, int len);
  void refuse(const char* key);

  int m_itemId = 0;
  int m_points = 0;
  std::vector<RewardItem> m_rewards;
  bool m_registered = false;
  engine::Widget* m_board = nullptr;
  engine::LoadingBar* m_bar = nullptr;
  engine::Label* m_pointsText = nullptr;
  engine::ImageView* m_item = nullptr;
  engine::AtlasLabel* m_count = nullptr;
  engine::Armature* m_tree = nullptr;
  Replies m_replies{this};
};
