#pragma once

#include <vector>

#include "activity/ActivityBase.h"
#include "engine/ui/Button.h"
#include "ui/Replies.h"

/// One step of the owed-diamond ladder: what it costs and the most that it may give back.
struct ActivityThanksGivingData {
  int cost = 0;
  int minimum = 0;
  int maximum = 0;
};

/// The owed-diamond panel: a ladder of diamond steps, taken one a touch, each paying back an amount that the server draws. The
/// server keeps the position on the ladder and the player's diamonds.
class ActivityThanksGiving : public ActivityBase {
public:
  static ActivityThanksGiving* create() { return engine::create<ActivityThanksGiving>(); }
  ~ActivityThanksGiving() override;
  bool init() override;

  int getContantHeight() override;
  void resetPostion() override;
  void loadJson(const std::string& file, time_t begin, time_t end) override;
  void registNetMsg() override;

  void setBtnInfo();
  void thanksgivingTouch(engine::Widget* sender, engine::TouchEvent event);
  void currentPosCallback(const char* data, int len);
  void getDiamondCallback(const char* data, int len);

private:
  engine::ImageView* m_background = nullptr;
  engine::Button* m_step = nullptr;
  engine::Label* m_cost = nullptr;
  engine::Label* m_return = nullptr;
  engine::Label* m_range = nullptr;
  engine::Label* m_total = nullptr;
  std::vector<ActivityThanksGivingData> m_steps;
  int m_diamonds = 0;
  int m_position = 0;
  Replies m_replies{this};
};
