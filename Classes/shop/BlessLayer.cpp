/*
 * Runs the prayer window and the reward panel above it. On creation the window registers its reply
 * handlers, then asks the server for the featured pet and for the seconds left until a free
 * prayer. `m_seconds` decides the rest: above zero a prayer is paid and a one-second timer counts
 * down, at zero it is free. A tap passes the checks in `qifuTouch`, `sendQifu` takes the price at
 * once, and `qifuCallback` either shows the rewards or gives the price back.
 */
#include "shop/BlessLayer.h"

#include "Public/PicturePaths.h"
#include "Public/PlayerData.h"
#include "Public/TimeText.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PetManager.h"
#include "data/PropManger.h"
#include "data/RewardItem.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Widgets.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/active.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "ui/MainBgLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/VIPAndDiamondAlert.h"
#include "ui/icons/PropIcon.h"
#include "ui/icons/Stars.h"

using namespace engine;
using std::to_string;

namespace {

// These values go to the server as the type of the request, so they must match what it expects.
enum PrayerKind : int { kPaidPrayer = 1, kFreePrayer = 2 };
constexpr int kSucceeded = 1;
constexpr int kRewardZ = 100;
constexpr Vec2 kCandlePlace{187, 25};
constexpr Vec2 kPetPlace{-134, -100};
constexpr float kPopSecondsOfReward = 0.3f;

/// The pet's standing figure.
Armature* getPetArmature(int configId) {
  Armature* pet = Armature::load("pet" + to_string(configId));
  pet->play("stand");
  return pet;
}

Armature* getTXArmature(std::string_view name) { return Armature::load(name); }

// Any pop still running is stopped first, or two scale actions would pull at the same picture. The
// easing overshoots `scale` a little before it settles there.
void popTo(Node* picture, float scale) {
  picture->stopAllActions();
  picture->setScale(0);
  picture->runAction(act::easeBackOut(act::scaleTo(kPopSecondsOfReward, scale)));
}

}  // namespace

BlessRewardLayer::~BlessRewardLayer() = default;

bool BlessRewardLayer::init() {
  if (!QorLayer::init()) return false;
  Widget* root = addLayout(this, "qifuUI_2.json");
  root->setTouchEnabled(true);
  root->onTap(this, &BlessRewardLayer::anywhareTouch);
  root->find<ImageView>("Image_5_0")
      ->loadTexture(CGlobalPropInfo::getPropIconPath(PropManger::getInstence()->getPropConfig(MONEY_PET_COIN)->icon_id));
  root->find<Label>("Label_6_0")->setText("100");
  m_petPanel = root->find("Panel_pet");
  m_pet = m_petPanel->child<ImageView>("Image_pet");
  // The stars are a child of the pet picture, so they grow with it when `popTo` scales it.
  m_stars = Stars::create();
  m_stars->setScale(1.5f);
  m_stars->setPosition({0, -105});
  m_pet->addChild(m_stars);
  // The glow sits behind the pet at z-order -1, stopped and hidden until `showPet` gets the
  // featured pet.
  m_glow = getTXArmature("TX_qifu");
  m_glow->stopAnimation();
  m_glow->setVisible(false);
  m_glow->setPosition(m_pet->getPosition());
  m_petPanel->addChild(m_glow, -1);
  m_propPanel = root->find("Panel_prop");
  // Both panels hold a picture named "Image_pet", so the search has to start from the right panel.
  m_item = m_propPanel->child<ImageView>("Image_pet");
  m_itemName = m_propPanel->child<Label>("Label_name");
  m_itemIcon = PropIcon::create();
  m_item->addChild(m_itemIcon);
  return true;
}

void BlessRewardLayer::anywhareTouch() { hide(); }

void BlessRewardLayer::showPet(int configId, int strive, bool isFeatured) {
  m_petPanel->setVisible(true);
  m_propPanel->setVisible(false);
  show();
  m_pet->loadTexture(getPetBodyPath(PetManager::getInstence()->getPetConfig(configId)->icon_id));
  m_stars->setNum(PetManager::getInstence()->getStar(strive));
  m_glow->setVisible(isFeatured);
  // The panel is reused, so a glow left playing by an earlier featured pet has to be stopped here.
  if (isFeatured)
    m_glow->playByIndex(0);
  else
    m_glow->stopAnimation();
  popTo(m_pet, 1);
}

void BlessRewardLayer::showProp(int itemId, int count) {
  m_petPanel->setVisible(false);
  m_propPanel->setVisible(true);
  show();
  const PropConfig* item = PropManger::getInstence()->getPropConfig(itemId);
  m_itemIcon->setData(item->icon_id, item->quality, count);
  m_itemName->setText(item->name);
  popTo(m_item, 2);
}

bool BlessLayer::init() {
  if (!QorLayer::init()) return false;
  addChild(MainBgLayer::create(), -1);
  m_board = addLayout(this, "qifuUI_1.json")->child("Image_bg");
  m_board->child("Button_close")->onTap(this, &BlessLayer::closeTouch);
  m_name = m_board->child<Label>("Label_name");
  m_name->setText("");
  m_priceLabel = m_board->find<AtlasLabel>("AtlasLabel_price");
  m_time = m_board->find<Label>("Label_time");
  Armature* candle = getTXArmature("TX_qf");
  candle->playByIndex(0);
  candle->setPosition(kCandlePlace);
  m_board->addChild(candle);
  m_board->child("Panel_touch")->onTap(this, &BlessLayer::qifuTouch);
  m_seconds = 0;
  updateRestTime();
  setPrice();
  // The handlers are in place before the two requests go out, so that no reply can arrive without
  // one.
  m_replies.on(game_cmd::SGetActivePet, &BlessLayer::currentPetCallback);
  m_replies.on(game_cmd::SGetFreeLotter, &BlessLayer::nextFreeTimeCallback);
  m_replies.on(game_cmd::SLotter, &BlessLayer::qifuCallback);
  askCurrentPet();
  askNextFreeTime();
  m_reward = BlessRewardLayer::create();
  addChild(m_reward, kRewardZ);
  return true;
}

// The reward panel is built along with the window, so it is hidden on each entry until a prayer
// brings something.
void BlessLayer::onEnter() {
  QorLayer::onEnter();
  m_reward->hide();
}

void BlessLayer::askCurrentPet() { GAME_SEND(game_cmd::CGetActivePet, nullptr, false); }
void BlessLayer::askNextFreeTime() { GAME_SEND(game_cmd::CGetFreeLotter, nullptr, false); }

void BlessLayer::currentPetCallback(const char* data, int len) {
  pro_active::SGetActivePet reply;
  if (!parseReply(reply, data, len)) return;
  setBlessInfo(reply.cost(), reply.need_vip());
  m_featuredPet = reply.pet_id();
  // Pet id 0 means that no pet is featured: `qifuTouch` then refuses every prayer, and
  // `setPetAnimate` adds no figure.
  m_isOpen = m_featuredPet != 0;
  setPetAnimate(m_featuredPet);
}

void BlessLayer::nextFreeTimeCallback(const char* data, int len) {
  pro_active::SGetFreeLotter reply;
  if (!parseReply(reply, data, len)) return;
  // A negative time counts as zero, which makes the prayer free. `updateRestTime` then writes "0"
  // as the price, while a positive time brings the real price back.
  m_seconds = std::max(0, reply.time());
  if (m_seconds > 0) {
    startTimer();
    setPrice();
  }
  updateRestTime();
}

void BlessLayer::qifuCallback(const char* data, int len) {
  pro_active::SLotter reply;
  const bool parsed = parseReply(reply, data, len);
  // The pending amount is cleared whatever the reply says, so one payment cannot be given back
  // twice. It is 0 for a free prayer, and an unreadable reply counts as a refusal.
  const int paid = std::exchange(m_paidPending, 0);
  if (!parsed || reply.result() != kSucceeded) {
    log("lotter failed");
    // A refused prayer costs nothing: the diamonds that were taken for it come back.
    if (paid > 0) {
      SetUserData(MONEY_DIAMOND, paid);
      QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
    }
    return;
  }
  log("lotter success");
  // The countdown comes from the server, so it is asked for again after each successful prayer.
  askNextFreeTime();
  for (const pro_active::PetData& reward : reply.pet_data()) {
    if (reward.type() == reward_type_pet)
      m_reward->showPet(reward.item_id(), reward.num(), reward.item_id() == m_featuredPet);
    else if (reward.type() == reward_type_prop)
      m_reward->showProp(reward.item_id(), reward.num());
    else
      log("reward is a equip!");
    log("pet id:%d\tpet strive:%d", reward.item_id(), reward.num());
  }
}

void BlessLayer::setBlessInfo(int price, int vipNeeded) {
  m_price = price;
  m_vipNeeded = vipNeeded;
  setPrice();
}

// Adds a new figure without removing an earlier one. That suits the single request for the pet,
// which `init` sends.
void BlessLayer::setPetAnimate(int configId) {
  if (configId == 0) return;
  Armature* pet = getPetArmature(configId);
  pet->setPosition(kPetPlace);
  m_board->addChild(pet);
  m_name->setText(PetManager::getInstence()->getPetConfig(configId)->name);
}

void BlessLayer::setPrice() { m_priceLabel->setText(to_string(m_price)); }

void BlessLayer::updateRestTime() {
  if (m_seconds == 0) m_priceLabel->setText("0");
  m_time->setText(secToTime(m_seconds));
}

// The old schedule goes first, so that a new countdown replaces it. There is one call for each
// second left: from 3, the label goes to 2, 1 and 0, after which `updateSecond` also stops the
// timer itself.
void BlessLayer::startTimer() {
  stopTimer();
  scheduler().schedule(this, &BlessLayer::updateSecond, {.interval = 1.0f, .calls = m_seconds, .delay = 1.0f});
}

void BlessLayer::stopTimer() { scheduler().unschedule(this, &BlessLayer::updateSecond); }

void BlessLayer::updateSecond(float) {
  if (--m_seconds <= 0) {
    m_seconds = 0;
    stopTimer();
  }
  updateRestTime();
}

// A free prayer skips the diamond check alone: with `m_seconds` at 0 a player without diamonds
// gets past it, but still needs the VIP level and room in the bags.
void BlessLayer::qifuTouch() {
  tagGlobalUserData& player = profile();
  if (!m_isOpen) return (void)showMessage("qifu_not_open");
  if (m_seconds > 0 && player.nRMBCoin < m_price) return VIPAndDiamondAlert::show(false);
  if (player.nVIP < m_vipNeeded) return (void)showMessage("qifu_vip_str", m_vipNeeded);
  if (isFullPackage(kAnyBag)) return;
  sendQifu();
}

// A paid prayer is charged before the server answers. With 500 diamonds and a price of 100, the
// player sees 400 at once, and `m_paidPending` keeps the 100 so that a refusal can restore 500.
void BlessLayer::sendQifu() {
  pro_active::CLotter request;
  if (m_seconds > 0) {
    request.set_type(kPaidPrayer);
    profile().nRMBCoin -= m_price;
    m_paidPending = m_price;
    QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  } else {
    request.set_type(kFreePrayer);
  }
  GAME_SEND(game_cmd::CLotter, &request, true);
}
