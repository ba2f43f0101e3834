/*
 * Builds the detail of one stage and turns its buttons into a battle, sweeps, a purchase of
 * attempts or a favourite. The constructor fixes the stage and its kind, and init fills in what
 * stays the same while the pop-up is open: texts, enemies and drops. What play can change is drawn
 * by OnUpDateFBMessage, which init calls once and the hub calls again later. Closing goes through
 * the hub, which holds the pointer to this pop-up and gives the touches back to the map named by
 * m_openerMode.
 */
#include "stages/CCFBMessageLayer.h"

#include <algorithm>

#include "Public/PlayerData.h"
#include "battle_view/BattleEntrance.h"
#include "data/PetManager.h"
#include "data/StageNumbers.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widgets.h"
#include "shell/Feature.h"
#include "shell/SDKReports.h"
#include "stages/CCCollectLayer.h"
#include "stages/CCFBLayer.h"
#include "stages/StageChecks.h"
#include "stages/StageGuide.h"
#include "ui/MainBgLayer.h"
#include "ui/Usable.h"
#include "ui/cells/RewardCell.h"
#include "ui/icons/PetIconPK.h"
#include "ui/tips/QorTip.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "xuanguangxiangxiUI.json";
constexpr int kFirstAttemptTag = 301;
constexpr int kEnemyZ = 10;
/// A frame or two after the detail opens.
constexpr float kTablesAfterSeconds = 0.02f;

CGlodalTollgate& stages() { return *CGlodalTollgate::GetInstance(); }

/// Enemy `index` of `count`, in the body's space. The rule moves a row of one or two so far left that it would cover the row's
/// caption; no row starts left of the first drop beneath it, `leftmost`.
Vec2 placeOfEnemy(int index, int count, float leftmost) {
  constexpr Vec2 kOrigin{-498, 7};
  constexpr int kPitch = 96;
  constexpr int kShiftPerEnemy = 48;
  // Each further enemy moves the start 48 to the right: one enemy gives -498, three give -402. If
  // leftmost were -430, rows of one and two would start there, while a row of three would keep
  // -402 and put its last enemy at -402 + 192 = -210.
  const float first = std::max(kOrigin.x + static_cast<float>(kShiftPerEnemy * (count - 1)), leftmost);
  return {first + static_cast<float>(kPitch * index), kOrigin.y};
}

// Describes the monster as a pet so that the pet tip can show it. The pet is a local, so the
// pointer given to the tip is valid just for the duration of this call.
void showMonsterTip(const tagMonsterInfo& monster, Vec2 point) {
  PetItem pet;
  pet.config_id = monster.pet_id;
  pet.level = monster.level;
  pet.advance = monster.advance_level;
  pet.strive = monster.strive;
  QorTip::show(&pet, point);
}

Widget* createEnemy(const tagMonsterInfo& monster) {
  const PetManager* pets = PetManager::getInstence();
  const PetConfig* config = pets->getPetConfig(monster.pet_id);
  PetIconPK* icon = PetIconPK::create();
  icon->setData(config->icon_id, monster.advance_level, pets->getStar(monster.strive), config->form != 0, monster.level);

  Widget* frame = ImageView::create("petpinzhi/petsmall_0.png");
  frame->addChild(icon);
  frame->setTouchEnabled(true);
  // The listener holds its own copy of the monster, because the list that showEnemies reads from
  // is gone by the time of a touch.
  frame->addTouchEventListener([monster](Widget* sender, TouchEvent event) {
    followTouchWithTip(sender, event, [&](Vec2 point) { showMonsterTip(monster, point); });
  });
  return frame;
}

}  // namespace

// Stage and kind are copied, so an open detail keeps to its stage even if the current stage
// changes later.
CCFBMessageLayer::CCFBMessageLayer(CCFBLayer& hub, int mode)
    : m_hub(hub), m_stage(stages().GetTollgateId()), m_elite(stages().isElite()), m_openerMode(mode) {
  // Replaces kModeOfStage with a real map, since OnCloseFBMessage can give touches back to a named
  // map alone. m_elite is already set here, as members are initialised before the body runs.
  if (mode == kModeOfStage) m_openerMode = m_elite ? kEliteMode : kOrdinaryMode;
}

bool CCFBMessageLayer::init() {
  addChild(MainBgLayer::create(), -1);
  m_body = addLayout(this, kLayout)->find("ImageView_diban");
  m_body->find<Label>("Label_xiaodiban")->setText(stages().GetTollgateName(m_stage));
  m_body->find<Label>("Label_suomin")->setText(stages().GetTollgateDesc(m_stage));
  m_body->find<AtlasLabel>("LabelAtlas_XDL_Num")->setText(std::to_string(stages().GetData(Enum_use_energy, m_stage)));
  bindButtons();
  showEnemies();
  showDrops();
  showFavourite();
  OnUpDateFBMessage();
  return true;
}

void CCFBMessageLayer::onEnter() {
  TouchGroup::onEnter();
  // The fight button's request reads them to find the battle's fighters: the monsters' table alone takes some 3 ms. Starting
  // their helpers takes most of a millisecond, which the frame that builds the detail cannot spare.
  schedule(
      "readStageBattleTablesAhead", [](float) { readStageBattleTablesAhead(); }, Timing::once(kTablesAfterSeconds));
}

// Works from the layout's name and needs no stage, so the hub can call it before any detail
// exists.
void CCFBMessageLayer::readyAhead() {
  engine::readLayout(kLayout);
  expectGlyphsOfLayout(kLayout);
  engine::prepareLayoutPictures(kLayout, Readied::Uploaded);
}

void CCFBMessageLayer::bindButtons() {
  m_body->find("Button_jingruzhandou")->onTap(this, &CCFBMessageLayer::OnButtonGoIn);
  m_body->find("Button_shaodang")->onTap(this, &CCFBMessageLayer::OnButtonSweep);
  m_body->find("Button_goumai")->onTap(this, &CCFBMessageLayer::OnButtonBuy);
  m_body->find("Button_2")->onTap(this, &CCFBMessageLayer::OnButtonTeam);
  m_body->find("Button_3")->onTap(this, &CCFBMessageLayer::OnAddCollect);
  m_body->find("Button_111")->onTap(this, &CCFBMessageLayer::OnButtonExit);

  auto* repeatedSweep = m_body->find<Button>("Button_LXshaodang");
  repeatedSweep->onTap(this, &CCFBMessageLayer::OnButtonSweepEx);
  if (m_elite) repeatedSweep->loadTextures("fubeng/XZDUI_anniu3.png", "fubeng/XZDUI_anniu4.png", "fubeng/XZDUI_anniu9.png");
}

void CCFBMessageLayer::showEnemies() {
  const std::vector<tagMonsterInfo> monsters = stages().getMonsterInfo(m_stage);
  const int count = static_cast<int>(monsters.size());
  const Widget* firstDrop = m_body->find("ImageView_wuping1");
  // The drop's position is relative to its own parent, while the enemies are placed in the body's
  // space. Going through world space makes the two comparable for placeOfEnemy.
  const float leftmost = m_body->convertToNodeSpace(firstDrop->getParent()->convertToWorldSpace(firstDrop->getPosition())).x;
  for (int i = 0; i < count; ++i) {
    Widget* enemy = createEnemy(monsters[i]);
    enemy->setPosition(placeOfEnemy(i, count, leftmost));
    m_body->addChild(enemy, kEnemyZ, i);
  }
}

void CCFBMessageLayer::showDrops() {
  int number = 0;
  for (const RewardItem& drop : m_hub.rewardPreview(m_stage)) {
    // The number advances before the empty entry is skipped, so drops keep their places: if entry
    // 3 is empty, its slot gets neither cell nor tip, and entry 4 still goes to slot 4.
    Widget* slot = m_body->find("ImageView_wuping" + std::to_string(++number));
    if (drop.config_id == 0) continue;
    slot->addChild(RewardCell::create(drop.reward_type, drop.config_id));
    showTipWhilePressed(slot, drop);
  }
}

// The button has three states: hidden below kMostStars, usable when the stage may be added, and
// visible but not usable once it is a favourite.
void CCFBMessageLayer::showFavourite() {
  Widget* button = m_body->find("Button_3");
  const bool isOffered = starsOn(m_stage) == kMostStars;
  button->setVisible(isOffered);
  setUsable(button, isOffered && !CCCollectLayer::isHaveCollect(m_stage));
}

void CCFBMessageLayer::OnUpDateFBMessage() {
  showAttempts();
  showMedal();
  m_body->find<AtlasLabel>("LabelAtlas_SYCS_Num")->setText(std::to_string(profile().nSweep));
  // Both sweep buttons share this condition. Attempts, energy and tickets are not part of it.
  const bool maySweep = stages().isCritical(m_stage) && starsOn(m_stage) == kMostStars;
  setUsable(m_body->find("Button_shaodang"), maySweep);
  setUsable(m_body->find("Button_LXshaodang"), maySweep);
}

void CCFBMessageLayer::showAttempts() {
  m_body->find("Panel_putongcishu")->setVisible(!m_elite);
  Widget* attempts = m_body->find("Panel_jingyingcishu");
  attempts->setVisible(m_elite);
  // The markers' tags follow one another from 301. With two attempts left, 301 and 302 show and
  // later ones are hidden; on an ordinary stage all are hidden.
  for (int i = 0; i < kEliteAttemptsADay; ++i)
    attempts->child(kFirstAttemptTag + i)->setVisible(m_elite && i < eliteAttemptsLeft(m_stage));

  Widget* buy = attempts->child("Button_goumai");
  // The purchase is offered once the elite attempts are used up; visibility and touch change
  // together, so the hidden button takes no taps.
  buy->setVisible(isEliteExhausted(m_stage));
  buy->setTouchEnabled(isEliteExhausted(m_stage));
}

void CCFBMessageLayer::showMedal() {
  const int stars = starsOn(m_stage);
  auto* medal = m_body->find<ImageView>("ImageView_jiangpai");
  medal->setVisible(stars > 0);
  // The star count is part of the file name, so three stars load JSUI_paizi3.png. Without stars
  // the medal is hidden and no picture is loaded for it.
  if (stars > 0) medal->loadTexture("fubeng/JSUI_paizi" + std::to_string(stars) + ".png");
  m_body->find<ImageView>("ImageView_caidai")->loadTexture(stars > 0 ? "fubeng/XZDUI_piaodai.png" : "gonggong/weitongguan.png");
}

void CCFBMessageLayer::OnButtonGoIn() {
  // In these tutorial steps the button does nothing itself; the guided tap leads to
  // CCFBLayer::OnNewPVE, which sends the request.
  if (isGuideAt({kGuideEnterFirstStage, kGuideFightFirstStage, kGuideEnterSecondStage, kGuideFightSecondStage})) return;
  if (isEliteExhausted(m_stage)) return offerEliteAttempt(this, m_stage);
  // The checks run in order and the first that fails ends the tap: used-up elite attempts bring
  // the offer to buy, then energy is tested, and the bags are looked at just when the energy
  // suffices.
  if (!ensureEnergy(this, stages().GetData(Enum_use_energy, m_stage)) || isFullPackage(kAnyBag)) return;

  m_hub.OnCloseFBMessage(m_openerMode);
  SDK_startLevel(stages().GetTollgateName(m_stage));
  sendBeginStage(m_stage);
}

void CCFBMessageLayer::OnButtonSweepEx() {
  if (maySweepRepeatedly()) sweep(repeatedSweepCount(m_stage));
}

void CCFBMessageLayer::sweep(int count) {
  // Noted before the attempt, so that the hub's GetSweepNumber already answers with this count
  // while trySweep runs.
  m_pendingSweeps = count;
  trySweep(this, m_stage, count);
}

void CCFBMessageLayer::OnButtonBuy() { offerEliteAttempt(this, m_stage); }

void CCFBMessageLayer::OnAddCollect() {
  CCCollectLayer::AddCollect(m_stage);
  // Reads the list again instead of assuming success: when the list was full, the stage is still
  // no favourite and the button stays usable.
  showFavourite();
}

void CCFBMessageLayer::OnButtonTeam() { openFeature(Feature::Team); }

// The hub does the removal because it must also clear its pointer and give the map its touches
// back.
void CCFBMessageLayer::OnButtonExit() { m_hub.OnCloseFBMessage(m_openerMode); }
