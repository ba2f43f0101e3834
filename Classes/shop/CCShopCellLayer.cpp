/*
 * Fills a pop-up from whatever the open shop window has selected, and hands a purchase back to
 * that window. It keeps no goods of its own: the shop is looked up by its tag both when the pop-up
 * is built and when the buy button is tapped.
 */
#include "shop/CCShopCellLayer.h"

#include "Public/RewardIcons.h"
#include "engine/ui/Widgets.h"
#include "shop/CCShopLayer.h"
#include "shop/ShopGoodsView.h"

using namespace engine;

namespace {

CCShopLayer* openShop() { return findWindow<CCShopLayer>(CCShopLayer::kTag); }

}  // namespace

CCShopCellLayer::~CCShopCellLayer() = default;

bool CCShopCellLayer::init() {
  if (!TouchGroup::init()) return false;
  Widget* body = addLayout(this, "tanchu.json")->child("ImageView_tanchu");
  body->child("Button_53")->onTap(this, &CCShopCellLayer::OnBuy);
  const CCShopLayer* shop = openShop();
  const ShopInfo* selected = shop ? shop->selectedGoods() : nullptr;
  // Without a shop or a selection the pop-up still opens, with the texts of the layout.
  if (!selected) return true;
  const ShopGoods& goods = shopGoods(selected->config_id);
  body->child<Label>("Label_WUPINGming")->setText(GetIconName(goods.item_type, goods.item_id));
  body->child<Label>("Label_shuoming")->setText(GetIconDescribe(goods.item_type, goods.item_id));
  Widget* icon = goodsIcon(goods);
  icon->setPosition(body->child("ImageView_pingzi")->getPosition());
  body->addChild(icon);
  ImageView* price = body->find<ImageView>("Image_huobi");
  price->loadTexture(pricePicture(goods));
  price->setScale(0.5f);
  body->find<Label>("Label_price")->setText(std::to_string(goods.price));
  body->find<AtlasLabel>("LabelAtlas_Num")->setText(std::to_string(shownCount(goods)));
  return true;
}

bool CCShopCellLayer::ccTouchBegan(const Touch& touch) {
  TouchGroup::ccTouchBegan(touch);
  // Claims the touch even where no widget was hit, so that its end arrives here and closes the
  // pop-up.
  return true;
}

void CCShopCellLayer::ccTouchMoved(const Touch& touch) { TouchGroup::ccTouchMoved(touch); }

void CCShopCellLayer::ccTouchEnded(const Touch& touch) {
  TouchGroup::ccTouchEnded(touch);
  // Comes last: the widgets must handle the release first, and the removal may destroy this
  // object.
  removeFromParent();
}

void CCShopCellLayer::OnBuy() {
  if (CCShopLayer* shop = openShop()) shop->buySelected();
}
