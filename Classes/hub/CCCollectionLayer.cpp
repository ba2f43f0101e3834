/*
 * Shows a window of four cards and takes the player from a tapped card to its feature, provided
 * the player's level reaches that card's threshold. The threshold is compared twice: when the menu
 * is built, to decide whether the card wears its cover, and again at the tap, which is what
 * refuses entry. Two thresholds are constants here, the other two come from the configuration.
 */
#include "hub/CCCollectionLayer.h"

#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "hub/Doors.h"
#include "ui/UIDialogLayer.h"

namespace {

constexpr int kDailyDungeonLevel = 10;
constexpr int kCatchingLevel = 32;

int gymLevel() { return Config::getInstence()->getOpenLv(kOpenGym); }

int towerLevel() { return Config::getInstence()->getOpenLv(kOpenTower); }

/// Below the level it tells the player so.
template <class... Args>
bool passesGate(int level, std::string_view refusal, Args... args) {
  // A level equal to the threshold passes: the daily dungeons open at 10, while at 9 the message
  // shows and the menu stays up.
  if (profile().nLevel >= level) return true;
  showMessage(refusal, args...);
  return false;
}

}  // namespace

void CCCollectionLayer::show() { runningScene()->addChild(create()); }

bool CCCollectionLayer::init() {
  const engine::Widget* cards = loadMenu("main.json", "Button_close")->child("Image_BG")->child("ScrollView_main");
  const auto bind = [&](const char* name, int level, void (CCCollectionLayer::*handler)()) {
    const engine::Widget* card = cards->child(name);
    card->child("Button_50")->onTap(this, handler);
    card->child("Image_zhezhao")->setVisible(profile().nLevel < level);
  };
  bind("Image_youlun", kDailyDungeonLevel, &CCCollectionLayer::OnButtonShuiHuo);
  bind("Image_daoguan", gymLevel(), &CCCollectionLayer::OnButtonPavileon);
  bind("Image_zhuochong", kCatchingLevel, &CCCollectionLayer::OnButtonCatchPet);
  bind("Image_belqunta", towerLevel(), &CCCollectionLayer::OnButtonBelqunta);
  return true;
}

void CCCollectionLayer::OnButtonShuiHuo() {
  if (passesGate(kDailyDungeonLevel, "youlun_lv_limit")) leaveFor(Feature::DailyDungeons);
}

void CCCollectionLayer::OnButtonPavileon() {
  if (passesGate(gymLevel(), "daoguan_lv_limit", gymLevel())) leaveFor(Feature::Gyms);
}

void CCCollectionLayer::OnButtonCatchPet() {
  if (passesGate(kCatchingLevel, "Catch_Pet_lv_limit", kCatchingLevel)) leaveFor(Feature::CatchingContest);
}

void CCCollectionLayer::OnButtonBelqunta() {
  if (!passesGate(towerLevel(), "belqunta_lv_limit", towerLevel())) return;
  leaveFor(Feature::Tower);
}

void CCCollectionLayer::leaveFor(Feature feature) {
  // This removes the layer from its parent and may end its life, so nothing after it may touch a
  // member. The parameter is a copy and stays valid.
  leave();
  openFeature(feature);
}
