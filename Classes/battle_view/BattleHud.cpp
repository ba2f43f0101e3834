/*
 * Binds the widgets of the battle's layout to the battle screen and keeps their numbers and
 * pictures current. The constructor finds the widgets by name or tag, wires their taps to the
 * battle and sets which switches this kind of battle offers. Once the fighters exist, dealCards
 * gives each a card and stores its icon and bars in the fighter's view, through which they can be
 * updated later. The top bar ends up outside the layout, as a child of the battle above the field,
 * while the arrow lives in the top layer.
 */
#include "battle_view/BattleHud.h"

#include <algorithm>

#include <fmt/core.h>

#include "battle_view/BattleShow.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPetLayer.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "data/Percent.h"
#include "data/PetManager.h"
#include "data/StageRules.h"
#include "data/TeamManager.h"
#include "data/TowerRules.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Picture.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widgets.h"
#include "ui/Usable.h"
#include "ui/Window.h"
#include "ui/icons/PetIconPK.h"

using namespace engine;

namespace {

// Shared by showBackground and prepareBattleBackground, so that the picture readied is the very
// one shown: 7 gives "animation/BattleBg/7.jpg".
std::string backgroundPath(int number) { return fmt::format("animation/BattleBg/{}.jpg", number); }

constexpr std::string_view kLayout = "BattleUI_1.json";
constexpr std::string_view kCatchDock = "battle/zczdui_di.png";
constexpr int kRootTag = 999999;
constexpr int kTopLayerZOrder = 99999;
/// Over all that the fight draws, whose highest, a super skill's entity and a thrown ball, stand at 1000; under the drops that
/// fly into its counter.
constexpr int kTopBarZOrder = kTopLayerZOrder - 1;

/// Each plus a fighter's sole id.
constexpr int kFirstCardTag = 101;
// For sole id 2 the card has tag 103, its hit point bar 203 and its power bar 303.
constexpr int kFirstHpBarTag = 201;
constexpr int kFirstPowerBarTag = 301;
constexpr int kCardPitch = 124;
/// The row sits a little to the left, to make room for the auto switch.
constexpr int kCardRowShift = -32;
constexpr Vec2 kIconOnCard{0, 18};
constexpr Vec2 kReadyEffectFromCard{480, 20};

constexpr Vec2 kArrowPosition{850, 320};
constexpr Vec2 kArrowBob{30, 0};
constexpr float kArrowBobSeconds = 0.25f;
constexpr Vec2 kGuideFingerPosition{50, 50};

constexpr int kFirstStage = kNormalStageBase + 1;
constexpr int kVipWithAutoFight = 10;
constexpr int kFloorOfTowerIntroduction = 80;

int bestStars() { return CGlodalTollgate::GetInstance()->GetData(Enum_max_star); }

// A stage offers the switch at full stars or from VIP 10 on, a guild boss without condition, and
// other kinds not at all.
bool mayChooseAutoFight(EnumPKStart kind) {
  if (kind == PKSTART_STAGE) return bestStars() == kMostStars || profile().nVIP >= kVipWithAutoFight;
  return kind == PKSTART_GUILD_BOSS;
}

// The two tutorial fights refuse the pause before the kind is looked at, though both steps belong
// to stages. Arena and tower fights are not in the list and cannot be paused.
bool mayPause(EnumPKStart kind) {
  const Enum_NewbieGuide step = profile().Enum_NewbieGuideIndex;
  if (step == kGuideFightFirstStage || step == kGuideFightSecondStage) return false;
  return kind == PKSTART_STAGE || kind == PKSTART_REPLAY || kind == PKSTART_CATCH || kind == PKSTART_GUILD_BOSS;
}

}  // namespace

// The members are initialised in the order the class declares them, and the finds need m_root, so
// it must stay declared ahead of the widgets found in it.
BattleHud::BattleHud(CCGamePKLayer& battle)
    : m_battle(battle),
      m_root(addLayout(&battle, kLayout, kCanvasOnField)),
      m_background(m_root->find<ImageView>("ImageView_41")),
      m_cardRow(m_root->find<ImageView>("ImageView_BattleBottom")),
      m_waveLabel(m_root->find<AtlasLabel>("LabelAtlas_dangqianguanqia")),
      m_topLayer(TouchGroup::create()) {
  m_root->setTag(kRootTag);
  battle.addChild(m_topLayer, kTopLayerZOrder);
  // Cancels the layout's offset inside the battle, so that the layout's corner falls on the canvas
  // origin.
  battle.setPosition(canvasOrigin() - kCanvasOnField);

  bindCards();
  bindAutoSwitch();
  bindSpeedSwitch();
  bindTopBar();
  showWaveCount();
  addArrow();
  if (battle.m_startType == PKSTART_CATCH) m_cardRow->loadTexture(kCatchDock);
  // Has to come last: the bar then no longer hangs below m_root, where the finds above search.
  liftOverTheField(*m_topBar);
}

// Binds every slot, since the fighters are not dealt yet; dealCards disables the slots left over.
void BattleHud::bindCards() {
  for (int soleId = 0; soleId < kTeamSize; ++soleId) {
    Widget* card = m_cardRow->child(kFirstCardTag + soleId);
    // A super skill is a matter of timing, so it does not wait for the finger to lift.
    card->addTouchEventListener([&battle = m_battle, soleId](Widget*, TouchEvent event) {
      if (event == TouchEvent::Began) battle.OnClickPetTX(soleId);
    });
    card->child<LoadingBar>(kFirstPowerBarTag + soleId)->setPercent(0);
  }
}

// Three cases, as isImposed and isFree exclude each other. Arena and replay show the box dimmed,
// unticked and deaf to taps; a free choice shows it live, ticked by m_auto; otherwise it is
// hidden.
void BattleHud::bindAutoSwitch() {
  const bool isImposed = m_battle.m_startType == PKSTART_ARENA || m_battle.m_startType == PKSTART_REPLAY;
  const bool isFree = mayChooseAutoFight(m_battle.m_startType);
  auto* box = m_root->find<CheckBox>("CheckBox_AutoBattle");
  box->setVisible(isImposed || isFree);
  box->setTouchEnabled(isFree);
  box->setBright(!isImposed);
  box->setSelectedState(isFree && m_battle.m_auto);
  box->onTap(&m_battle, &CCGamePKLayer::OnAutoPK);
}

void BattleHud::bindSpeedSwitch() {
  auto* box = m_root->find<CheckBox>("CheckBox_jiasu");
  box->setEnabled(m_battle.m_startType != PKSTART_DEFAULT);
  // Ticked whenever the logic runs at another rate than the normal one, so the box keeps a speed
  // chosen before this battle opened.
  box->setSelectedState(m_battle.m_logicFps != battle::kFramesPerSecond);
  box->onTap(&m_battle, &CCGamePKLayer::OnSpeed);
}

void BattleHud::bindTopBar() {
  Widget* bar = m_topBar = m_root->find("ImageView_shangdiban");
  m_goldLabel = bar->child("ImageView_jinqian")->child<Label>("Label_gold");
  m_itemLabel = bar->child("ImageView_wuping")->child<Label>("Label_wupin");
  m_timeLabel = bar->child("ImageView_shijian")->child<Label>("Label_time");
  // Both need the labels found just above. Adding 0 writes the starting count without changing it.
  showGold(0);
  OnRewardIncrease(0);

  Widget* pause = bar->child("Button_Pause");
  setUsable(pause, mayPause(m_battle.m_startType));
  pause->onTap(&m_battle, &CCGamePKLayer::OnButtonStop);
}

/// The bar holds the counters and the pause button, which the fight must not cover: the effects of skills, the weather and a
/// cut-in pass under it. It stays a child of the battle, in its place, so that it shakes with the field, and the battle still
/// serves its touches.
void BattleHud::liftOverTheField(Widget& bar) {
  // Without this reference the removal could destroy the bar before the battle takes it over.
  const RefPtr<Widget> keep(&bar);
  // Worked out while the bar still has its parent, whose coordinates its position is given in.
  const Vec2 place = m_battle.convertToNodeSpace(bar.getParent()->convertToWorldSpace(bar.getPosition()));
  bar.removeFromParent();
  bar.setPosition(place);
  m_battle.addChild(&bar, kTopBarZOrder);
}

/// In the tower the two numbers are the floor and the top floor.
void BattleHud::showWaveCount() {
  int current = 1;
  int last = m_battle.m_waveCount;
  if (isTowerBattle(m_battle.m_startType)) {
    current = CGlodalTower::GetInstance()->GetTowerData()->nCurFloor;
    last = tower::highestFloorOffered(profile().nLevel);
  } else if (m_battle.m_startType == PKSTART_DEFAULT && !CGlodalTower::isNull()) {
    // The opening battle and the tower's introduction share this kind, and an existing
    // CGlodalTower tells them apart: the introduction reads 80 of 80, the opening battle 1 of its
    // wave count.
    current = last = kFloorOfTowerIntroduction;
  }
  showWave(current);
  m_root->find<AtlasLabel>("LabelAtlas_guankashu")->setText(std::to_string(last));
}

void BattleHud::addArrow() {
  m_arrow = ImageView::create("gonggong/jiantou.png");
  m_arrow->setName("Image_arrow");
  m_arrow->setPosition(kArrowPosition);
  m_arrow->onTap(&m_battle, &CCGamePKLayer::OnMoveAllPet);
  // The two moves cancel out: 30 to the right and back in half a second, without drift however
  // long it repeats.
  m_arrow->runAction(act::repeatForever(
      act::sequence({act::moveBy(kArrowBobSeconds, kArrowBob), act::moveBy(kArrowBobSeconds, Vec2{} - kArrowBob)})));
  m_topLayer->addWidget(m_arrow);
  showArrow(false);
}

// A card may stand higher than the row's own picture, so the highest edge of them all counts,
// measured in world coordinates.
float BattleHud::cardRowTop() const {
  const auto topOf = [](const Node& node) { return node.toWorld().apply(node.localBounds()).maxY(); };
  float top = topOf(*m_cardRow);
  for (const RefPtr<Node>& card : m_cardRow->getChildren()) top = std::max(top, topOf(*card));
  return top;
}

// Needs m_ourPets filled, with sole ids running from 0 without gaps, since the id is used as the
// index.
void BattleHud::dealCards() {
  const int fighters = static_cast<int>(m_battle.m_ourPets.size());
  const float cardWidth = m_cardRow->child(kFirstCardTag)->getSize().width;
  // Centres the row, then shifts it. With 3 fighters and cards 110 wide it is 55 - 186 - 32 =
  // -163, and the cards stand at -163, -39 and 85.
  const float rowStart = std::trunc(cardWidth / 2 - static_cast<float>(fighters * kCardPitch / 2) + kCardRowShift);
  for (int soleId = 0; soleId < fighters; ++soleId) dealCard(soleId, *m_battle.m_ourPets[soleId], rowStart);
  for (int unused = fighters; unused < kTeamSize; ++unused) m_cardRow->child(kFirstCardTag + unused)->setEnabled(false);
}

void BattleHud::dealCard(int soleId, CCPetLayer& view, float rowStart) {
  view.m_sortId = m_battle.m_logic.GetSortId(soleId);
  // Turns the order round: of 3 fighters, sort id 0 gets place 2, on the far right, and sort id 2
  // gets place 0. Sort ids must lie below the number of fighters, or the card leaves the row.
  const int place = static_cast<int>(m_battle.m_ourPets.size()) - 1 - view.m_sortId;
  Widget* card = m_cardRow->child(kFirstCardTag + soleId);
  card->setPositionX(rowStart + static_cast<float>(place * kCardPitch));

  const PetConfig& kind = *PetManager::getInstence()->getPetConfig(view.m_petId);
  view.m_icon = addAt(card, PetIconPK::create(), kIconOnCard);
  view.m_icon->setData(kind.icon_id, view.m_advance, view.m_star, kind.form != 0, PetIconPK::kOmitted);
  view.m_icon->prepareGray();
  // Reads the card's position, so it must follow setPositionX above.
  m_battle.show().addReadyEffect(soleId, card->getPosition() + kReadyEffectFromCard);

  view.m_iconHpBar = card->child<LoadingBar>(kFirstHpBarTag + soleId);
  view.m_iconHpBar->setPercent(percentOf(view.m_hp, view.m_maxHp));
  view.m_iconPowerBar = card->child<LoadingBar>(kFirstPowerBarTag + soleId);
  m_battle.show().OnSetPower(soleId, battle::kOurCamp, 0);
}

void BattleHud::showBackground(int number) { m_background->loadTexture(backgroundPath(number)); }

/// Battle time, whatever the speed.
void BattleHud::showClock(int frame) {
  // Both divisions drop the remainder, so the clock steps on whole seconds. If a second had 30
  // frames and a wave 2700, frame 45 would give 90 - 1 = 89, shown as 01:29. A frame beyond
  // kWaveFrames would turn the time negative.
  const int seconds = battle::kWaveFrames / battle::kFramesPerSecond - frame / battle::kFramesPerSecond;
  m_timeLabel->setText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void BattleHud::showGold(std::int64_t gold) { m_goldLabel->setText(std::to_string(gold)); }

void BattleHud::showWave(int wave) { m_waveLabel->setText(std::to_string(wave)); }

// Touch goes with visibility, so that a hidden arrow takes no taps.
void BattleHud::showArrow(bool shown) {
  m_arrow->setVisible(shown);
  m_arrow->setTouchEnabled(shown);
}

void BattleHud::OnRewardIncrease(int count) { m_itemLabel->setText(std::to_string(m_pickedCount += count)); }

void BattleHud::pointAtSpeedOnFirstStage() {
  // The current stage outlasts its battle, so another kind of battle must not go by it.
  if (m_battle.m_startType != PKSTART_STAGE) return;
  // The finger appears only until the first stage has earned a star.
  if (CGlodalTollgate::GetInstance()->GetTollgateId() != kFirstStage || bestStars() != 0) return;
  Armature* finger = Armature::load("TX_xinshouyindao");
  finger->playByIndex(0);
  finger->setPosition(kGuideFingerPosition);
  m_battle.addChild(finger);
  // Held weakly, because the battle owns the finger as its child.
  m_guideArmature = finger;
}

void BattleHud::removeGuideFinger() {
  // Null if the finger was never shown or is already gone, so this may be called at any time.
  if (m_guideArmature) m_guideArmature->removeFromParent();
}

// Static, as it runs before the battle and its bar exist. The catch's dock is readied separately
// because the constructor swaps it in, and the layout does not name it.
void BattleHud::preparePictures(Readied readied, EnumPKStart kind) {
  prepareLayoutPictures(kLayout, readied);
  if (kind == PKSTART_CATCH) preparePicture(kCatchDock, readied);
}

void prepareBattleBackground(int background, Readied readied) { preparePicture(backgroundPath(background), readied); }
