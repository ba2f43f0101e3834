/*
 * Draws the map of one area and keeps it current while it is open. The lands in m_areaInfo are the
 * source for the widgets: each change is written to the record first and then shown. A land of the
 * player's own is also tracked in separate fields, which feed the countdown. A timer of one second
 * redraws the countdown and faces, and frees lands whose hold has run out, without waiting for the
 * server.
 */
#include "occupation/CCOccAreaLayer.h"

#include <fmt/format.h>

#include "Public/TimeText.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalOCC.h"
#include "data/OccupationRules.h"
#include "data/TimeSyn.h"
#include "data/TutorialSteps.h"
#include "engine/ui/Widgets.h"
#include "occupation/CCOccupationLayer.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/Window.h"

using namespace engine;

namespace {

int now() { return TimeSyn::getInstence()->getNowServerTime(); }
// Widened before subtracting, so that distant times cannot overflow an int.
long long since(int time) { return static_cast<long long>(now()) - time; }
// Stops at zero: a hold that ended 5 seconds ago would give -5, and is shown as 0.
std::string timeLeftOfHold(int occupyTime) {
  return GetTimeString(kHoursMinutesSeconds,
                       static_cast<int>(std::max<long long>(0, occupation::kHoldSeconds - since(occupyTime))));
}
CCOccupationLayer* screen() { return findWindow<CCOccupationLayer>(CCOccupationLayer::kTag); }
bool isMine(const OCCLandInfo& land) { return land.player_id == profile().nUserId; }
bool hasLand() { return CGlodalOCC::GetInstance()->GetGlobalUserData()->has_rescal; }

}  // namespace

bool CCOccAreaLayer::init() {
  if (!TouchGroup::init()) return false;
  CCOccupationLayer* lands = screen();

  m_bg = addLayout(this, fmt::format("xiuxingUI_ditu{}.json", m_areaInfo.area))->find("Image_bg");
  // Without an occupation screen the map is still drawn, but the close button and the glows get no
  // listener.
  if (lands) m_bg->child("Button_close")->addTouchEventListener(lands, &CCOccupationLayer::OnButtonCloseArea);
  for (int slot = 0; slot < occupation::kLandsPerArea; ++slot) {
    Widget* glow = landWidget("Image_guang", slot);
    glow->setTouchEnabled(true);
    // Tags count from 1 while slots count from 0: slot 0 gets tag 1, the numbering that
    // OnUpdataArae takes as well.
    glow->setTag(slot + 1);
    if (lands) glow->addTouchEventListener(lands, &CCOccupationLayer::OnButtonOpenOCCmin);
    const OCCLandInfo& land = m_areaInfo.lands[slot];
    showTaken(slot, land.is_taken);
    if (!land.is_taken) continue;
    showHolder(slot);
    if (isMine(land)) trackMyLand(slot);
  }
  schedule(&CCOccAreaLayer::updateRun, 1.0f);
  // The tutorial step set here is the one that CCOccMinLayer looks for when a free land is opened.
  if (profile().Enum_NewbieGuideIndex == kGuideToPractice) guideTo(kGuideToTerritory, {554, 80});
  return true;
}

// Widgets are named by the land's number across all areas, not by its slot on this map, so every
// widget lookup has to go through this conversion.
int CCOccAreaLayer::landNumber(int slot) const { return occupation::domainOf(m_areaInfo.area, slot); }

Widget* CCOccAreaLayer::landWidget(const char* prefix, int slot) const {
  return m_bg->find(fmt::format("{}{}", prefix, landNumber(slot)));
}

// The glow shows only on a free land, and it is also what takes the touch, so a taken land hides
// its own glow.
void CCOccAreaLayer::showTaken(int slot, bool taken) {
  landWidget("Image_guang", slot)->setVisible(!taken);
  landWidget("Image_", slot)->setVisible(taken);
  landWidget("Image_tips", slot)->setVisible(taken);
}

// Reads the stored record, so the record must be up to date before this is called. The countdown
// and the face share the bubble, and exactly one of them is visible.
void CCOccAreaLayer::showHolder(int slot) {
  const OCCLandInfo& land = m_areaInfo.lands[slot];
  Widget* bubble = landWidget("Image_tips", slot);
  auto* face = bubble->child<ImageView>("Image_biaoqing");
  Widget* countdown = bubble->child("Label_time");
  countdown->setVisible(isMine(land));
  face->setVisible(!isMine(land));
  face->loadTexture(fmt::format("xiuxing/ytui_biaoqing{}.png", CCOccupationLayer::getOccState(land.is_occupy, land.occupy_time)));
  face->child<Label>("Label_id")->setText(land.name);
}

// Replaces whatever land was tracked before. The time is copied from the record, which must
// therefore hold the new occupy time already.
void CCOccAreaLayer::trackMyLand(int slot) {
  m_myLandIndex = slot + 1;
  m_myOccupyTime = m_areaInfo.lands[slot].occupy_time;
  m_myTimeLabel = landWidget("Image_tips", slot)->child("Label_time")->child<Label>("Label_time");
  m_myTimeLabel->setText(timeLeftOfHold(m_myOccupyTime));
  m_countdownOn = true;
}

// Changes only is_taken in the record; name, holder and time stay. Numbers outside 1 to
// kLandsPerArea are ignored. Freeing the player's own land also clears its index.
void CCOccAreaLayer::OnUpdataArae(int slotNo, bool taken) {
  if (slotNo < 1 || slotNo > occupation::kLandsPerArea) return;
  if (!taken && slotNo == m_myLandIndex) m_myLandIndex = 0;
  m_areaInfo.lands[slotNo - 1].is_taken = taken;
  showTaken(slotNo - 1, taken);
}

void CCOccAreaLayer::OnUpdataArae(int slotNo, OCCLandInfo land) {
  if (slotNo < 1 || slotNo > occupation::kLandsPerArea) return;
  const int slot = slotNo - 1;
  m_areaInfo.lands[slot] = std::move(land);
  // Read from the stored record from here on, since the argument has been moved from.
  const OCCLandInfo& shown = m_areaInfo.lands[slot];
  if (!shown.is_taken && slotNo == m_myLandIndex) m_myLandIndex = 0;
  showTaken(slot, shown.is_taken);
  if (!shown.is_taken) return;
  showHolder(slot);
  if (isMine(shown)) trackMyLand(slot);
}

void CCOccAreaLayer::OnZhanlingSucc(int domainId) {
  if (!occupation::isDomain(domainId) || occupation::areaOf(domainId) != m_areaInfo.area) return;
  // The old land is freed before the new one is tracked. If land 3 was held and land 5 is taken,
  // index 3 is cleared first and trackMyLand then sets 5; in the reverse order the new land would
  // be freed.
  if (m_myLandIndex) OnUpdataArae(m_myLandIndex, false);
  const int slot = occupation::slotOf(domainId);
  OCCLandInfo& land = m_areaInfo.lands[slot];
  land.is_taken = true;
  land.name = profile().szNickName;
  land.player_id = profile().nUserId;
  // Filled in from the synchronised clock, so that the countdown can start at once with the full
  // hold.
  land.occupy_time = now();
  showTaken(slot, true);
  Widget* bubble = landWidget("Image_tips", slot);
  bubble->child("Label_time")->setVisible(true);
  bubble->child("Image_biaoqing")->setVisible(false);
  trackMyLand(slot);
}

void CCOccAreaLayer::OnRemoveMyLand() {
  if (m_myLandIndex) OnUpdataArae(m_myLandIndex, false);
}

void CCOccAreaLayer::updateRun(float) {
  if (m_countdownOn && hasLand()) {
    // At exactly kHoldSeconds the land still counts as held and shows zero; it is freed at the
    // first tick after that.
    if (since(m_myOccupyTime) <= occupation::kHoldSeconds) {
      m_myTimeLabel->setText(timeLeftOfHold(m_myOccupyTime));
    } else {
      m_countdownOn = false;
      m_myTimeLabel->setText(GetTimeString(kHoursMinutesSeconds, 0));
      if (m_myLandIndex) OnUpdataArae(m_myLandIndex, false);
    }
  }
  for (int slot = 0; slot < occupation::kLandsPerArea; ++slot) {
    const OCCLandInfo& land = m_areaInfo.lands[slot];
    if (!land.is_taken) continue;
    landWidget("Image_tips", slot)
        ->child<ImageView>("Image_biaoqing")
        ->loadTexture(
            fmt::format("xiuxing/ytui_biaoqing{}.png", CCOccupationLayer::getOccState(land.is_occupy, land.occupy_time)));
    // Frees other players' lands by the same limit as the player's own. The record is changed in
    // place, so the reference stays valid.
    if (since(land.occupy_time) > occupation::kHoldSeconds) OnUpdataArae(slot + 1, false);
  }
}
