#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/TouchGroup.h"
#include "ui/Replies.h"

namespace engine {
class Label;
class ScrollView;
enum class TouchEvent;
}  // namespace engine

/// The potential shop: a pack of potential for diamonds on each row, each with its own stock, under the purchases that the
/// player's VIP level allows. The counts live in the occupation store, the potential itself arrives with its push. The
/// running scene owns the window; it closes itself back to the trainer's practice.
class CCPotentialShopLayer : public engine::TouchGroup {
public:
  static constexpr int kTag = 989997;
  static CCPotentialShopLayer* create() { return engine::create<CCPotentialShopLayer>(); }
  /// Opens the shop, unless it is open already.
  static void show();
  CCPotentialShopLayer();
  bool init() override;

  void OnButtonClose(engine::Widget* sender, engine::TouchEvent event);
  void OnSBuyPotential(const char* data, int len);
  void updateNumber();

private:
  engine::ScrollView* m_shopList = nullptr;
  engine::Label* m_timesLeftLabel = nullptr;
  Replies m_replies{this};
};

/// One pack of the potential shop, tagged with its id: its potential, its stock left and its buy button.
class PotentialShopCell : public engine::ImageView {
public:
  static PotentialShopCell* create(int id) { return engine::create<PotentialShopCell>(id); }
  explicit PotentialShopCell(int id) : m_packId(id) {}
  bool init() override;
  void OnButtonBuy(engine::Widget* sender, engine::TouchEvent event);
  /// Rewrites the stock left.
  void showStock();

private:
  int m_packId;
  engine::Label* m_stockLabel = nullptr;
};
