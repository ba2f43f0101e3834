#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ImageView.h"
#include "engine/ui/TouchGroup.h"
#include "ui/Replies.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

/// One row that the pet-food shop shows, copied from its table row.
struct FeedRes {
  int config_id = 0;
  int item_id = 0;
  int item_type = 0;
  int item_number = 0;
  int price = 0;
  int buy_times = 0;
};

/// The goods of one pet-food shop, bought for diamonds one at a time, under a limit for each row and one for the whole shop
/// from the player's VIP level. The counts live in the shop-counter store; the bought items arrive with the item push. The
/// running scene owns the window; it closes itself and then calls what its opener asked for.
class CCFeedShopLayer : public engine::TouchGroup {
public:
  static CCFeedShopLayer* create(int shopId) { return engine::create<CCFeedShopLayer>(shopId); }
  explicit CCFeedShopLayer(int shopId);
  bool init() override;

  /// Runs after the window has left its parent: the trainer's shop brings the training screen back, the feed tab's lists the
  /// food again.
  void setOnClose(std::function<void()> closed) { m_closed = std::move(closed); }
  void ShopToShow(int shopId);
  void updateNumber();
  int shopId() const { return m_shopId; }

private:
  void OnButtonClose(engine::Widget* sender, engine::TouchEvent event);
  void OnSBuyFeed(const char* data, int len);

  int m_shopId;
  std::vector<FeedRes> m_goods;
  engine::ScrollView* m_list = nullptr;
  engine::Widget* m_close = nullptr;
  engine::Label* m_left = nullptr;
  std::function<void()> m_closed;
  Replies m_replies{this};
};

/// One row of the pet-food shop: the item, what remains of its purchases, and its buy button, tagged with the row's config id.
class FeedShopCell : public engine::ImageView {
public:
  static FeedShopCell* create(const FeedRes& record) { return engine::create<FeedShopCell>(record); }
  explicit FeedShopCell(const FeedRes& record) : m_record(record) {}
  bool init() override;
  void showPurchasesLeft();
  /// Lights the buy button while both the item and the shop have purchases left.
  void showOffer();

private:
  void OnButtonBuy(engine::Widget* sender, engine::TouchEvent event);

  FeedRes m_record;
  engine::Label* m_left = nullptr;
  engine::Widget* m_buy = nullptr;
};
