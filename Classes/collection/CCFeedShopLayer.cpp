#include "collection/CCFeedShopLayer.h"

#include <algorithm>
#include <string>

#include "Public/RewardIcons.h"
#include "data/FoodShopRules.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalSOC.h"
#include "data/Language.h"
#include "data/ReplyResults.h"
#include "data/TutorialSteps.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet_prop_shop.pb.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/RewardAlert.h"
#include "ui/TutorialTouch.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"
#include "ui/cells/RewardCell.h"
#include "ui/cells/ShopRow.h"
#include "ui/icons/IconParts.h"

using namespace engine;

namespace {

constexpr int kRowsInView = 3;

// The tutorial's steps in the shop: it opens, points at the first buy button, and after the purchase at the close button.
constexpr Vec2 kGuideBuyHole{634, 430};
constexpr Vec2 kGuideCloseHole{480, 140};

CGlodalSOC& counts() { return *CGlodalSOC::GetInstance(); }
FeedShopState& state() { return *counts().GetGlobalUserDatas(); }

/// Purchases left in the open shop over all its rows.
int shopPurchasesLeft() { return foodShopLimit(state().nShopId, profile().nVIP) - state().nShopBought; }

}  // namespace

CCFeedShopLayer::CCFeedShopLayer(int shopId) : m_shopId(shopId) {
  m_replies.on(game_cmd::SPetPropShop, &CCFeedShopLayer::OnSBuyFeed);
}

bool CCFeedShopLayer::init() {
  state().nShopId = m_shopId;
  Widget* root = addLayout(this, "guanjunzhiluUi_buy.json");
  Widget* body = root->find("Image_BG");
  // The trainer's shop sells potential; the layout's title is the feed tab's.
  if (m_shopId == kTrainerFoodShop) body->find<Label>("Label_title")->setText(lang("potential_shop"));
  m_left = body->find<Label>("Label_66");
  m_close = body->find("Button_back");
  m_close->addTouchEventListener(this, &CCFeedShopLayer::OnButtonClose);
  m_list = root->find<ScrollView>("ScrollView_7");
  m_list->removeAllChildren();
  ShopToShow(m_shopId);

  // The finger points at the first row's buy button, wherever the layout puts it.
  if (profile().Enum_NewbieGuideIndex == kGuideShopOpens) {
    Widget* firstBuy = m_list->tryFind("Button_goumai");
    if (firstBuy) {
      guideToWidget(static_cast<Enum_NewbieGuide>(kGuideShopBuy), *firstBuy);
    } else {
      guideTo(static_cast<Enum_NewbieGuide>(kGuideShopBuy), kGuideBuyHole);
    }
  }
  return true;
}

void CCFeedShopLayer::ShopToShow(int shopId) {
  const std::vector<FoodShopRow> rows = foodShopRows();
  const int shown = static_cast<int>(rows.size()) / 2;
  m_list->setBounceEnabled(true);
  const Size view = m_list->getSize();
  const float rowHeight = view.height / kRowsInView;
  const float top = shown > kRowsInView ? shown * rowHeight : view.height;

  int bought = 0;
  for (int i = 0; i < std::ssize(rows); ++i) {
    const FoodShopRow& row = rows[static_cast<std::size_t>(i)];
    if (row.shop_id != shopId) continue;
    const FeedRes& record =
        m_goods.emplace_back(FeedRes{row.config_id, row.item_id, row.item_type, row.item_number, row.price, row.buy_times});
    bought += counts().getBuyNumber(record.config_id);
    const int slot = i - kFoodShopRows * (shopId - 1);
    FeedShopCell* cell = FeedShopCell::create(record);
    cell->setPosition({view.width / 2, top - rowHeight / 2 - slot * rowHeight});
    m_list->addChild(cell);
  }
  state().nShopBought = bought;
  updateNumber();
  m_list->setInnerContainerSize({m_list->getInnerContainerSize().width, shown * rowHeight});
  m_list->jumpToTop();
}

void CCFeedShopLayer::updateNumber() {
  m_left->setText(std::to_string(shopPurchasesLeft()));
  // The shop's count closes every row at once, so each row looks again whenever it changes.
  for (const auto& child : m_list->getChildren())
    if (auto* cell = dynamic_cast<FeedShopCell*>(child.get())) cell->showOffer();
}

void CCFeedShopLayer::OnButtonClose(Widget*, TouchEvent event) {
  if (!isTheirMoment(event)) return;
  const RefPtr<CCFeedShopLayer> keep(this);  // the opener's follow-up runs after the window has left
  removeFromParent();
  if (m_closed) m_closed();
}

void CCFeedShopLayer::OnSBuyFeed(const char* data, int len) {
  const auto reply = parseReply<pro_pet_prop_shop::SPetPropShop>(data, len);
  const int buying = std::exchange(state().nBuyingId, 0);
  if (!reply || buying == 0) return;  // nobody here asked for it
  if (reply->ret() != kSaleAccepted) return (void)showMessage("activity_auction_buy_failed");

  const auto record = std::ranges::find(m_goods, buying, &FeedRes::config_id);
  std::vector<RewardItem> bought;
  if (record != m_goods.end()) bought.push_back({record->item_type, record->item_id, record->item_number});
  RewardAlert* alert = RewardAlert::initWithData(bought);
  if (reply->has_diamond_count()) {
    profile().nRMBCoin = reply->diamond_count();
    QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);  // the currency bars behind show the new total
  }
  ++state().nShopBought;
  counts().addBuyNumber(buying);
  if (auto* cell = dynamic_cast<FeedShopCell*>(m_list->getChildByTag(buying))) cell->showPurchasesLeft();
  updateNumber();

  if (profile().Enum_NewbieGuideIndex == kGuideShopBuy) {
    profile().Enum_NewbieGuideIndex = kGuideShopBought;
    CCNewbieGuideLayer::show(kGuideCloseHole.x, kGuideCloseHole.y);
    // The practice goes back to training through this shop's own way out.
    if (alert)
      alert->setTutorialWayBack([close = WeakPtr(m_close)] {
        if (close) guideToWidget(kGuideTrain, *close);
      });
  }
}

bool FeedShopCell::init() {
  const int id = m_record.config_id;
  const char* backdrop = state().nShopId == kTrainerFoodShop ? "xiuxing/XX_imgTu.jpg" : "xiuxing/XX_imgTu01.jpg";
  const ShopRowParts row =
      drawShopRow(this, backdrop, id, counts().getCost(id), RewardCell::create(m_record.item_type, m_record.item_id, 0, false),
                  counts().getResNumber(id), GetIconName(m_record.item_type, m_record.item_id));
  m_left = row.left;
  m_buy = row.buy;
  row.buy->addTouchEventListener(this, &FeedShopCell::OnButtonBuy);
  showPurchasesLeft();
  return true;
}

void FeedShopCell::showPurchasesLeft() {
  m_left->setText(std::to_string(counts().getNum(m_record.config_id)));
  showOffer();
}

void FeedShopCell::showOffer() {
  // A row that the item's or the shop's count has closed looks dim, but its button still answers with the reason.
  m_buy->setBright(counts().getNum(m_record.config_id) > 0 && shopPurchasesLeft() > 0);
}

void FeedShopCell::OnButtonBuy(Widget* sender, TouchEvent event) {
  if (!isTheirMoment(event)) return;
  const int id = sender->getTag();
  if (profile().Enum_NewbieGuideIndex == kGuideFinished) {
    if (counts().getCost(id) > profile().nRMBCoin) return (void)showMessage("no_RMBCoin");
    if (counts().getNum(id) <= 0) return (void)showMessage("buy_prop_number_over");
    if (shopPurchasesLeft() <= 0) return (void)showMessage("buy_times_over");
  }
  state().nBuyingId = id;
  pro_pet_prop_shop::CPetPropShop request;
  request.set_config_id(id);
  GAME_SEND(game_cmd::CPetPropShop, &request, true);
}
