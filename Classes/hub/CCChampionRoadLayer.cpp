/*
 * Shows a menu of three cards and opens the feature behind the one chosen. Each way out calls
 * leave() first and then opens its target. The practice card also depends on the player's level
 * and on the step of the newbie guide, which init may start.
 */
#include "hub/CCChampionRoadLayer.h"

#include "activity/LuaLayer.h"
#include "data/Config.h"
#include "data/GlodalOCC.h"
#include "data/TrainerManager.h"
#include "engine/core/Log.h"
#include "hub/Doors.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {

constexpr Vec2 kPracticeCard{200, 300};

int practiceLevel() { return Config::getInstence()->getOpenLv(kOpenTrainer); }

// The opening level itself is enough: if it is 20, a player at 19 is locked out and one at 20 is
// not.
bool isPracticeLocked() { return profile().nLevel < practiceLevel(); }

// All four conditions must hold: practice is open, and potential, trainer level and land are all
// still at nothing.
void guideIfNewToPractice() {
  const int trainerLevel = TrainerManager::GetInstence()->getCurTrainLv();
  const bool holdsLand = CGlodalOCC::GetInstance()->GetGlobalUserData()->has_rescal;
  log("%d,%d,%d", profile().nPotential, trainerLevel, holdsLand);
  if (!isPracticeLocked() && profile().nPotential == 0 && trainerLevel == 0 && !holdsLand)
    guideTo(kGuideToPractice, kPracticeCard);
}

}  // namespace

void CCChampionRoadLayer::show() { runningScene()->addChild(create()); }

bool CCChampionRoadLayer::init() {
  const Widget* root = loadMenu("guanjunzhiluUi_main.json", "Button_back");
  const Widget* practice = root->child("Image_xiuxing");
  practice->child("Image_3")->setVisible(isPracticeLocked());
  // Takes raw touch events, unlike the other two cards, because the guide step reacts to the press
  // and not to the release.
  practice->child("Button_01")->addTouchEventListener(this, &CCChampionRoadLayer::OnButtonXiuXing);
  root->child("Image_lilian")->child("Button_01")->onTap(this, &CCChampionRoadLayer::OnButtonLiLian);
  root->child("Image_taozhuang")->child("Button_01")->onTap(this, &CCChampionRoadLayer::OnButtonTaoZhuang);
  guideIfNewToPractice();
  return true;
}

// During the practice step the press alone leaves. Otherwise only a release counts, and only once
// the guide is finished; on other steps the card stays silent.
void CCChampionRoadLayer::OnButtonXiuXing(Widget*, TouchEvent event) {
  const Enum_NewbieGuide step = profile().Enum_NewbieGuideIndex;
  if (event == TouchEvent::Began && step == kGuideToPractice) return leaveForPractice();
  if (event != TouchEvent::Ended || step != kGuideFinished) return;
  if (isPracticeLocked()) {
    showMessage("OCC_lv_limit", practiceLevel());
  } else {
    leaveForPractice();
  }
}

void CCChampionRoadLayer::leaveForPractice() {
  leave();
  openFeature(Feature::TrainerPractice);
}

void CCChampionRoadLayer::OnButtonLiLian() {
  leave();
  LuaLayer::getInstence()->openLiLian();
}

void CCChampionRoadLayer::OnButtonTaoZhuang() {
  leave();
  LuaLayer::getInstence()->openWeiZhang();
}
