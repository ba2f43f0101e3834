#pragma once

#include <string>

#include "data/GlobalPropInfo.h"
#include "data/ItemIds.h"
#include "data/PropManger.h"

// What the capsule machine's two files share: the pictures of its prices and the player's lucky tickets.

inline std::string itemPicture(int itemId) {
  return CGlobalPropInfo::getPropIconPath(PropManger::getInstence()->getPropConfig(itemId)->icon_id);
}

/// A ticket pays for one gold draw, before any gold does.
inline int tickets() { return CGlobalPropInfo::GetInstance()->propNum(kLuckyTicket); }
