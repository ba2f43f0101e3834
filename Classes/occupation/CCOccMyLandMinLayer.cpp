/*
 * Shows the remaining time, state and harvest offer of the land the player holds, and passes a
 * confirmed harvest to the occupation screen. The hold is read afresh from the shared occupation
 * data at each tick, not copied, so a changed occupy time shows within a second. Prices and counts
 * change only when UpdataTimes is called.
 */
#include "occupation/CCOccMyLandMinLayer.h"

#include <fmt/format.h>

#include "Public/TimeText.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalOCC.h"
#include "data/Language.h"
#include "data/OccupationRules.h"
#include "data/TimeSyn.h"
#include "data/TutorialSteps.h"
#include "engine/ui/Widgets.h"
#include "occupation/CCOccupationLayer.h"
#include "occupation/LandPopups.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"

using namespace engine;

namespace {

// Gives the shared data by reference and does not test the pointer, so the data must exist while
// this pop-up is open.
OccupationState& hold() { return *CGlodalOCC::GetInstance()->GetGlobalUserData(); }
long long sinceTaken() { return static_cast<long long>(TimeSyn::getInstence()->getNowServerTime()) - hold().occupy_time; }
std::string stateCaption(int state) { return fmt::format("fanyi/xiuxing/ytui2_zi{}.png", state); }
bool isInTutorial() { return profile().Enum_NewbieGuideIndex != kGuideFinished; }

}  // namespace

bool CCOccMyLandMinLayer::init() {
  if (!TouchGroup::init()) return false;
  CCOccupationLayer* lands = land_popups::screen();
  Widget* body = addLayout(this, "xiuxingUI_wodedipan.json")->find("Image_1");
  m_stateImage = body->find<ImageView>("Image_zhuangtai");
  // The state given at creation serves only this first picture; updateRun works it out again from
  // the hold.
  m_stateImage->loadTexture(stateCaption(m_state));
  if (lands) body->find("Button_close")->addTouchEventListener(lands, &CCOccupationLayer::OnButtonCLoseMyLand);
  body->find("Button_kuaisuzhandou")->addTouchEventListener(this, &CCOccMyLandMinLayer::OnButtonGet);
  land_popups::showYield(body, m_potential, m_gold);
  m_priceLabel = body->find<Label>("Label_price");
  m_timesLabel = body->find<Label>("Label_num");
  m_timeLabel = body->find<Label>("Label_time");
  // Needs both labels, so it has to come after they are looked up.
  UpdataTimes();
  m_timeLabel->setText(
      GetTimeString(kHoursMinutesSeconds, static_cast<int>(std::max<long long>(0, occupation::kHoldSeconds - sinceTaken()))));
  schedule(&CCOccMyLandMinLayer::updateRun, 1.0f);
  if (profile().Enum_NewbieGuideIndex == kGuideOccupyPlot) guideTo(kGuideLeavePlot, {661, 236});
  return true;
}

void CCOccMyLandMinLayer::UpdataTimes() {
  m_priceLabel->setText(std::to_string(land_popups::nextHarvestPrice()));
  m_timesLabel->setText(std::to_string(land_popups::harvestsLeft()));
}

void CCOccMyLandMinLayer::updateRun(float) {
  // Past the limit the timer stops, and the labels keep what was last drawn. This return also
  // keeps the time below from going negative, which is why it needs no clamp as init does.
  if (sinceTaken() > occupation::kHoldSeconds) {
    unschedule(&CCOccMyLandMinLayer::updateRun);
    return;
  }
  m_timeLabel->setText(GetTimeString(kHoursMinutesSeconds, static_cast<int>(occupation::kHoldSeconds - sinceTaken())));
  m_stateImage->loadTexture(stateCaption(CCOccupationLayer::getOccState(hold().is_occupy, hold().occupy_time)));
}

void CCOccMyLandMinLayer::OnButtonGet(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  // The tutorial harvests without a dialog, and skips the test of harvests left as well as the
  // price test in OnGet.
  if (isInTutorial()) return OnGet(kDialogConfirm);
  const int left = land_popups::harvestsLeft();
  if (left <= 0) {
    showMessage("Number_over");
    return;
  }
  UIDialogLayer::initDialog(this, &CCOccMyLandMinLayer::OnGet, lang("title"),
                            lang("OCC_Practice", land_popups::nextHarvestPrice(), land_popups::harvestAllowance(), left),
                            MB_TWO_BUTTONS);
}

void CCOccMyLandMinLayer::OnGet(int button) {
  if (button != kDialogConfirm) return;
  // Tested after the dialog, with the coins and price of that moment. Having exactly the price is
  // enough: with a price of 20, 20 coins pass and 19 are refused.
  if (!isInTutorial() && profile().nRMBCoin < land_popups::nextHarvestPrice()) {
    showMessage("no_RMBCoin");
    return;
  }
  if (CCOccupationLayer* lands = land_popups::screen()) lands->OnHarvest();
}
