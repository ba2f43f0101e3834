#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchGroup.h"
#include "ui/Window.h"

namespace engine {
class Label;
class AtlasLabel;
}  // namespace engine

/// One goods on offer: a row of the shop table, and whether the player has bought it.
struct ShopInfo {
  int config_id = 0;
  bool is_saled = false;
};

/// Any of the six item shops: two rows of goods, the shop's purse and a paid refresh. The hub's handler of the goods reply
/// creates it on the running scene under `kTag`, and the purchase and refresh replies find it there; it closes itself.
class CCShopLayer : public engine::TouchGroup {
public:
  static constexpr int kTag = 699999;

  /// Null if the window cannot be built. Fill `goods()`, add it, then `ShowShop`.
  static CCShopLayer* create(int shopId, bool refresh, int refreshesToday) {
    return engine::create<CCShopLayer>(shopId, refresh, refreshesToday);
  }
  /// Has the loader decode and upload what the window of that shop shows before its goods: the window opens on the
  /// server's answer to the request for them, and its first frame would otherwise decode its sheets while it waits.
  static void preparePictures(int shopId);
  CCShopLayer(int shopId, bool refresh, int refreshesToday)
      : m_shopId(shopId), m_refresh(refresh), m_refreshesToday(refreshesToday) {}
  ~CCShopLayer() override;
  bool init() override;
  void onEnter() override;

  bool ccTouchBegan(const engine::Touch& touch) override;
  void ccTouchMoved(const engine::Touch& touch) override;
  void ccTouchEnded(const engine::Touch& touch) override;

  std::vector<ShopInfo>& goods() { return m_goods; }
  int shopId() const { return m_shopId; }
  /// The goods that the player last released, or null.
  const ShopInfo* selectedGoods() const { return goodsAt(m_selected); }

  void ShowShop();
  void UpdateAll();
  void UpdateMoney();
  /// The purchase that was sent has been confirmed.
  void UpdateBuySuccess();
  /// A paid refresh has been confirmed: these are the new goods.
  void UpdateRefresh(const std::vector<int>& configIds);
  void UpDateTime();
  std::string GetTime() const;

  /// The goods pop-up sends the purchase of the selected goods.
  void buySelected();

private:
  const ShopInfo* goodsAt(int index) const;
  void lookOfShop();
  engine::Widget* addCard(int index, engine::Size card);
  void OnClose();
  void OnRefresh();
  void OnisRefresh(int answer);
  void ClickItems(engine::Widget* sender, engine::TouchEvent event);
  void OnScrollViewEvent(engine::ScrollView* sender, engine::ScrollEvent event);
  void hideHighlights();

  int m_shopId;
  bool m_refresh;  // The goods reply's own flag; the window has no use for it.
  int m_refreshesToday;
  int m_selected = -1;
  int m_bought = -1;  // Of the purchase on its way, or -1.
  std::vector<ShopInfo> m_goods;

  engine::Widget* m_frame = nullptr;
  engine::Label* m_money = nullptr;
  engine::ScrollView* m_grid = nullptr;
  engine::Widget* m_leftArrow = nullptr;
  engine::Widget* m_rightArrow = nullptr;
  engine::AtlasLabel* m_nextOffer = nullptr;
  LifetimeLog m_lifetime{"CCShopLayer"};
};
