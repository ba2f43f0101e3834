/*
 * Builds the screen of one area's lands and keeps it in step with the clock and with changed land
 * records. initLands creates the widgets once; after that OnSeleLand picks the panel that fits the
 * chosen land, and touches, new records and expired holds all come back to it. m_areaInfo holds
 * the lands by slot from 0, while m_selectedLand and the box tags count from 1. The player's own
 * hold lives in shared state outside the layer, and m_lockOn caches whether it still bars him from
 * fighting.
 */
#include "occupation/CCOccupationLayer.h"

#include "occupation/CCOccAreaLayer.h"
#include "occupation/CCOccMinLayer.h"
#include "occupation/CCOccOtherLandMinLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "Public/PicturePaths.h"
#include "Public/TimeText.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalOCC.h"
#include "data/Language.h"
#include "data/OccupationRules.h"
#include "data/PetConfig.h"
#include "data/PetManager.h"
#include "data/TimeSyn.h"
#include "data/TutorialSteps.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/rascal.pb.h"
#include "shell/Feature.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/Window.h"
#include "ui/icons/PetIconPK.h"

using namespace engine;

namespace {

/// The layout is 960 points wide: the window moves left by the margin, and its layout back.
constexpr Vec2 kShift{-120, 0};
constexpr int kTeamPets = 5;

OccupationState& hold() { return *CGlodalOCC::GetInstance()->GetGlobalUserData(); }
int now() { return TimeSyn::getInstence()->getNowServerTime(); }
/// Times from a server may be anything: the arithmetic is wide, and what is shown stays within an int.
long long since(int time) { return static_cast<long long>(now()) - time; }
// Seconds until from + span, negative once that moment has passed: from 1000 with span 600 gives
// 350 at 1250, and -100 at 1700.
int timeLeft(int from, int span) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(from) + span - now(), INT_MIN, INT_MAX));
}
bool isInTutorial() { return profile().Enum_NewbieGuideIndex != kGuideFinished; }
std::string hours(int seconds) { return GetTimeString(kHoursMinutesSeconds, seconds); }
/// A day's yield or a rob's pay, beside its coin or crystal.
std::string amount(int value) { return fmt::format("X {}", value); }

}  // namespace

bool CCOccupationLayer::initLands() {
  if (!QorLayer::init()) return false;
  m_rascalTable = DataTable("AllData/st_rascal.json");
  loadHarvestPrices();

  setPosition(kShift);
  m_root = addLayout(this, "guanjunzhiluUi_xiuxing.json");
  // Cancels the layer's own shift: with the canvas origin at x 0 the layout sits at 120 inside a
  // layer at -120, so it ends up at 0.
  m_root->setPosition(canvasOrigin() - kShift);
  m_root->child("Image_back")->child("Panel_quyu")->setEnabled(false);
  // Set before OnSeleLand below, because showLock reads it.
  m_lockOn = getisLimitTime();
  m_selectedLand = 1;

  m_root->child("Button_back")->addTouchEventListener(this, &CCOccupationLayer::OnButtonClose);
  Widget* panel = m_root->child("Image_back")->child("Panel_xiuxingjiemian");
  m_landList = panel->child<ScrollView>("ScrollView_gundongceng");
  // Widget names and tags are one above the slot: slot 0 is Image_tubiao1 with tag 1. The icon has
  // to be in m_landIcons before OnupdateLand fetches it by slot.
  for (int slot = 0; slot < occupation::kLandsPerArea; ++slot) {
    Widget* icon = m_landList->child(fmt::format("Image_tubiao{}", slot + 1));
    m_landIcons.push_back(icon);
    const JsonRow row = rowAt(slot);
    icon->child<Label>("Label_chanchu")->setText(lang("X_fen", row.integer("gold")));
    icon->child<Label>("Label_chanchu2")->setText(lang("X_fen", row.integer("potential")));
    auto* box = icon->child<CheckBox>("CheckBox_xuanzhong");
    box->setSelectedState(slot == 0);
    box->setTag(slot + 1);
    box->addTouchEventListener(this, &CCOccupationLayer::OnButtonCell);
    OnupdateLand(slot);
  }

  Widget* figures = panel->child("Image_shuxing");
  m_tlLabel = figures->child<Label>("Label_zongcishu");
  m_goldLabel = figures->child("Image_kuang1")->child<Label>("Label_8");
  m_potentialLabel = figures->child("Image_kuang2")->child<Label>("Label_8_0");
  figures->child("Button_+")->addTouchEventListener(this, &CCOccupationLayer::OnButtonbuyPVPTL);

  m_emptyPanel = panel->child("Panel_zhanling");
  // The cast picks the touch handler, since an overload of the same name takes a dialog button.
  m_emptyPanel->child("Button_zhanling")
      ->addTouchEventListener(
          this, static_cast<void (CCOccupationLayer::*)(Widget*, TouchEvent)>(&CCOccupationLayer::OnButtonZhanLing));
  m_myPanel = panel->child("Panel_zhanling2");
  m_robPanel = panel->child("Panel_qiangduo");
  m_robPanel->child("Button_qiang")
      ->addTouchEventListener(
          this, static_cast<void (CCOccupationLayer::*)(Widget*, TouchEvent)>(&CCOccupationLayer::OnButtonQiangDuo));

  updateTL();
  // Needs all three panels and both yield labels, so it runs after every lookup.
  OnSeleLand();
  // Arena points bought here are answered to the arena's reply, which tells the open screens that the totals changed.
  QorEventCenter::getInstence()->registerQorEvent(EVENT_NEW_CONTENT, this, &CCOccupationLayer::OnUpdateTL);
  schedule(&CCOccupationLayer::updateRun, 1.0f);
  return true;
}

void CCOccupationLayer::onEnter() {
  QorLayer::onEnter();
  // Leaves before m_landList is used, as initLands is what sets it.
  if (m_isOverview) return;
  m_landList->jumpToTop();
  if (profile().Enum_NewbieGuideIndex != kGuideToTerritory) return;
  // The guide points at the last land's box, so the list is scrolled down to bring it into view.
  m_landList->jumpToBottom();
  guideToWidget(kGuideToFreePlot, *m_landIcons.back()->child("CheckBox_xuanzhong"));
}

void CCOccupationLayer::OnReturnFromBattle(EnumPKStart kind) {
  if (kind == PKSTART_ARENA) ShowReward();
}

int CCOccupationLayer::domainAt(int slot) const {
  // An overview without a map asks for area 0, even if an area has already been requested.
  if (m_isOverview) return occupation::domainOf(m_areaMap ? m_openArea : 0, slot);
  // The hub's own entry asks for area 0, which leaves the area as it was; an area never chosen shows the tutorial's.
  const int area = hold().area >= 1 && hold().area <= occupation::kAreaCount ? hold().area : occupation::kAreaCount;
  return occupation::domainOf(area, slot);
}

JsonRow CCOccupationLayer::rowAt(int slot) const { return occupation::landRow(m_rascalTable, domainAt(slot)); }

int CCOccupationLayer::getOccState(bool isOccupy, int occupyTime) {
  return occupation::occupationState(isOccupy, since(occupyTime));
}

bool CCOccupationLayer::getisLimitTime() const {
  // The bound is inclusive: at exactly kLockSeconds the lock still holds, with zero time left. An
  // occupy time ahead of the server clock also counts as locked.
  return hold().has_rescal && since(hold().occupy_time) <= occupation::kLockSeconds;
}

bool CCOccupationLayer::isCurMyArea() const {
  // The domain is checked before areaOf is applied to it. Slot 0 is enough for the comparison,
  // since domainAt gives its slots one common area.
  return hold().has_rescal && occupation::isDomain(hold().do_main) &&
         occupation::areaOf(domainAt(0)) == occupation::areaOf(hold().do_main);
}

void CCOccupationLayer::updateTL() {
  if (m_emptyLandPopup) m_emptyLandPopup->updataTL();
  if (m_otherLandPopup) m_otherLandPopup->updataTL();
  // The area overview has no line of its own.
  if (m_tlLabel) m_tlLabel->setText(fmt::format("{}/{}", profile().nPvpTL, profile().nPvpMaxTL));
}

void CCOccupationLayer::enablePanel(Widget* panel) {
  // Exactly one panel stays enabled, and updateRun and OnupdateLimitTime later read isEnabled to
  // learn which one is on show.
  for (Widget* each : {m_emptyPanel, m_myPanel, m_robPanel}) each->setEnabled(each == panel);
}

void CCOccupationLayer::OnSeleLand() {
  const OCCLandInfo& land = m_areaInfo.lands.at(m_selectedLand - 1);
  if (land.is_taken && land.player_id == profile().nUserId) {
    enablePanel(m_myPanel);
    OnupdateMyLand();
  } else if (land.is_taken) {
    enablePanel(m_robPanel);
    OnupdateQiangDuo();
  } else {
    enablePanel(m_emptyPanel);
    OnupdateZhanLing();
  }
  // The yields come from the table row of the land's domain, not from the land's record, so they
  // are set for free lands too.
  const JsonRow row = selectedRow();
  m_goldLabel->setText(amount(row.integer("gold")));
  m_potentialLabel->setText(amount(row.integer("potential")));
}

// Works for the empty and the rob panel, which differ just in widget names. It has to run once
// with the lock off as well, because that call hides the bar and the time and makes the button
// usable again.
void CCOccupationLayer::showLock(Widget* panel, const char* bar, const char* label, const char* button) {
  panel->child(bar)->setVisible(m_lockOn);
  panel->child(label)->setVisible(m_lockOn);
  Widget* fight = panel->child(button);
  fight->setTouchEnabled(!m_lockOn);
  fight->setBright(!m_lockOn);
  if (!m_lockOn) return;
  const int left = timeLeft(hold().occupy_time, occupation::kLockSeconds);
  panel->child<Label>(label)->setText(hours(left));
  // The share of the lock still to run, multiplied in a wide type to avoid overflow: with a lock
  // of 600 seconds, 150 left would give 15000 / 600 = 25.
  panel->child<LoadingBar>(bar)->setPercent(static_cast<float>(static_cast<long long>(left) * 100 / occupation::kLockSeconds));
}

void CCOccupationLayer::OnupdateZhanLing() { showLock(m_emptyPanel, "ProgressBar_1_0_1", "Label_68_0", "Button_zhanling"); }

void CCOccupationLayer::showHolder(Widget* panel, const char* avatar) {
  const OCCLandInfo& land = m_areaInfo.lands.at(m_selectedLand - 1);
  const int state = getOccState(land.is_occupy, land.occupy_time);
  panel->child<ImageView>("Image_xiaotubiao")->loadTexture(fmt::format("xiuxing/ytui_biaoqing{}.png", state));
  panel->child<ImageView>("Image_zhuangtai ")->loadTexture(fmt::format("fanyi/xiuxing/ytui2_zi{}.png", state));
  panel->child<ImageView>(avatar)->loadTexture(GetRoleIconPath(land.icon_id));
  panel->child("Image_xiaoshitiao2")->child<Label>("Label_88")->setText(land.name);
  panel->child("Image_xianshitiao1")->child<Label>("Label_87")->setText(lang("combat") + fmt::format(":{}", land.fight_power));
  for (int i = 0; i < kTeamPets; ++i) {
    Widget* seat = panel->child(fmt::format("Image_pettouxiang{}", i + 1));
    // The panel is reused for each chosen land, so the previous holder's icons must go before new
    // ones are added.
    seat->removeAllChildren();
    const PetConfig* kind = i < std::ssize(land.pets) ? PetManager::getInstence()->getPetConfig(land.pets[i].config_id) : nullptr;
    seat->setVisible(kind != nullptr);
    if (!kind) continue;
    const tagOccOtherPetInfo& pet = land.pets[i];
    PetIconPK* icon = PetIconPK::create();
    icon->setData(kind->icon_id, pet.advance, pet.star, kind->form != 0, pet.level);
    seat->addChild(icon);
  }
}

void CCOccupationLayer::OnupdateMyLand() {
  showHolder(m_myPanel, "Image_59");
  const OCCLandInfo& land = m_areaInfo.lands.at(m_selectedLand - 1);
  m_myPanel->child<Label>("Label_last_0")->setText(hours(timeLeft(land.occupy_time, occupation::kHoldSeconds)));
}

void CCOccupationLayer::OnupdateQiangDuo() {
  showHolder(m_robPanel, "Image_tou");
  const JsonRow row = selectedRow();
  // These are the rob's one-off pay, while OnSeleLand fills the labels for the land's regular
  // yield from the same row.
  m_robPanel->child("Image_kuang3")->child<Label>("Label_8")->setText(amount(row.integer("rob_gold")));
  m_robPanel->child("Image_kuang4")->child<Label>("Label_8_0")->setText(amount(row.integer("rob_potential")));
  showLock(m_robPanel, "ProgressBar_1_0", "Label_68", "Button_qiang");
}

void CCOccupationLayer::OnupdateLand(int slot) {
  const OCCLandInfo& land = m_areaInfo.lands.at(slot);
  Widget* icon = m_landIcons.at(slot);
  auto* name = icon->child<Label>("Label_name");
  name->setVisible(land.is_taken);
  name->setText(land.name);
  auto* time = icon->child<Label>("Label_time");
  time->setVisible(land.is_taken);
  if (land.is_taken) time->setText(hours(timeLeft(land.occupy_time, occupation::kHoldSeconds)));
  icon->child("Image_zhanlingtubiao")->setVisible(!land.is_taken);
}

void CCOccupationLayer::OnupdateAllLand() {
  for (int slot = 0; slot < occupation::kLandsPerArea; ++slot) OnupdateLand(slot);
}

void CCOccupationLayer::OnButtonCell(Widget* sender, TouchEvent event) {
  Enum_NewbieGuide& step = profile().Enum_NewbieGuideIndex;
  // In the tutorial a box reacts to the press, and just at this one step; afterwards it reacts to
  // the release. Other combinations leave the selection alone.
  if (event == TouchEvent::Began && step == kGuideToFreePlot) {
    guideToWidget(kGuideOccupyPlot, *m_emptyPanel->child("Button_zhanling"));
  } else if (!(event == TouchEvent::Ended && step == kGuideFinished)) {
    return;
  }
  // The box toggles after this handler: clear all nine, and the touched one comes out selected.
  for (Widget* icon : m_landIcons) icon->child<CheckBox>("CheckBox_xuanzhong")->setSelectedState(false);
  // Stands after the clearing on purpose: touching the chosen land again clears its box, and the
  // toggle that follows selects it once more.
  if (sender->getTag() == m_selectedLand) return;
  m_selectedLand = sender->getTag();
  OnSeleLand();
}

void CCOccupationLayer::OnupdataArea(OCCLandInfo land, int slot) {
  if (m_isOverview) {
    // The map counts lands from 1, hence slot + 1. A slot out of range, or a record that arrives
    // with no map open, is dropped.
    if (m_areaMap && slot >= 0 && slot < occupation::kLandsPerArea) m_areaMap->OnUpdataArae(slot + 1, std::move(land));
    return;
  }
  // The new record may come with a new hold of the player's own, and the per-second update can end
  // a lock but not start one.
  m_lockOn = getisLimitTime();
  m_areaInfo.lands.at(slot) = std::move(land);
  OnupdateAllLand();
  OnSeleLand();
}

void CCOccupationLayer::updateRun(float) {
  for (int slot = 0; slot < occupation::kLandsPerArea; ++slot) {
    // Taken by reference, so that freeing the land below changes the stored record and later ticks
    // skip it.
    OCCLandInfo& land = m_areaInfo.lands.at(slot);
    if (!land.is_taken) continue;
    const int left = timeLeft(land.occupy_time, occupation::kHoldSeconds);
    m_landIcons[slot]->child<Label>("Label_time")->setText(hours(left));
    if (land.player_id == profile().nUserId && m_myPanel->isEnabled()) {
      m_myPanel->child<Label>("Label_last_0")->setText(hours(left));
      // The server is told that the player's hold ran out; clearing has_rescal keeps the request
      // from being repeated.
      if (left < 1 && hold().has_rescal) {
        pro_rascal::CClientClear request;
        request.set_do_main(hold().do_main);
        GAME_SEND(game_cmd::CClientClear, &request, true);
        hold().has_rescal = false;
      }
    }
    // The land is freed locally at zero without waiting for a reply. If it is the chosen one,
    // OnSeleLand then switches to the empty panel.
    if (left < 1) {
      land.is_taken = false;
      OnupdateLand(slot);
      if (m_selectedLand == slot + 1) OnSeleLand();
    }
  }
  // Runs after the loop, so a hold dropped there also ends the lock in the same tick.
  OnupdateLimitTime();
}

void CCOccupationLayer::OnupdateLimitTime() {
  if (!m_lockOn) return;
  // On the tick where this turns false, showLock still runs once and releases the button; from the
  // next tick the early return above applies.
  m_lockOn = getisLimitTime();
  if (m_emptyPanel->isEnabled()) showLock(m_emptyPanel, "ProgressBar_1_0_1", "Label_68_0", "Button_zhanling");
  if (m_robPanel->isEnabled()) showLock(m_robPanel, "ProgressBar_1_0", "Label_68", "Button_qiang");
}

void CCOccupationLayer::OnButtonClose(Widget*, TouchEvent event) {
  // During the tutorial the press already closes the screen, otherwise the release does.
  if (event != (isInTutorial() ? TouchEvent::Began : TouchEvent::Ended)) return;
  removeFromParent();
  openFeature(Feature::TrainerPractice);
}
