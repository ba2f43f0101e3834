#pragma once

#include "engine/armature/Armature.h"
#include "shell/QorLayer.h"
#include "ui/Replies.h"
#include "ui/Window.h"

namespace engine {
class Label;
class AtlasLabel;
class ImageView;
}  // namespace engine
class Stars;
class PropIcon;

/// What a prayer brought, a pet or an item. The prayer window owns it and shows it again for each reward.
class BlessRewardLayer : public QorLayer {
public:
  static BlessRewardLayer* create() { return engine::create<BlessRewardLayer>(); }
  ~BlessRewardLayer() override;
  bool init() override;

  void showPet(int configId, int strive, bool isFeatured);
  void showProp(int itemId, int count);

private:
  void anywhareTouch();

  engine::Widget* m_petPanel = nullptr;
  engine::Widget* m_propPanel = nullptr;
  engine::ImageView* m_pet = nullptr;
  engine::ImageView* m_item = nullptr;
  Stars* m_stars = nullptr;
  engine::Armature* m_glow = nullptr;
  engine::Label* m_itemName = nullptr;
  PropIcon* m_itemIcon = nullptr;
};

/// The prayer draw: one pet that the server features, a paid prayer at any time and a free one when the countdown has run
/// out. The running scene owns it; it closes itself.
class BlessLayer : public QorLayer {
public:
  static constexpr int kTag = 55;

  static BlessLayer* create() { return engine::create<BlessLayer>(); }
  static BlessLayer* createAndAddToCurrentScene() { return findOrAddWindow<BlessLayer>(kTag); }
  bool init() override;
  void onEnter() override;

  int secondsToFreePrayer() const { return m_seconds; }

private:
  void askCurrentPet();
  void askNextFreeTime();
  void sendQifu();
  void currentPetCallback(const char* data, int len);
  void nextFreeTimeCallback(const char* data, int len);
  void qifuCallback(const char* data, int len);
  void setBlessInfo(int price, int vipNeeded);
  void setPetAnimate(int configId);
  void setPrice();
  void updateRestTime();
  void startTimer();
  void stopTimer();
  void updateSecond(float);
  void qifuTouch();
  void closeTouch() { removeFromParent(); }

  int m_seconds = 0;
  bool m_isOpen = false;
  int m_featuredPet = 0;
  int m_price = 0;
  int m_vipNeeded = 0;
  int m_paidPending = 0;  // The diamonds of a paid prayer on its way, given back if it is refused.

  engine::Widget* m_board = nullptr;
  engine::Label* m_name = nullptr;
  engine::Label* m_time = nullptr;
  engine::AtlasLabel* m_priceLabel = nullptr;
  BlessRewardLayer* m_reward = nullptr;
  LifetimeLog m_lifetime{"BlessLayer"};
  Replies m_replies{this};
};
