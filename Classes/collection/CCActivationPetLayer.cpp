/*
 * Shows what activating one handbook pet costs and sends the request for it. The show method turns
 * low-level players away, init fills the window with both prices and the player's stock, and each
 * of the two buttons checks the matching balance before calling send. Nothing is deducted here.
 */
#include "collection/CCActivationPetLayer.h"

#include "Public/RewardIcons.h"
#include "data/Config.h"
#include "data/GlobalPetMap.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/ItemIds.h"
#include "data/RewardItem.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/handbook.pb.h"
#include "ui/UIDialogLayer.h"
#include "ui/VIPAndDiamondAlert.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

using namespace engine;

namespace {

constexpr int kHandbookLevel = 32;

int itemPrice() { return Config::getInstence()->getConstDataInt("hand_book_prop"); }
int diamondPrice() { return Config::getInstence()->getConstDataInt("hand_book_diamond"); }

void send(int petId, ActivationMode mode) {
  // The mode is noted in the pet map before the request leaves, so it is in place by the time an
  // answer can be handled.
  CCGlobalPetMap::GetInstance()->setActive_type(mode);
  pro_handbook::CActiveHandBookPet request;
  request.set_pet_id(petId);
  request.set_active_type(mode);
  GAME_SEND(game_cmd::CActiveHandBookPet, &request, true);
}

}  // namespace

void CCActivationPetLayer::show(int petId) {
  if (profile().nLevel < kHandbookLevel) return (void)showMessage("Open_PetMap");
  if (runningScene()) runningScene()->addChild(create(petId), kZOrder);
}

bool CCActivationPetLayer::init() {
  setTouchPriority(kModalPriority);
  const int item = CCGlobalPetMap::GetInstance()->getProp_id(m_petId);
  const std::string itemIcon = GetIconAddress(reward_type_prop, item);
  Widget* body = addLayout(this, "tujianUI_2.json")->find("Image_diban1");
  Widget* byItem = body->find("Button_daojv");
  byItem->onTap(this, &CCActivationPetLayer::OnProps);
  byItem->find<AtlasLabel>("AtlasLabel_zi")->setText(std::to_string(itemPrice()));
  byItem->find<ImageView>("Image_tubiao")->loadTexture(itemIcon);
  Widget* byDiamonds = body->find("Button_zhuanshi");
  byDiamonds->onTap(this, &CCActivationPetLayer::OnDiamond);
  byDiamonds->find<AtlasLabel>("AtlasLabel_zi")->setText(std::to_string(diamondPrice()));
  byDiamonds->find<ImageView>("Image_zhuanshi")->loadTexture(GetIconAddress(reward_type_prop, MONEY_DIAMOND));
  body->find<ImageView>("Image_jinghuashi")->loadTexture(itemIcon);
  body->find<AtlasLabel>("AtlasLabel_zhuanshi")->setText(std::to_string(profile().nRMBCoin));
  body->find<AtlasLabel>("AtlasLabel_jinghuashi")->setText(std::to_string(CGlobalPropInfo::GetInstance()->propNum(item)));
  return true;
}

bool CCActivationPetLayer::ccTouchBegan(const Touch& touch) {
  // The base class passes the touch to the buttons, but its answer is not used: a visible layer
  // also claims touches that hit no button, and so hears them end, which is what closes it.
  TouchGroup::ccTouchBegan(touch);
  return isVisible();
}

void CCActivationPetLayer::ccTouchEnded(const Touch& touch) {
  // The buttons must hear the touch before the removal, since their handlers still read m_petId.
  TouchGroup::ccTouchEnded(touch);
  removeFromParent();
}

void CCActivationPetLayer::OnProps() {
  const int item = CCGlobalPetMap::GetInstance()->getProp_id(m_petId);
  // Owning exactly the price is enough: at a price of 5, a stock of 5 sends the request and 4
  // shows the message.
  if (CGlobalPropInfo::GetInstance()->propNum(item) < itemPrice()) return (void)showMessage("Prop_insufficient");
  send(m_petId, kActivateWithItem);
}

void CCActivationPetLayer::OnDiamond() {
  if (profile().nRMBCoin < diamondPrice()) return VIPAndDiamondAlert::show(false);
  send(m_petId, kActivateWithDiamonds);
}
