/*
 * Shows what a free land yields and asks the player to confirm before occupying it. The button
 * leads through a dialog to OnZhanling, which hands the land's number to the occupation screen;
 * this pop-up sends nothing itself. While the occupy button is locked, a timer refreshes the lock.
 */
#include "occupation/CCOccMinLayer.h"

#include "data/GlobalUserInfo.h"
#include "data/GlodalOCC.h"
#include "data/Language.h"
#include "data/TutorialSteps.h"
#include "engine/ui/Widgets.h"
#include "occupation/CCOccupationLayer.h"
#include "occupation/LandPopups.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"

using namespace engine;

namespace {

constexpr const char* kLockBar = "ProgressBar_5_0";
constexpr const char* kLockTime = "Label_time_0";
/// Occupying costs this many arena points; the screen refuses it with too few.
constexpr const char* kFightCost = "5";

}  // namespace

bool CCOccMinLayer::init() {
  if (!TouchGroup::init()) return false;
  CCOccupationLayer* lands = land_popups::screen();

  Widget* bg = addLayout(this, "xiuxingUI_zhanling.json")->find("Image_bg");
  m_tlLabel = bg->find<Label>("Label_tili_1");
  land_popups::showArenaPoints(m_tlLabel);
  land_popups::showYield(bg, m_potential, m_gold);
  bg->find<Label>("Label_tili2")->setText(kFightCost);
  if (lands) {
    bg->find("Button_close")->addTouchEventListener(lands, &CCOccupationLayer::OnButtonCloseOCCmin);
    bg->find("Button_plus_1")->addTouchEventListener(lands, &CCOccupationLayer::OnButtonbuyPVPTL);
  }
  m_fightButton = bg->find("Button_fight");
  m_fightButton->addTouchEventListener(this, &CCOccMinLayer::OnButtonOCC);
  // The result tells whether the lock still runs, so the timer starts only when there is something
  // to count down, and updateRun stops it once the result turns false.
  if (land_popups::showFightLock(m_fightButton, kLockBar, kLockTime, m_lockStart)) schedule(&CCOccMinLayer::updateRun, 1.0f);

  if (profile().Enum_NewbieGuideIndex == kGuideToTerritory) guideTo(kGuideToFreePlot, {480, 237});
  return true;
}

void CCOccMinLayer::updateRun(float) {
  if (!land_popups::showFightLock(m_fightButton, kLockBar, kLockTime, m_lockStart)) unschedule(&CCOccMinLayer::updateRun);
}

void CCOccMinLayer::updataTL() { land_popups::showArenaPoints(m_tlLabel); }

void CCOccMinLayer::OnButtonOCC(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  // During the tutorial the dialog is skipped, and the call goes on as if it had been confirmed.
  if (profile().Enum_NewbieGuideIndex != kGuideFinished) return OnZhanling(kDialogConfirm);
  // A player who already holds a land is asked with a different text, which takes no yield
  // figures.
  const std::string text = CGlodalOCC::GetInstance()->GetGlobalUserData()->has_rescal
                               ? lang("OCC_HAVE_LAND_OCC")
                               : lang("OCC_blank_land", m_potential, m_gold);
  UIDialogLayer::initDialog(this, &CCOccMinLayer::OnZhanling, lang("title"), text, MB_TWO_BUTTONS);
}

void CCOccMinLayer::OnZhanling(int button) {
  // The dialog reports other buttons here too; only the confirming one may go on.
  if (button != kDialogConfirm) return;
  if (CCOccupationLayer* lands = land_popups::screen()) lands->OnZhanling(m_domainId);
}
