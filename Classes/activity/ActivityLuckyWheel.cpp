/*
 * Runs three prize wheels that share one roll button, one price and one counter, all showing the
 * wheel of m_type. The definition sets each wheel's price, daily draws and slots, and the server's
 * first reply sets the draws already used. A tap on the roll button checks draws, currency and bag
 * space and then only sends a request. The reply starts the spin, locks the controls and deducts
 * the price; when the wheel stops, it shows the prize and has its owner unlock the controls.
 */
#include "activity/ActivityLuckyWheel.h"

#include <cmath>

#include "Public/PlayerData.h"
#include "Public/RewardIcons.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "data/PetManager.h"
#include "data/QorEvent.h"
#include "engine/core/Log.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/active.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "ui/QorEventCenter.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"
#include "ui/VIPAndDiamondAlert.h"

using namespace engine;

namespace {

constexpr const char* kWheelPicture = "huodong/zpui_zhuanpan1.png";
constexpr float kWheelScale = 0.9f;
constexpr Vec2 kWheelCentre{-63, -154};
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kSlotDegrees = 36;
constexpr float kIconRadius = 145;
constexpr float kLabelRadius = 100;
constexpr Color kTextColor{97, 50, 10};

// How one wheel type is named in the definition and how its roll button looks.
struct WheelLook {
  const char* key;     ///< Its member in the definition.
  const char* normal;  ///< The roll button's faces.
  const char* pressed;
};
// Indexed by ActivityLuckyWheelType, so the rows must keep the order gold 0, pet coin 1, diamond
// 2.
constexpr WheelLook kLooks[] = {
    {"moneyType", "huodong/zpui_anniu5.png", "huodong/zpui_anniu6.png"},
    {"quilType", "huodong/zpui_anniu1.png", "huodong/zpui_anniu2.png"},
    {"diamondType", "huodong/zpui_anniu3.png", "huodong/zpui_anniu4.png"},
};

void showNotice(const char* key) {
  UIDialogLayer::initDialog(static_cast<Ref*>(nullptr), UIDialogLayer::Callback{}, lang("title"), lang(key), MB_ONE_BUTTON);
}

}  // namespace

LuckyWheel::~LuckyWheel() = default;

bool LuckyWheel::init() {
  if (!ImageView::init()) return false;
  loadTexture(kWheelPicture);
  setScale(kWheelScale);
  return true;
}

void LuckyWheel::setIcons(const std::vector<RewardItem>& rewards) {
  setRotation(0);
  removeAllChildren();
  // Slots beyond the end of a short list keep the id 0.
  m_slotIds.fill(0);
  for (int slot = 0; slot < kSlots && slot < static_cast<int>(rewards.size()); ++slot) {
    const RewardItem& reward = rewards[slot];
    m_slotIds[slot] = reward.config_id;
    // Both must be 0 for a bare slot: a reward with id 0 but a number is still drawn.
    if (reward.config_id == 0 && reward.num == 0) continue;
    // Negative angles run anticlockwise from the top. Slot 1 is at -36 degrees, which puts its
    // icon at about (-85, 117), up and to the left; turning the wheel by +36 brings it to the top.
    const float degrees = -kSlotDegrees * static_cast<float>(slot);
    const float radians = degrees * kDegreesToRadians;
    ImageView* icon = ImageView::create(GetIconAddress(reward.reward_type, reward.config_id));
    icon->setScale(0.6f);
    icon->setPosition(Vec2{kIconRadius * std::sin(radians), kIconRadius * std::cos(radians)});
    icon->setRotation(degrees);
    addChild(icon);
    // For a pet, num is not shown as a count: the star that PetManager gives for it is shown.
    const bool isPet = reward.reward_type == reward_type_pet;
    Label* label = Label::create(
        isPet ? lang("x_star_cn", PetManager::getInstence()->getStar(reward.num)) : "x" + std::to_string(reward.num), 22);
    label->setPosition(Vec2{kLabelRadius * std::sin(radians), kLabelRadius * std::cos(radians)});
    label->setRotation(degrees);
    label->setColor(kTextColor);
    addChild(label);
  }
}

// Without daily draws in the definition m_maxTimes stays 0, so the check fails from the start.
bool LuckyWheel::checkEnoughTime() {
  if (m_times < m_maxTimes) return true;
  showNotice("not_enough_count");
  return false;
}

// Compares with the player data held here; a balance equal to the price is enough.
bool LuckyWheel::checkEnoughCost() {
  const tagGlobalUserData& user = *CGlobalUserInfo::GetInstance()->GetGlobalUserData();
  switch (m_type) {
    case kWheelDiamond:
      if (user.nRMBCoin >= m_cost) return true;
      VIPAndDiamondAlert::show(false);
      return false;
    case kWheelGold:
      if (user.nGameCoin >= m_cost) return true;
      showNotice("not_enough_gold");
      return false;
    case kWheelPetCoin:
      if (user.nBlackCoin >= m_cost) return true;
      showNotice("quil_icon_not_enough");
      return false;
  }
  return false;
}

// The target is an absolute angle that grows from draw to draw. From 0 to slot 3 it is 108 + 720 =
// 828, in steps of 6.9. From 828 to slot 1, 108 degrees are already turned, so it is 36 + 720 -
// 108 + 828 = 1476, which is four turns and 36 degrees. The 720 keeps the way forward and longer
// than one turn: even from slot 9 to slot 0 it is 396 degrees.
void LuckyWheel::rollToTarget(int configId) {
  int slot = 0;
  while (slot < kSlots && m_slotIds[slot] != configId) ++slot;
  const float rotation = getRotation();
  const int turned = static_cast<int>(rotation) % 360;
  m_target = static_cast<float>(static_cast<int>(kSlotDegrees) * slot + 720 - turned) + rotation;
  m_step = (m_target - rotation) / kSpinFrames;
  scheduleUpdate();
  // Counts the draw here, without asking the server again; updateNum must come after this to show
  // one draw fewer.
  ++m_times;
}

// Moves a fixed angle per call and ignores the frame time, so a spin lasts 120 frames at any frame
// rate. With target 828 and step 6.9, frame 119 stands near 821.1, and 821.1 + 3.45 is still
// short; frame 120 ends the spin.
void LuckyWheel::update(float) {
  setRotation(getRotation() + m_step);
  // Within half a step of the target counts as there, so that rounding cannot add a frame to the 120.
  if (getRotation() + m_step / 2 < m_target) return;
  // Sets the exact angle, because rollToTarget cuts the rotation to whole degrees: from 827.99 it
  // would count 107 degrees turned instead of 108, and the next stop would be almost a degree off.
  setRotation(m_target);
  unscheduleUpdate();
  onStop();
}

void LuckyWheel::onStop() {
  RewardAlert::initWithData({m_reward});
  if (m_owner) m_owner->unlockBtnTouch();
}

void LuckyWheel::doCost() {
  tagGlobalUserData& user = *CGlobalUserInfo::GetInstance()->GetGlobalUserData();
  // Points at the balance itself, so the subtraction changes the player data. The event follows
  // it, so that listeners find the new balance.
  int* currency = m_type == kWheelGold ? &user.nGameCoin : m_type == kWheelPetCoin ? &user.nBlackCoin : &user.nRMBCoin;
  *currency -= m_cost;
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}

bool ActivityLuckyWheel::init() {
  if (!ActivityBase::init()) return false;
  hideBasicUI();

  m_background = ImageView::create("huodong/ZP_dabeijing.png");
  addChild(m_background);

  m_frame = ImageView::create("huodong/zpui_zhuanpan2.png");
  m_frame->setScale(kWheelScale);
  addChild(m_frame);
  for (LuckyWheel** wheel : {&m_goldWheel, &m_diamondWheel, &m_petCoinWheel}) {
    *wheel = LuckyWheel::create();
    (*wheel)->setOwner(this);
    addChild(*wheel);
  }

  m_roll = Button::create();
  m_roll->setName("Button_roll");
  m_roll->setTouchEnabled(true);
  m_roll->onTap(this, &ActivityLuckyWheel::rollTouch);
  addChild(m_roll, 3);

  m_cost = AtlasLabel::create("0", "gonggong/SDUI_shuzi2.png", {20, 18}, '0');
  m_cost->setName("AtlasLabel_cost");
  addChild(m_cost, 4);

  const char* tabs[3][3] = {{"CheckBox_gold", "huodong/zpui_qieye1.png", "huodong/zpui_qieye4.png"},
                            {"CheckBox_diamond", "huodong/zpui_qieye2.png", "huodong/zpui_qieye5.png"},
                            {"CheckBox_petcoin", "huodong/zpui_qieye3.png", "huodong/zpui_qieye6.png"}};
  CheckBox** members[3] = {&m_goldTab, &m_diamondTab, &m_petCoinTab};
  for (int n = 0; n < 3; ++n) {
    CheckBox* tab = CheckBox::create();
    tab->setName(tabs[n][0]);
    tab->loadTextures(tabs[n][1], tabs[n][2]);
    tab->loadTextureMark(tabs[n][2]);
    tab->setTouchEnabled(true);
    tab->addEventListener(this, &ActivityLuckyWheel::tabTouch);
    addChild(tab, 1);
    *members[n] = tab;
  }

  m_remaining = Label::create("", 22);
  m_remaining->setName("Label_drawsLeft");
  m_remaining->setScale(0.8f);
  m_remaining->setColor(kTextColor);
  m_background->addChild(m_remaining, 6);

  // These two are placed only here; resetPostion does not move them.
  m_background->setPosition({14, -154});
  m_petCoinTab->setPosition({214, -215});
  // Has to come last: it uses the wheels, the tabs, the roll button and both labels.
  setType(kWheelGold);
  return true;
}

// The three wheels lie on the same spot as the frame and the roll button; setType shows one of
// them at a time.
void ActivityLuckyWheel::resetPostion() {
  m_frame->setPosition(kWheelCentre);
  for (LuckyWheel* wheel : {m_goldWheel, m_diamondWheel, m_petCoinWheel}) wheel->setPosition(kWheelCentre);
  m_roll->setPosition(kWheelCentre);
  m_cost->setPosition({-63, -174});
  m_goldTab->setPosition({214, -68});
  m_diamondTab->setPosition({214, -141});
  // Children sit from their parent's centre here: this is the background's lower right, below the tabs.
  m_remaining->setPosition({116, -135});
}

void ActivityLuckyWheel::getReards(const rapidjson::Value& array, std::vector<RewardItem>& rewards) {
  // Resets all ten entries, because loadJson uses one vector for the three wheels and a short list
  // would otherwise keep rewards of the wheel before.
  rewards.assign(LuckyWheel::kSlots, RewardItem{});
  if (!array.IsArray()) return;
  for (rapidjson::SizeType n = 0; n < array.Size() && n < LuckyWheel::kSlots; ++n) {
    const rapidjson::Value& item = array[n];
    rewards[n] = {leadingNumber(item, "rewardType"), leadingNumber(item, "rewardID"), leadingNumber(item, "number")};
  }
}

void ActivityLuckyWheel::loadJson(const std::string& file, time_t begin, time_t end) {
  rapidjson::Document document;
  if (!setBaseInfo(file, begin, end, document)) return;
  std::vector<RewardItem> rewards(LuckyWheel::kSlots);
  // Stands in for a missing member, so that the references below have a value to refer to.
  static const rapidjson::Value kNone;
  for (const int type : {kWheelGold, kWheelPetCoin, kWheelDiamond}) {
    const auto member = document.FindMember(kLooks[type].key);
    const rapidjson::Value& wheelDefinition = member == document.MemberEnd() ? kNone : member->value;
    LuckyWheel* wheel = wheelOf(type);
    wheel->setTypeCost(static_cast<ActivityLuckyWheelType>(type), leadingNumber(wheelDefinition, "cost"));
    const int perDay = leadingNumber(wheelDefinition, "timesEveryday");
    bool& flag = type == kWheelGold ? m_goldHasDraws : type == kWheelPetCoin ? m_petCoinHasDraws : m_diamondHasDraws;
    // Kept beyond loading, because unlockBtnTouch uses it to decide which tabs open again after a
    // spin.
    flag = perDay > 0;
    if (flag) {
      wheel->setMaxTime(perDay);
      const auto items = wheelDefinition.IsObject() ? wheelDefinition.FindMember("tenItem") : wheelDefinition.MemberEnd();
      getReards(wheelDefinition.IsObject() && items != wheelDefinition.MemberEnd() ? items->value : kNone, rewards);
      wheel->setIcons(rewards);
    } else {
      tabOf(type)->setTouchEnabled(false);
      tabOf(type)->setBright(false);
    }
  }
  // Opens gold if it has draws, else diamonds, else pet coins, whether or not these have any. It
  // runs after the loop, since it shows the price and draws set there.
  setType(m_goldHasDraws ? kWheelGold : m_diamondHasDraws ? kWheelDiamond : kWheelPetCoin);
}

// The handlers are in place before the request goes out, so its reply finds them.
void ActivityLuckyWheel::registNetMsg() {
  m_replies.on(game_cmd::SGetLuckyWheelNum, &ActivityLuckyWheel::wheelNumCallback);
  m_replies.on(game_cmd::SLuckyWheelDraw, &ActivityLuckyWheel::luckyDrawCallback);
  const pro_active::CGetLuckyWheelNum request;
  GAME_SEND(game_cmd::CGetLuckyWheelNum, &request, true);
}

LuckyWheel* ActivityLuckyWheel::wheelOf(int type) const {
  return type == kWheelGold ? m_goldWheel : type == kWheelPetCoin ? m_petCoinWheel : m_diamondWheel;
}

CheckBox* ActivityLuckyWheel::tabOf(int type) const {
  return type == kWheelGold ? m_goldTab : type == kWheelPetCoin ? m_petCoinTab : m_diamondTab;
}

bool ActivityLuckyWheel::hasDraws(int type) const {
  return type == kWheelGold ? m_goldHasDraws : type == kWheelPetCoin ? m_petCoinHasDraws : m_diamondHasDraws;
}

void ActivityLuckyWheel::setType(int type) {
  // Unknown values become gold here, whereas wheelOf and tabOf take them for diamonds. m_type is
  // set first because getCurrentWheel and updateNum below depend on it.
  m_type = type == kWheelPetCoin || type == kWheelDiamond ? static_cast<ActivityLuckyWheelType>(type) : kWheelGold;
  for (const int each : {kWheelGold, kWheelPetCoin, kWheelDiamond}) {
    wheelOf(each)->setVisible(each == m_type);
    tabOf(each)->setSelectedState(each == m_type);
  }
  m_roll->loadTextures(kLooks[m_type].normal, kLooks[m_type].pressed);
  m_cost->setText(std::to_string(getCurrentWheel()->getCost()));
  updateNum();
}

void ActivityLuckyWheel::updateNum() {
  const LuckyWheel* wheel = getCurrentWheel();
  // Draws left are the daily maximum less those used: 5 a day with 2 used shows 3.
  m_remaining->setText(lang("ret_count_x", wheel->getMaxTimes() - wheel->getTimes()));
  m_remaining->setVisible(true);
}

void ActivityLuckyWheel::tabTouch(CheckBox* sender, CheckBoxEvent event) {
  // A tap on the selected tab would clear it. It is selected again, so one tab stays on, as with
  // radio buttons.
  if (event == CheckBoxEvent::Unselected) {
    sender->setSelectedState(true);
    return;
  }
  setType(sender == m_goldTab ? kWheelGold : sender == m_diamondTab ? kWheelDiamond : kWheelPetCoin);
}

void ActivityLuckyWheel::rollTouch() {
  if (!shouldShow()) return showNotice("activity_not_open");
  LuckyWheel* wheel = getCurrentWheel();
  // The checks stop at the first failure, so a tap brings up one message at most. Nothing is
  // deducted or counted yet; that waits for the reply.
  if (!wheel->checkEnoughTime() || !wheel->checkEnoughCost() || isFullPackage(0)) return;
  pro_active::CLuckyWheelDraw request;
  request.set_type(m_type);
  GAME_SEND(game_cmd::CLuckyWheelDraw, &request, true);
}

// Keeps the current wheel from being changed or rolled again during a spin; onStop of the wheel
// ends the lock.
void ActivityLuckyWheel::lockBtnTouch() {
  m_roll->setTouchEnabled(false);
  for (CheckBox* tab : {m_goldTab, m_diamondTab, m_petCoinTab}) tab->setTouchEnabled(false);
}

void ActivityLuckyWheel::unlockBtnTouch() {
  m_roll->setTouchEnabled(true);
  // A wheel without daily draws keeps its tab shut.
  for (const int type : {kWheelGold, kWheelPetCoin, kWheelDiamond}) tabOf(type)->setTouchEnabled(hasDraws(type));
}

void ActivityLuckyWheel::wheelNumCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGetLuckyWheelNum>(data, len);
  // The id tells whether the reply is for this panel's activity; failed results and other ids
  // change nothing.
  if (!reply || reply->result() != 1 || reply->unique_id() != getUniqueId()) return;
  m_goldWheel->setTimes(reply->money_num());
  m_diamondWheel->setTimes(reply->diamond_num());
  m_petCoinWheel->setTimes(reply->quil_num());
  // Sets the same type again to refresh the counter with the new numbers.
  setType(m_type);
}

void ActivityLuckyWheel::luckyDrawCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SLuckyWheelDraw>(data, len);
  if (!reply || reply->result() != 1 || reply->unique_id() != getUniqueId()) return;
  LuckyWheel* wheel = getCurrentWheel();
  const pro_active::PetData& won = reply->pet_data();
  // Stored before the spin, because onStop shows this reward when the wheel comes to rest.
  wheel->setReward({won.type(), won.item_id(), won.num()});
  // The won item's id is compared with the config ids that setIcons noted for the slots.
  wheel->rollToTarget(won.item_id());
  lockBtnTouch();
  updateNum();
  // The price goes down as the spin begins, and only after a successful result, so a refused draw
  // costs nothing here.
  wheel->doCost();
}
