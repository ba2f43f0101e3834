/*
 * Turns one goods record into the icon, count and price picture that the shop's views show.
 */
#include "shop/ShopGoodsView.h"

#include "data/GlobalPropInfo.h"
#include "data/PetManager.h"
#include "data/PropManger.h"
#include "data/RewardItem.h"
#include "ui/cells/RewardCell.h"
#include "ui/icons/PetIconPK.h"

engine::Widget* goodsIcon(const ShopGoods& goods) {
  if (goods.item_type != reward_type_pet) return RewardCell::create(goods.item_type, goods.item_id, 0, false);
  const PetConfig* pet = PetManager::getInstence()->getPetConfig(goods.item_id);
  PetIconPK* icon = PetIconPK::create();
  const bool hasStars = pet && pet->form != 0;
  // For a pet, item_number holds the strive that gives its stars, not a count. A pet without a
  // config gets icon 0 and no stars.
  icon->setData(pet ? pet->icon_id : 0, 0, PetManager::getInstence()->getStar(goods.item_number), hasStars, PetIconPK::kOmitted);
  return icon;
}

int shownCount(const ShopGoods& goods) { return goods.item_type == reward_type_pet ? 1 : goods.item_number; }

std::string pricePicture(const ShopGoods& goods) {
  return CGlobalPropInfo::getPropIconPath(PropManger::getInstence()->getPropConfig(goods.price_type)->icon_id);
}
