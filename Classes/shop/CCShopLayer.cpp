/*
 * Shows the goods of one shop as a sideways-scrolling grid and carries out purchases and
 * refreshes. `init` finds the widgets, `onEnter` dresses them for the shop, and `ShowShop` builds
 * the cards once the goods are filled in. An index into `m_goods` ties everything together: it
 * gives a card its tag, is kept as the selection when the card is released, and goes to the server
 * with the purchase. The balance and the sold mark change when the confirmation arrives, not when
 * the request is sent.
 */
#include "shop/CCShopLayer.h"

#include <cmath>
#include <limits>

#include "Public/PlayerData.h"
#include "Public/RewardIcons.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "data/PropManger.h"
#include "data/TimeSyn.h"
#include "engine/scene/Picture.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widgets.h"
#include "net/MsgPool.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/shop.pb.h"
#include "shell/SDKReports.h"
#include "shop/CCShopCellLayer.h"
#include "shop/ShopGoodsView.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {

// A card's tag is this number plus its index in `m_goods`, so index 3 has tag 1003. `ClickItems`
// turns the tag back into the index, and `UpdateBuySuccess` finds the card by it.
constexpr int kFirstCardTag = 1000;
constexpr float kCardGap = 20;
constexpr Color kNameColor{63, 21, 8};
constexpr float kCardFontSize = 16;
constexpr Size kCardNameBox{132, 22};
constexpr Vec2 kCountPlace{-6, -2};
// A pet's stars line the foot of its portrait, so its count stands in the upper corner.
constexpr Vec2 kPetCountPlace{14, 54};
constexpr const char* kLayout = "Shangdian2UI_1.json";
constexpr const char* kCardPicture = "shangdian/SDUI_kapai.png";

/// How each shop dresses the window; null keeps what the layout shows.
struct ShopLook {
  const char* title;
  // `lookOfShop` loads `pet`, `stand` and `purse` without a null check, so each row must name all
  // three.
  const char* pet;
  // Added to the height that the layout gives the portrait.
  float petRaise;
  const char* stand;
  const char* purse;
  const char* description;  // A language key; null hides the label, except in the normal shop.
  bool refreshes;
};

const ShopLook* lookOf(int shopId) {
  // The rows stand in the order of the shop ids, which start at 1: shop 2 uses `looks[1]`. An id
  // outside 1 to `kShopCount` gives null, and the callers then leave the layout undressed.
  static const ShopLook looks[kShopCount] = {
      {nullptr, "shangdian/SDUI_nyavel.png", 25, "shangdian/SDUI_diban2.png", "shangdian/SDUI_nyavel2.png", nullptr, true},
      {"fanyi/shangdian/SDUI_biaoti3.png", "shangdian/SDUI_zappelo.png", 40, "shangdian/SDUI_diban2.png",
       "shangdian/SDUI_zappelo2.png", "shop_des_2", true},
      {"fanyi/shangdian/SDUI_biaoti2.png", "shangdian/SDUI_tembrisk.png", 40, "shangdian/SDUI_diban2.png",
       "shangdian/SDUI_zappelo2.png", "shop_des_3", true},
      {"fanyi/shangdian/SDUI_biaoti4.png", "shangdian/SDUI_shadrok.png", 0, "shangdian/SDUI_diban3.png",
       "shangdian/SDUI_shadrok2.png", nullptr, false},
      {"fanyi/shangdian/SDUI_biaoti5.png", "shangdian/vipsdui_wishlet.png", 0, "shangdian/SDUI_diban2.png",
       "shangdian/SDUI_zappelo2.png", "shop_des_5", false},
      {"fanyi/shangdian/ENCI-title01.png", "shangdian/ENCI-wanyi.png", 0, "shangdian/SDUI_diban2.png",
       "shangdian/SDUI_nyavel2.png", nullptr, false},
  };
  return shopId >= 1 && shopId <= kShopCount ? &looks[shopId - 1] : nullptr;
}

/// The refusal for a purse that cannot pay the next refresh.
const char* shortOfRefreshKey(int shopId) {
  // A shop without a key here gets null, which makes `OnisRefresh` skip its check of the purse.
  switch (shopId) {
    case Enum_Shop_PT: return "not_enough_gold";
    case Enum_Shop_PVP: return "no_PVP_coin";
    case Enum_Shop_PET: return "NO_BlackCoin";
    case kLegendShop: return "NO_QXNR_coin";
    default: return nullptr;
  }
}

// Returns the child with its own type, so that a caller can go on to name or colour it in the same
// statement.
template <class T>
T* addAt(Widget* parent, T* child, Vec2 position) {
  child->setPosition(position);
  parent->addChild(child);
  return child;
}

Label* cardLabel(std::string text) {
  Label* label = Label::create(std::move(text), kCardFontSize);
  label->setTextAreaSize(kCardNameBox);
  label->setTextHorizontalAlignment(TextAlignment::Center);
  return label;
}

}  // namespace

// The loop covers the same table pictures that `lookOfShop` loads, so a new picture in `ShopLook`
// has to be added in both places. An unknown shop still gets the layout and the card picture
// readied.
void CCShopLayer::preparePictures(int shopId) {
  prepareLayoutPictures(kLayout, Readied::Uploaded);
  preparePicture(kCardPicture, Readied::Uploaded);
  const ShopLook* look = lookOf(shopId);
  if (!look) return;
  for (const char* picture : {look->title, look->pet, look->stand, look->purse})
    if (picture) preparePicture(picture, Readied::Uploaded);
}

CCShopLayer::~CCShopLayer() = default;

bool CCShopLayer::init() {
  if (!TouchGroup::init()) return false;
  Widget* root = addLayout(this, kLayout);
  // These pointers are borrowed from the layout, and hold as long as it keeps those widgets.
  m_frame = root->child("ImageView_ditu");
  m_money = m_frame->find<Label>("Label_num");
  m_grid = m_frame->child<ScrollView>("ScrollView_36");
  m_leftArrow = m_frame->child("ImageView_zuo");
  m_rightArrow = m_frame->child("ImageView_you");
  m_nextOffer = m_frame->find<AtlasLabel>("LabelAtlas_shijian1");
  m_frame->child("Button_guanbi")->onTap(this, &CCShopLayer::OnClose);
  m_frame->child("Button_shuaxing")->onTap(this, &CCShopLayer::OnRefresh);
  return true;
}

void CCShopLayer::onEnter() {
  TouchGroup::onEnter();
  lookOfShop();
}

void CCShopLayer::lookOfShop() {
  // The grid opens at its left end, so there is nothing to scroll back to yet.
  m_leftArrow->setVisible(false);
  m_rightArrow->setVisible(true);
  const ShopLook* look = lookOf(m_shopId);
  if (!look) return;
  Widget* stand = m_frame->child("Panel_belqunta");
  stand->child<ImageView>("Image_icon")->loadTexture(GetIconAddress(reward_type_prop, shopCurrency(m_shopId)));
  if (look->title) m_frame->child<ImageView>("ImageView_shangdian")->loadTexture(look->title);
  ImageView* pet = stand->child<ImageView>("Image_pet");
  pet->loadTexture(look->pet);
  pet->setPositionY(pet->getPositionY() + look->petRaise);
  stand->child<ImageView>("Image_bg")->loadTexture(look->stand);
  stand->child<ImageView>("Image_bgmoney")->loadTexture(look->purse);
  Label* description = m_frame->child<Label>("Label_shangdianjieshao");
  // With no description key, the normal shop keeps the text of the layout while any other shop
  // hides the label.
  if (look->description)
    description->setText(lang(look->description));
  else if (m_shopId != Enum_Shop_PT)
    description->setVisible(false);
  if (!look->refreshes) m_frame->child("Button_shuaxing")->setEnabled(false);
  UpdateMoney();
}

// The goods must be filled in before this call, since `UpdateAll` builds one card for each. The
// scroll listener is added after the first build, so the jump to the left end in that build comes
// before it.
void CCShopLayer::ShowShop() {
  UpdateAll();
  m_grid->addEventListener(this, &CCShopLayer::OnScrollViewEvent);
  UpDateTime();
}

// Checks every index in one place. The value -1, which stands for no selection or no purchase,
// gives null like any other index out of range.
const ShopInfo* CCShopLayer::goodsAt(int index) const {
  return index >= 0 && index < std::ssize(m_goods) ? &m_goods[index] : nullptr;
}

void CCShopLayer::UpdateAll() {
  m_grid->removeAllChildren();
  // This picture is created just to measure a card, and is never added to the grid.
  const Size card = ImageView::create(kCardPicture)->getSize();
  // Two goods share a column, and an odd one out gets a column to itself: 5 goods need 3 columns,
  // and an empty list needs none.
  const int columns = static_cast<int>(std::ceil(std::ssize(m_goods) / 2.0));
  m_grid->setBounceEnabled(true);
  m_grid->setInnerContainerSize({columns * (card.width + kCardGap), card.height});
  for (int index = 0; index < std::ssize(m_goods); ++index) addCard(index, card);
  m_grid->jumpToLeft();
  UpdateMoney();
}

Widget* CCShopLayer::addCard(int index, Size card) {
  const ShopInfo& info = m_goods[index];
  const ShopGoods& goods = shopGoods(info.config_id);
  ImageView* face = ImageView::create(kCardPicture);
  face->setTag(kFirstCardTag + index);
  face->setTouchEnabled(true);
  face->addTouchEventListener(this, &CCShopLayer::ClickItems);
  // Goods fill a column before the next one starts. Index 3 lands in column 1, row 1: for a card
  // 150 wide and 200 high, x is 170 + 75 = 245 and y is 200 + 100 = 300.
  face->setPosition({(index / 2) * (card.width + kCardGap) + card.width / 2, (index % 2) * card.height + card.height / 2});
  m_grid->addChild(face);

  addAt(face, goodsIcon(goods), {0, 28})->setName("RewardCell");
  ImageView* price = addAt(face, ImageView::create(pricePicture(goods)), {-35, -38});
  price->setName("ImageJB");
  price->setScale(0.4f);
  addAt(face, Label::create(std::to_string(goods.price), kCardFontSize), {13, -39})->setColor(kNameColor);
  Label* name = addAt(face, cardLabel(GetIconName(goods.item_type, goods.item_id)), {0, 80});
  name->setName("LabelName");
  name->setColor(kNameColor);
  AtlasLabel* count =
      addAt(face, AtlasLabel::create(std::to_string(shownCount(goods)), "shangdian/SDUI_shuzi2.png", {15, 17}, '0'),
            goods.item_type == reward_type_pet ? kPetCountPlace : kCountPlace);
  // Anchored at its left edge, the number grows to the right, and the "X" in front of it stays in
  // place however many digits follow.
  count->setAnchorPoint({0, 0.5f});
  addAt(count, ImageView::create("shangdian/SDUI_X.png"), {-4, -1});
  ImageView* sold = addAt(face, ImageView::create("fanyi/shangdian/SDUI_mengban.png"), {0, 28});
  // The names "ImageMB" and "ImageChoose" are looked up later to mark a card as sold and to switch
  // its highlight, so they must stay the same in all those places.
  sold->setName("ImageMB");
  sold->setVisible(info.is_saled);
  ImageView* highlight = addAt(face, ImageView::create("shangdian/SDUI_dian.png"), {0, -10});
  highlight->setName("ImageChoose");
  highlight->setVisible(false);
  return face;
}

void CCShopLayer::UpdateMoney() {
  const MoneyType currency = shopCurrency(m_shopId);
  // A shop without a currency leaves the label as it is.
  if (currency != MoneyType{}) m_money->setText(std::to_string(GetUserData(currency)));
}

void CCShopLayer::ClickItems(Widget* sender, TouchEvent event) {
  const int index = sender->getTag() - kFirstCardTag;
  const ShopInfo* info = goodsAt(index);
  if (!info) return;
  // Until the release the card is just lit, unless it is sold. `ccTouchEnded` puts the light out.
  if (event != TouchEvent::Ended) {
    if (!info->is_saled) sender->child("ImageChoose")->setVisible(true);
    return;
  }
  // The selection is set before the pop-up is created, because the `init` of the pop-up reads it.
  // A sold card becomes the selection too, but opens nothing.
  m_selected = index;
  if (!info->is_saled) addChild(CCShopCellLayer::create());
}

void CCShopLayer::hideHighlights() {
  // The cast relies on the grid holding nothing but widgets, which is true as long as `addCard`
  // alone fills it.
  for (const RefPtr<Node>& card : m_grid->getChildren())
    if (Node* highlight = static_cast<Widget*>(card.get())->tryChild("ImageChoose")) highlight->setVisible(false);
}

bool CCShopLayer::ccTouchBegan(const Touch& touch) { return TouchGroup::ccTouchBegan(touch); }
void CCShopLayer::ccTouchMoved(const Touch& touch) { TouchGroup::ccTouchMoved(touch); }
void CCShopLayer::ccTouchEnded(const Touch& touch) {
  TouchGroup::ccTouchEnded(touch);
  // Every card is cleared, not just the one under the finger, since a drag may end away from the
  // card that it lit.
  hideHighlights();
}

void CCShopLayer::OnScrollViewEvent(ScrollView*, ScrollEvent event) {
  switch (event) {
    case ScrollEvent::Scrolling:
      // Both arrows come back with any movement, and reaching an end then hides the arrow that
      // points to it.
      m_leftArrow->setVisible(true);
      m_rightArrow->setVisible(true);
      break;
    case ScrollEvent::ScrollToLeft:
    case ScrollEvent::BounceLeft: m_leftArrow->setVisible(false); break;
    case ScrollEvent::ScrollToRight:
    case ScrollEvent::BounceRight: m_rightArrow->setVisible(false); break;
    default: break;
  }
}

void CCShopLayer::buySelected() {
  const ShopInfo* info = selectedGoods();
  if (!info) return;
  const ShopGoods& goods = shopGoods(info->config_id);
  if (isFullPackage(goods.item_type)) return;
  // A balance equal to the price is enough.
  if (GetUserData(goods.price_type) < goods.price) {
    return (void)showMessage("XX_insufficient", PropManger::getInstence()->getPropConfig(goods.price_type)->name);
  }
  pro_shop::CBuyItem request;
  request.set_shop_id(m_shopId);
  // The server gets the position in the list, not the id of the goods, so `m_goods` has to keep
  // the order in which they were given.
  request.set_index(m_selected);
  GAME_SEND(game_cmd::CBuyItem, &request, true);
  // Kept apart from `m_selected`, because the player may release another card before the
  // confirmation arrives.
  m_bought = m_selected;
}

void CCShopLayer::UpdateBuySuccess() {
  // Taking the index also resets it to -1, so a second confirmation of the same purchase changes
  // nothing.
  ShopInfo* info = const_cast<ShopInfo*>(goodsAt(std::exchange(m_bought, -1)));
  if (!info) return;  // A confirmation of nothing that was sent.
  const ShopGoods& goods = shopGoods(info->config_id);
  SDK_buy(GetIconName(goods.item_type, goods.item_id), goods.item_number, std::to_string(goods.price_type), goods.price);
  // Goods of the VIP shop are not marked as sold, so they can be bought again.
  if (profile().nCurSeleShopId != Enum_Shop_VIP) {
    info->is_saled = true;
    // `m_bought` is already reset here, so the index is worked out from where `info` lies in the
    // vector.
    const int index = static_cast<int>(info - m_goods.data());
    if (Widget* card = m_grid->tryChild(kFirstCardTag + index)) card->child("ImageMB")->setVisible(true);
  }
  // `SetUserData` takes a change rather than a new total: -30 turns a balance of 100 into 70.
  SetUserData(goods.price_type, -goods.price);
  UpdateMoney();
}

void CCShopLayer::UpdateRefresh(const std::vector<int>& configIds) {
  // The count feeds both the daily limit and the price of the next refresh. It stops at the
  // largest int instead of overflowing.
  if (m_refreshesToday < std::numeric_limits<int>::max()) ++m_refreshesToday;
  m_goods.clear();
  for (int id : configIds) m_goods.push_back({.config_id = id, .is_saled = false});
  // Both indexes referred to the old list, and would otherwise point at unrelated new goods.
  m_selected = m_bought = -1;
  UpdateAll();
}

void CCShopLayer::OnClose() { removeFromParent(); }

void CCShopLayer::OnRefresh() {
  const tagGlobalUserData& player = profile();
  if (player.nVIP < kShopRefreshVip) return (void)showMessage("VIP_shop_update");
  // A level that the table lacks allows no refresh.
  if (m_refreshesToday >= Config::getInstence()->getVipCfg(player.nVIP)->shop_refresh_times)
    return (void)showMessage("shop_update_over");
  const std::string question =
      lang("is_updata_Shop_" + std::to_string(m_shopId), shopRefreshPrice(m_shopId, m_refreshesToday + 1));
  UIDialogLayer::initDialog(this, &CCShopLayer::OnisRefresh, "", question, MB_TWO_BUTTONS);
}

void CCShopLayer::OnisRefresh(int answer) {
  if (answer != kDialogConfirm) return;
  // The purse is checked after the player confirms, against the same price that the question
  // quoted.
  if (const char* shortKey = shortOfRefreshKey(m_shopId);
      shortKey && GetUserData(shopCurrency(m_shopId)) < shopRefreshPrice(m_shopId, m_refreshesToday + 1))
    return (void)showMessage(shortKey);
  pro_shop::CRefreshShop request;
  // This is the number of refreshes already made, without the one being asked for.
  request.set_diamond_refresh_times(m_refreshesToday);
  request.set_shop_id(m_shopId);
  GAME_SEND(game_cmd::CRefreshShop, &request, true);
}

// Writes the hour once, as it stands at the time of the call. `ShowShop` calls it when the window
// is filled.
void CCShopLayer::UpDateTime() { m_nextOffer->setText(GetTime()); }

std::string CCShopLayer::GetTime() const { return nextOfferHour(m_shopId, TimeSyn::getInstence()->localHour()); }
