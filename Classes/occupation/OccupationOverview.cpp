// The occupation screen as the area overview: a button for each area, the area's map, and the three land pop-ups.

#include <fmt/format.h>

#include <utility>

#include "data/Config.h"
#include "data/DataTable.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalOCC.h"
#include "data/OccupationRules.h"
#include "data/TutorialSteps.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/rascal.pb.h"
#include "occupation/CCOccAreaLayer.h"
#include "occupation/CCOccMinLayer.h"
#include "occupation/CCOccMyLandMinLayer.h"
#include "occupation/CCOccOtherLandMinLayer.h"
#include "occupation/CCOccupationLayer.h"
#include "shell/Feature.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/HelpBook.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/Usable.h"
#include "ui/Window.h"

using namespace engine;

namespace {

// The layer stands 120 to the left, and both m_root and the adopted children are moved back by as
// much, so what they show stays in place.
constexpr Vec2 kShift{-120, 0};
constexpr int kEmptyLandPopupZ = 10;

OccupationState& hold() { return *CGlodalOCC::GetInstance()->GetGlobalUserData(); }
// Has to hold before area - 1 is used as an index into the overview's areas.
bool isAreaNumber(int area) { return area >= 1 && area <= occupation::kAreaCount; }

}  // namespace

void CCOccupationLayer::showOverview() {
  // The land list opens under the same tag, so it too keeps the overview from opening.
  if (findWindow<CCOccupationLayer>(kTag) || !runningScene()) return;
  if (CCOccupationLayer* overview = create(OCCinfo{})) runningScene()->addChild(overview, 0, kTag);
}

// Keyed by the number of the harvest in the day; when two rows share a number the later one wins.
void CCOccupationLayer::loadHarvestPrices() {
  m_harvestPrices.clear();
  for (const JsonRow& row : DataTable("AllData/st_consume.json"))
    if (row.integer("consume_type") == kConsumeHarvest) m_harvestPrices[row.integer("buy_times")] = row.integer("diamond");
}

// A harvest number without a row comes out as 0.
int CCOccupationLayer::harvestPrice(int times) const {
  const auto found = m_harvestPrices.find(times);
  return found == m_harvestPrices.end() ? 0 : found->second;
}

// The order counts: the land table has to be loaded before the loop, which asks it whether an area
// can be played, and m_root has to exist before updataSingleArea looks up its buttons.
bool CCOccupationLayer::initOverview() {
  if (!QorLayer::init()) return false;
  m_rascalTable = DataTable("AllData/st_rascal.json");
  loadHarvestPrices();
  addArmatureFile("animation/UITX_bigflash/UITX_bigflash.ExportJson");
  addArmatureFile("animation/UITX_smallflash/UITX_smallflash.ExportJson");

  setPosition(kShift);
  m_root = addLayout(this, "guanjunzhiluUi_xiuxing.json");
  m_root->setPosition(canvasOrigin() - kShift);
  Widget* back = m_root->child("Image_back");
  back->child("Panel_xiuxingjiemian")->setEnabled(false);
  Widget* overview = back->child("Panel_quyu");
  for (int area = 1; area <= occupation::kAreaCount; ++area) {
    Widget* button = overview->child(fmt::format("Button_{}", area));
    button->setTag(area);
    button->addTouchEventListener(this, &CCOccupationLayer::OnButtonArea);
    // An area whose lands the package does not have cannot be played.
    setUsable(button, occupation::landRow(m_rascalTable, occupation::domainOf(area, 0)).integer("domain_id") != 0);
    updataSingleArea(area);
  }
  overview->child("Button_wodedipan")->addTouchEventListener(this, &CCOccupationLayer::OnButtonMyLand);
  overview->child("Button_xiulian")->addTouchEventListener(this, &CCOccupationLayer::OnButtonPractice);
  overview->child("Button_help")->addTouchEventListener(this, &CCOccupationLayer::OnButtonHelp);
  m_root->child("Button_back")->addTouchEventListener(this, &CCOccupationLayer::OnButtonClose);
  // The land pop-ups sell arena points and show them.
  QorEventCenter::getInstence()->registerQorEvent(EVENT_NEW_CONTENT, this, &CCOccupationLayer::OnUpdateTL);
  return true;
}

// Cancels the layer's own offset: with the layer at -120 the child goes to 120 and so appears at
// 0.
void CCOccupationLayer::adopt(Node* child, int z) {
  addChild(child, z);
  child->setPosition(-getPosition());
}

// The buttons are numbered from 1 and the summaries from 0, so area 3 reads areas[2]. Elsewhere
// than on the overview the call does nothing.
void CCOccupationLayer::updataSingleArea(int area) {
  if (!m_isOverview || !isAreaNumber(area)) return;
  const OCCareaInfo& summary = m_overview.areas[area - 1];
  Widget* button = m_root->child("Image_back")->child("Panel_quyu")->child(fmt::format("Button_{}", area));
  button->child("Image_wurenzhanling")->setVisible(!summary.is_taken);
  Widget* taken = button->child("Image_zhanling");
  taken->setVisible(summary.is_taken);
  taken->child<Label>("Label_id")->setText(summary.name);
}

void CCOccupationLayer::OnButtonArea(Widget* sender, TouchEvent event) {
  if (event != TouchEvent::Ended || m_areaMap) return;
  // Remembered because openArea takes the area from here and not from the reply.
  m_openArea = sender->getTag();
  pro_rascal::CGetRescal request;
  request.set_area(m_openArea);
  GAME_SEND(game_cmd::CGetRescal, &request, true);
}

// Ends the wait that OnButtonArea began. The first land has to be copied into the area's summary
// before the lands are moved into the map, since its name may be gone afterwards.
void CCOccupationLayer::openArea(OCCAreaLayerInfo lands) {
  if (m_areaMap || !isAreaNumber(m_openArea)) return;
  lands.area = m_openArea;
  if (const OCCLandInfo& first = lands.lands[0]; first.is_taken) {
    OCCareaInfo& summary = m_overview.areas[m_openArea - 1];
    summary.is_taken = true;
    summary.name = first.name;
    summary.player_id = first.player_id;
    summary.occupy_time = first.occupy_time;
    updataSingleArea(m_openArea);
  }
  CCOccAreaLayer* map = CCOccAreaLayer::create(std::move(lands));
  if (!map) return;
  m_areaMap = map;
  adopt(map);
}

void CCOccupationLayer::OnButtonCloseArea(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  if (profile().Enum_NewbieGuideIndex == kGuideHarvest) guideTo(kGuideCloseHarvest, {804, 48});
  dismiss(m_areaMap);
  // Zero is no area number, so openArea does nothing until an area is tapped again.
  m_openArea = 0;
}

// Three ways lead on from a slot. The player's own land opens at once from the shared state,
// another holder's is first asked for and opens with the reply, and an empty one opens with its
// yield from the table. Tags count from 1 and lands from 0, so tag 3 means landAt(2).
void CCOccupationLayer::OnButtonOpenOCCmin(Widget* sender, TouchEvent event) {
  const int slot = sender->getTag();
  if (event != TouchEvent::Ended || !m_areaMap || slot < 1 || slot > occupation::kLandsPerArea) return;
  const OCCLandInfo& land = m_areaMap->landAt(slot - 1);
  const int domain = occupation::domainOf(m_openArea, slot - 1);
  if (land.is_taken && land.player_id == profile().nUserId) return OpenMyLand();
  if (land.is_taken) {
    // OpenOtherLand and OpenOtherLandFailure find the slot through this; a failure brings no
    // record that could tell it.
    m_queriedDomain = domain;
    pro_rascal::CGetRescalPlayer request;
    request.set_id(domain);
    GAME_SEND(game_cmd::CGetRescalPlayer, &request, true);
    return;
  }
  if (m_emptyLandPopup) return;
  const JsonRow row = occupation::landRow(m_rascalTable, domain);
  CCOccMinLayer* popup = CCOccMinLayer::create(domain, row.integer("potential"), row.integer("gold"), hold().occupy_time);
  if (!popup) return;
  m_emptyLandPopup = popup;
  adopt(popup, kEmptyLandPopupZ);
}

void CCOccupationLayer::OnButtonCloseOCCmin(Widget*, TouchEvent event) {
  if (event == TouchEvent::Ended) dismiss(m_emptyLandPopup);
}

void CCOccupationLayer::OnButtonMyLand(Widget*, TouchEvent event) {
  if (event == TouchEvent::Ended && hold().has_rescal) OpenMyLand();
}

void CCOccupationLayer::OpenMyLand() {
  if (m_myLandPopup) return;
  const JsonRow row = occupation::landRow(m_rascalTable, hold().do_main);
  CCOccMyLandMinLayer* popup = CCOccMyLandMinLayer::create(getOccState(hold().is_occupy, hold().occupy_time),
                                                           row.integer("potential"), row.integer("gold"));
  if (!popup) return;
  m_myLandPopup = popup;
  adopt(popup);
}

void CCOccupationLayer::OnButtonCLoseMyLand(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  // The tutorial moves on as windows close: this one leads to kGuideHarvest, closing the area's
  // map leads from there to kGuideCloseHarvest, and the practice button from there to kGuideTrain.
  // Each of these handlers checks for its own step first, so a tap out of turn does not move the
  // guide.
  if (profile().Enum_NewbieGuideIndex == kGuideToOwnLand) guideTo(kGuideHarvest, {914, 598});
  dismiss(m_myLandPopup);
}

void CCOccupationLayer::OnHarvest() {
  pro_rascal::CPractice request;
  request.set_id(hold().do_main);
  // One request arms one reply: OnHarvestSucc clears the flag as it reads it.
  m_harvestAsked = true;
  GAME_SEND(game_cmd::CPractice, &request, true);
}

void CCOccupationLayer::OnHarvestSucc() {
  // The reply carries no totals: one that nobody asked for must not count or charge a harvest.
  if (!std::exchange(m_harvestAsked, false)) return;
  // A harvest during the tutorial is neither counted nor charged here.
  if (!m_myLandPopup || profile().Enum_NewbieGuideIndex != kGuideFinished) return;
  tagGlobalUserData& player = profile();
  player.nPractice_times += 1;
  // The count has gone up already, so this is the price of the harvest just made: after two
  // harvests the third costs harvestPrice(3), the figure that nextHarvestPrice gave beforehand.
  player.nRMBCoin -= harvestPrice(player.nPractice_times);
  m_myLandPopup->UpdataTimes();
}

void CCOccupationLayer::OpenOtherLand(tagOccOtherInfo holder) {
  if (m_otherLandPopup || !occupation::isDomain(m_queriedDomain)) return;
  if (m_areaMap) {
    // The reply is newer than the map, so the slot is brought up to date from it, before the
    // holder is moved into the pop-up. OnUpdataArae counts slots from 1, slotOf from 0.
    OCCLandInfo land;
    land.is_taken = true;
    land.is_occupy = holder.is_occupy;
    land.name = holder.name;
    land.player_id = holder.player_id;
    land.occupy_time = holder.occupy_time;
    m_areaMap->OnUpdataArae(occupation::slotOf(m_queriedDomain) + 1, std::move(land));
  }
  const JsonRow row = occupation::landRow(m_rascalTable, m_queriedDomain);
  CCOccOtherLandMinLayer* popup =
      CCOccOtherLandMinLayer::create(std::move(holder), row.integer("potential"), row.integer("gold"));
  if (!popup) return;
  m_otherLandPopup = popup;
  adopt(popup);
}

// A reply without a holder means that the map is behind, so the slot is passed false in place of a
// land.
void CCOccupationLayer::OpenOtherLandFailure() {
  showMessage("OCC_land_no_USER");
  if (m_areaMap && occupation::isDomain(m_queriedDomain)) m_areaMap->OnUpdataArae(occupation::slotOf(m_queriedDomain) + 1, false);
}

void CCOccupationLayer::OnButtonCloseOtherLand(Widget*, TouchEvent event) {
  if (event == TouchEvent::Ended) dismiss(m_otherLandPopup);
}

void CCOccupationLayer::OnButtonPractice(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  openFeature(Feature::TrainerPractice);
  if (profile().Enum_NewbieGuideIndex == kGuideCloseHarvest) guideTo(kGuideTrain, {690, 90});
}

void CCOccupationLayer::OnButtonHelp(Widget*, TouchEvent event) {
  if (event == TouchEvent::Ended) HelpBook::createAndAddToCurrentScene(HELP_OCCUPATION);
}
