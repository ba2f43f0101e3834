#include <algorithm>
#include <ctime>
#include <limits>

#include "Public/PicturePaths.h"
#include "data/Config.h"
#include "data/GlobalChat.h"
#include "data/GlobalUserInfo.h"
#include "data/GolbalMailList.h"
#include "data/SignInManager.h"
#include "data/TaskManager.h"
#include "data/TimeSyn.h"
#include "engine/armature/Armature.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Picture.h"
#include "engine/ui/Widgets.h"
#include "hub/FastButtonLayer.h"
#include "hub/RollBackgroundLayer.h"

using namespace engine;

namespace {

// Hours of the local day.
constexpr int kDawn = 6;
constexpr int kLunch = 12;
constexpr int kSupper = 18;
constexpr int kDusk = 18;
constexpr int kMealHours = 2;

constexpr std::time_t kNever = std::numeric_limits<int>::max();

struct Scenery {
  const char* widget;
  const char* day;
  const char* night;
};
constexpr Scenery kScenery[] = {
    {"Near_Bg", "zhujiemian/home_bg.png", "zhujiemian/home_nbg.png"},
    {"Image_mountain", "zhujiemian/home_mountain.png", "zhujiemian/home_nmountain.png"},
    {"Image_tree", "zhujiemian/home_tree.png", "zhujiemian/home_ntree.png"},
    {"Image_tree2", "zhujiemian/home_tree2.png", "zhujiemian/home_ntree2.png"},
    {"Far_sky", "zhujiemian/home_sky.jpg", "zhujiemian/home_nsky.jpg"},
};

/// The server time at which the local clock next strikes that hour.
std::time_t nextTimeAt(int hour) {
  const std::time_t now = TimeSyn::getInstence()->getNowServerTime();
  std::tm moment{};
  localtime_r(&now, &moment);
  if (moment.tm_hour >= hour) ++moment.tm_mday;
  moment.tm_hour = hour;
  moment.tm_min = moment.tm_sec = 0;
  moment.tm_isdst = -1;
  return std::mktime(&moment);
}

struct RewardOutlook {
  bool isWaiting = false;
  std::time_t nextLook = kNever;
};

RewardOutlook lookForMeal(int hour) {
  engine::log("update top");
  return {.nextLook = nextTimeAt(hour)};
}

/// Once a new day has begun, the player may sign in again.
bool opensNewSignInDay() {
  SignInManager* signIn = SignInManager::getInstence();
  if (TimeSyn::getInstence()->getNowServerTime() < signIn->getNextGetTime()) return false;
  signIn->is_today_signed = false;
  return true;
}

RewardOutlook lookForRewards() {
  TaskManager* tasks = TaskManager::getInstence();
  // A waiting task must not keep the new day's sign-in closed.
  const bool isNewSignInDay = opensNewSignInDay();
  if (tasks->hasCompleteTask() || isNewSignInDay) return {.isWaiting = true};

  const int hour = TimeSyn::getInstence()->localHour();
  if (hour < kLunch) return lookForMeal(kLunch);
  if (hour < kLunch + kMealHours && !tasks->isGetLunch()) return {.isWaiting = true};
  if (hour < kSupper) return lookForMeal(kSupper);
  if (hour < kSupper + kMealHours && !tasks->isGetSupper()) return {.isWaiting = true};
  return {.nextLook = SignInManager::getInstence()->getNextGetTime()};
}

/// Refreshes are frequent, and starting the same movement over would make the building twitch.
void setCalling(Armature* building, bool isCalling) {
  const std::string_view movement = isCalling ? kBuildingCalling : kBuildingIdle;
  if (building->getCurrentMovement() != movement) building->play(movement);
}

}  // namespace

/// Only the sign-in store changes at once, since the refresh is the one that opens a new day for it. What the town shows is
/// drawn up once, at the end of the frame: a burst of messages would otherwise redraw it and re-arm its timer for each.
void RollBackgroundLayer::updateTop() {
  if (!m_signInEffect) return;  // The last thing to be built that the refresh needs.
  opensNewSignInDay();
  scheduler().scheduleAtFrameEnd(this, "refresh", [this] { refreshNow(); });
}

void RollBackgroundLayer::refreshNow() {
  showNextFeatureTip();
  showPlayer();
  showWhatWaits();
  const RewardOutlook rewards = lookForRewards();
  setCalling(m_rewardBuilding, rewards.isWaiting);
  m_signInEffect->setVisible(!SignInManager::getInstence()->is_today_signed);

  TimeSyn* clock = TimeSyn::getInstence();
  const bool isDay = clock->isDaytime();
  isDay ? setBgDay() : setBgNight();
  const int next = static_cast<int>(std::min(rewards.nextLook, nextTimeAt(isDay ? kDusk : kDawn)));
  // A moment that is not ahead, as at the very end of the clock's range, would call back at once and for ever.
  if (next > clock->getNowServerTime()) clock->addTimeListener(next, this, &RollBackgroundLayer::updateTop);
}

void RollBackgroundLayer::showNextFeatureTip() {
  constexpr int kPlatformWithoutTips = 119;
  const Config* config = Config::getInstence();
  const std::string text = config->getOpenLvDes(profile().nLevel);
  Widget* tip = m_topPanel->child("Button_doctor")->child("Image_tips");
  tip->setVisible(!text.empty() && config->getSDK_platform() != kPlatformWithoutTips);
  tip->child<Label>("Label_14")->setText(text);
}

void RollBackgroundLayer::showPlayer() {
  using std::to_string;
  const tagGlobalUserData& player = profile();
  m_topBar->child<Label>("Label_money")->setText(to_string(player.nGameCoin));
  m_topBar->child<Label>("Label_diamond")->setText(to_string(player.nRMBCoin));
  m_topBar->child<Label>("Label_energy")->setText(to_string(player.nTL) + "/" + to_string(player.nMaxTL));
  m_topBar->child<Label>("Label_lv")->setText(to_string(player.nLevel));
  m_topBar->child<AtlasLabel>("AtlasLabel_vip")->setText(to_string(player.nVIP));
  m_topBar->child<ImageView>("Image_zhenyin")->loadTexture(getCampPath(player.nCamp));
  m_topPanel->child("Button_shouchong")->setEnabled(player.nVIP == 0);
  m_topPanel->child("Button_dali")->setEnabled(player.nVIP > 0);
}

void RollBackgroundLayer::showWhatWaits() {
  m_fastLayer->updateRedPoint();
  m_prayerBuilding->getParent()->setVisible(true);
  setCalling(m_prayerBuilding, false);
  const bool hasUnreadChat = GlobalChat::GetInsatnce()->HasNewMessage();
  m_topPanel->child<Button>("Button_liaotian")->loadTextureNormal(hasUnreadChat ? "hub/chat_unread.png" : "hub/side_chat.png");
  setCalling(m_mailBuilding, GolbalMailList::GetInstance()->HaveNewMail());
}

void RollBackgroundLayer::updateRoleIcon() {
  m_topPanel->child<ImageView>("ImageView_touxiang")->loadTexture(GetRoleIconPath(profile().nIconID));
}

void RollBackgroundLayer::prepareScenery() {
  const bool isDay = TimeSyn::getInstence()->isDaytime();
  for (const Scenery& piece : kScenery) preparePicture(isDay ? piece.day : piece.night, Readied::Uploaded);
}

void RollBackgroundLayer::setBgDay() {
  for (const Scenery& piece : kScenery) m_mainUI->find<ImageView>(piece.widget)->loadTexture(piece.day);
}

void RollBackgroundLayer::setBgNight() {
  for (const Scenery& piece : kScenery) m_mainUI->find<ImageView>(piece.widget)->loadTexture(piece.night);
}
