#pragma once

#include <optional>
#include <vector>

#include "activity/ActivityBase.h"
#include "data/ActivityRules.h"
#include "data/RewardItem.h"
#include "engine/ui/Button.h"
#include "ui/Replies.h"
#include "ui/Window.h"

/// The discounted goods: one bundle of rewards for diamonds, once for each player and activity. The server says whether the
/// bundle can still be bought and sells it; the client checks the diamonds first and deducts the price itself.
class ActivityOffGoods : public ActivityBase {
public:
  static ActivityOffGoods* create() { return engine::create<ActivityOffGoods>(); }
  bool init() override;

  int getContantHeight() override { return 0; }
  void resetPostion() override {}
  void loadJson(const std::string& file, time_t begin, time_t end) override;
  void registNetMsg() override;

  void buyBtnTouch(engine::Widget* sender, engine::TouchEvent event);
  void setBtnState();

  int price() const { return m_price; }
  int state() const { return m_state; }
  const std::vector<RewardItem>& rewards() const { return m_rewards; }
  engine::Button* buyButton() const { return m_buy; }
  engine::Label* priceLabel() const { return m_priceLabel; }

private:
  void buyTimeCallback(const char* data, int len);
  void buyGoodsCallback(const char* data, int len);

  engine::ImageView* m_goods = nullptr;
  engine::Button* m_buy = nullptr;
  engine::Label* m_priceLabel = nullptr;
  int m_price = 0;
  int m_state = kOffGoodsNotOpen;
  std::vector<RewardItem> m_rewards;
  std::optional<LifetimeLog> m_lifetime;
  Replies m_replies{this};
};
