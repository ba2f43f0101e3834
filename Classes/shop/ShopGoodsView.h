#pragma once

#include <string>

#include "data/ShopRules.h"
#include "engine/ui/Widget.h"

/// What the shop's card and its pop-up both show of one goods.

/// A pet as a fight icon, its stars from its strive where its form has stars; anything else as a reward icon.
engine::Widget* goodsIcon(const ShopGoods& goods);
/// A pet is sold one at a time, whatever its strive.
int shownCount(const ShopGoods& goods);
/// The picture of what the goods is paid with.
std::string pricePicture(const ShopGoods& goods);
