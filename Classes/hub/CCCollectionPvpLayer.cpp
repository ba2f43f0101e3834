/*
 * Offers three ways into fights: the arena, which depends on the player's level and opens through
 * the feature doors, and two events that the script layer opens with no level check here. Each
 * handler closes the menu before it does anything else.
 */
#include "hub/CCCollectionPvpLayer.h"

#include "activity/LuaLayer.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "shell/Feature.h"
#include "ui/UIDialogLayer.h"

namespace {

bool isArenaLocked() { return profile().nLevel < Config::getInstence()->getOpenLv(kOpenArena); }

}  // namespace

void CCCollectionPvpLayer::show() { runningScene()->addChild(create()); }

bool CCCollectionPvpLayer::init() {
  const engine::Widget* cards = loadMenu("mainPVP.json", "Button_close")->child("Image_BG");
  const engine::Widget* arena = cards->child("Image_jingjichang");
  arena->child("Image_zhezhao")->setVisible(isArenaLocked());
  arena->child("Button_50")->onTap(this, &CCCollectionPvpLayer::OnButtonPvp);
  cards->child("Image_zhengba")->child("Button_50")->onTap(this, &CCCollectionPvpLayer::OnButtonPetPvp);
  cards->child("Image_luandou")->child("Button_50")->onTap(this, &CCCollectionPvpLayer::OnButtonLuanDou);
  return true;
}

void CCCollectionPvpLayer::OnButtonPvp() {
  leave();
  // The layer may be gone by now, so the check reads the profile alone. A refused player gets the
  // message with the menu already closed, unlike in the adventure menu.
  if (isArenaLocked()) {
    showMessage("jingji_lv_limit");
  } else {
    openFeature(Feature::Arena);
  }
}

void CCCollectionPvpLayer::OnButtonPetPvp() {
  leave();
  LuaLayer::getInstence()->OpenPetPvp();
}

void CCCollectionPvpLayer::OnButtonLuanDou() {
  leave();
  LuaLayer::getInstence()->openLuanDou();
}
