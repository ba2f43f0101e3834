#pragma once

#include "activity/ActivityBase.h"
#include "engine/ui/Button.h"
#include "ui/Replies.h"
#include "ui/Window.h"

/// The enchant payback panel: the activity's tiers of enchants and the gold that each pays back, the player's enchants during
/// the activity as the server counts them, and a way to the forge's enchant tab. It claims nothing.
class ActivityFumo : public ActivityBase {
public:
  static ActivityFumo* create() { return engine::create<ActivityFumo>(); }
  bool init() override;
  int getContantHeight() override { return 0; }
  void resetPostion() override {}
  void loadJson(const std::string& file, time_t begin, time_t end) override;
  void registNetMsg() override;

  void gotoFumoTouch();
  engine::ScrollView* tierList() const { return m_list; }

private:
  void fumoTimeCallback(const char* data, int len);

  engine::ScrollView* m_list = nullptr;
  engine::Label* m_count = nullptr;
  engine::Button* m_go = nullptr;
  LifetimeLog m_lifetime{"ActivityFumo"};
  Replies m_replies{this};
};
