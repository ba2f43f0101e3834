/*
 * Lets the player use the event's item, shows the points that the server counts for it, and claims
 * a reward once there are enough. Using an item raises an event, which refreshes the item count
 * and asks the server for the points; the reply redraws the bar. A tap on the tree sends the
 * claim, whose reply stores the rewards and starts a movie, and the end of that movie opens the
 * reward window. init() comes before loadJson() and registNetMsg(), which fill and update its
 * widgets.
 */
#include "activity/ActivityChristmas.h"

#include <algorithm>

#include "data/GlobalPropInfo.h"
#include "data/Language.h"
#include "data/PropManger.h"
#include "data/QorEvent.h"
#include "data/TextFormat.h"
#include "engine/armature/ArmatureCache.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/active.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "ui/QorEventCenter.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"
#include "ui/tips/QorTip.h"

using namespace engine;

namespace {

constexpr const char* kTreeFile = "animation/TX_shengdanshu/TX_shengdanshu.ExportJson";
// High enough to draw the tree over the board's other widgets.
constexpr int kTreeZOrder = 999;
constexpr float kTreeY = -80;

}  // namespace

ActivityChristmas::~ActivityChristmas() {
  // The event centre was given this panel's address in init(), so both entries must go before the
  // panel does.
  QorEventCenter::getInstence()->deleteQorEvent(EVENT_PROP_USED, this);
  QorEventCenter::getInstence()->deleteQorEvent(EVENT_REWARD_ONE_MORE, this);
}

bool ActivityChristmas::init() {
  if (!ActivityBase::init()) return false;
  hideBasicUI();

  Widget* root = addLayout(this, "huodongKaifuShengDan.json", {-130, 0});
  root->setTouchEnabled(false);
  m_board = root->child("Image_BG");
  Widget* info = m_board->child("Image_xinxi");
  m_bar = info->child<LoadingBar>("ProgressBar_jindutiao");
  m_pointsText = m_bar->child<Label>("Label_100");
  m_item = info->child<ImageView>("Image_prop");
  m_count = m_item->child<AtlasLabel>("AtlasLabel_num");
  // Zeros stand in until the first reply to refreshPoint() arrives.
  m_bar->setPercent(0);
  m_pointsText->setText(formatText("%d/%d", 0, kSocksPointsOfTheReward));
  m_count->setText("0");

  m_item->setTouchEnabled(true);
  m_item->addTouchEventListener(this, &ActivityChristmas::PropTip);
  m_board->child("Button_open")->onTap(this, &ActivityChristmas::openTouch);
  Widget* treeArea = m_board->child("Image_pettouxiang");
  // The hidden picture gives the tree its x position and carries the tap handler; the armature
  // itself has none.
  treeArea->setVisible(false);
  treeArea->setTouchEnabled(true);
  treeArea->onTap(this, &ActivityChristmas::christmasTouch);

  // The file has to be loaded before an armature can be created from it by name.
  addArmatureFile(kTreeFile);
  m_tree = Armature::create("TX_shengdanshu");
  m_tree->setPosition({treeArea->getPosition().x, kTreeY});
  m_tree->setMovementListener(weakCallback(this, &ActivityChristmas::movementCallback));
  m_board->addChild(m_tree, kTreeZOrder);
  playMovie1();

  QorEventCenter::getInstence()->registerQorEvent(EVENT_PROP_USED, this, &ActivityChristmas::onPropUseSuccess);
  QorEventCenter::getInstence()->registerQorEvent(EVENT_REWARD_ONE_MORE, this, &ActivityChristmas::oneMoreUse);
  return true;
}

void ActivityChristmas::resetPostion() { m_board->setPosition({1, -131}); }

void ActivityChristmas::loadJson(const std::string& file, time_t begin, time_t end) {
  rapidjson::Document document;
  // What cannot be read has been reported; without an item the panel has nothing to open.
  if (!setBaseInfo(file, begin, end, document)) return;
  m_itemId = leadingNumber(document, "itemID");
  // An item that the table lacks gets no icon path, yet its id is kept and its count is still
  // shown.
  const PropConfig* item = PropManger::getInstence()->getPropConfig(m_itemId);
  m_item->loadTexture(item ? CGlobalPropInfo::getPropIconPath(item->icon_id) : "");
  updatePropNum();
}

void ActivityChristmas::registNetMsg() {
  // Both handlers are in place before refreshPoint() sends the first request, so its reply finds
  // one.
  m_replies.on(game_cmd::SGetSocksPoint, &ActivityChristmas::GetSocksPointCallback);
  m_replies.on(game_cmd::SGiveSocksRewards, &ActivityChristmas::GiveSocksRewardsCallback);
  refreshPoint();
}

void ActivityChristmas::refreshPoint() { GAME_SEND(game_cmd::CGetSocksPoint, nullptr, true); }

void ActivityChristmas::updatePropNum() { m_count->setText(formatText("%d", CGlobalPropInfo::GetInstance()->propNum(m_itemId))); }

void ActivityChristmas::updatePoint() {
  // The text shows the points unclamped while the bar stops at full: with a reward at 1000, 250
  // points give 25 percent, and 1250 give "1250/1000" beside a bar at 100.
  m_pointsText->setText(formatText("%d/%d", m_points, kSocksPointsOfTheReward));
  // In 64 bits and within the bar, whatever points a server sends.
  m_bar->setPercent(static_cast<int>(std::clamp(static_cast<long long>(m_points) * 100 / kSocksPointsOfTheReward, 0LL, 100LL)));
}

void ActivityChristmas::playMovie1() { m_tree->play("action1"); }
void ActivityChristmas::playMovie2() { m_tree->play("action2"); }

void ActivityChristmas::refuse(const char* key) {
  UIDialogLayer::initDialog(nullptr, nullptr, lang("title"), lang(key), MB_ONE_BUTTON);
}

void ActivityChristmas::openTouch() {
  // A definition without an item owns none of it.
  if (CGlobalPropInfo::GetInstance()->propNum(m_itemId) == 0) return refuse("activity_christmas_not_enough_porp");
  // The count is not lowered here; onPropUseSuccess() updates it once the use is reported.
  CGlobalPropInfo::GetInstance()->propUse(m_itemId);
}

void ActivityChristmas::christmasTouch() {
  // This compares the last points received and spares a pointless request; the claim's outcome
  // still comes from the server's reply.
  if (m_points < kSocksPointsOfTheReward) return refuse("activity_christmas_not_enough_point");
  GAME_SEND(game_cmd::CGiveSocksRewards, nullptr, true);
}

void ActivityChristmas::PropTip(Widget* icon, TouchEvent event) {
  if (event == TouchEvent::Began) {
    // Carries nothing but the id, and lives only until show() returns.
    const Prop item{.nPropId = m_itemId};
    return QorTip::show(&item, icon->getTouchStartPos());
  }
  if (event == TouchEvent::Ended || event == TouchEvent::Cancelled) QorTip::close();
}

void ActivityChristmas::onPropUseSuccess() {
  // The event is raised for other items too, so the id last used decides whether it concerns this
  // panel.
  if (PropManger::getInstence()->usedPropId() != m_itemId) return;
  updatePropNum();
  refreshPoint();
}

// Goes through openTouch() so that asking for one more is refused when the last item is gone.
void ActivityChristmas::oneMoreUse() { openTouch(); }

void ActivityChristmas::movementCallback(Armature*, MovementEvent event, const std::string& movement) {
  // Accepting both kinds of end makes this work whether or not the movie is set to loop.
  if (event != MovementEvent::Complete && event != MovementEvent::LoopComplete) return;
  // The idle movie ends here as well, and must not open the reward window.
  if (movement != "action2") return;
  playMovie1();
  RewardAlert::initWithData(m_rewards);
}

void ActivityChristmas::GetSocksPointCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGetSocksPoint>(data, len);
  if (!reply) return;
  m_points = reply->point();
  updatePoint();
}

void ActivityChristmas::GiveSocksRewardsCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGiveSocksRewards>(data, len);
  if (!reply) return;
  if (reply->result() == 1) {
    // Rewards left from an earlier claim would otherwise be shown again with the new ones.
    m_rewards.clear();
    for (const pro_active::PetData& reward : reply->reward_data()) {
      m_rewards.push_back({.reward_type = reward.type(), .config_id = reward.item_id(), .num = reward.num()});
    }
    playMovie2();
  } else {
    refuse("activity_christmas_get_failed");
  }
  // Outside the branches, because a refused claim brings the current points as well.
  m_points = reply->cur_point();
  updatePoint();
}
