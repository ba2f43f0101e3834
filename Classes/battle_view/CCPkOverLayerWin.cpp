// The win board: the banner, the counters and experience bars, the rewards one by one, and then the buttons.

#include <fmt/core.h>

#include "battle_view/BattleExit.h"
#include "battle_view/CCPkOverLayer.h"
#include "data/Config.h"
#include "data/GlodalTollgate.h"
#include "data/GrowthRules.h"
#include "data/Percent.h"
#include "data/PetManager.h"
#include "data/StageRules.h"
#include "data/TeamManager.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Widgets.h"
#include "shell/Sound.h"
#include "stages/StageChecks.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/RewardReveal.h"
#include "ui/Usable.h"
#include "ui/cells/RewardCell.h"
#include "ui/icons/IconParts.h"
#include "ui/icons/PetIconPK.h"
#include "ui/tips/QorTip.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 1;
constexpr float kSlidePeriod = 0.8f;
constexpr float kRaysTurnSeconds = 3;

constexpr const char* kCellPicture = "gonggong/chongwushiyong2.png";
// `ShowItems` numbers the reward cells upwards from this tag, and `OnAnimationOver` finds them
// again by it.
constexpr int kFirstCellTag = 1001;
constexpr Vec2 kCountOnCell{27, -9};
constexpr float kCountFontSize = 22;

constexpr Vec2 kExitButton{213, 140};

// Moves by exactly one screen width. The board starts one width to the right of its layout place
// and so lands on it, while the banner leaves the middle by the same distance.
ActionPtr slideLeft() { return act::easeElasticInOut(act::moveBy(kSlideSeconds, {-visibleSize().width, 0}), kSlidePeriod); }

// Swells to 1.5, dips to 0.8 and settles at 1 in 0.55 seconds. Stopping the running actions first
// lets a pet that gains levels in quick succession restart the effect without two scalings
// fighting; the scales are absolute, so it still ends at 1.
void PlayUp(Widget* widget) {
  widget->stopAllActions();
  widget->setVisible(true);
  widget->runAction(act::sequence({act::scaleTo(0.12f, 1.5f), act::scaleTo(0.19f, 0.8f), act::scaleTo(0.24f, 1)}));
}

// The clamp keeps the name within the numbered pictures: 0 stars gives the picture for 1.
std::string GetStarName(int stars) { return fmt::format("fubeng/JSUI_paizi{}.png", std::clamp(stars, 1, kMostStars)); }

int expToPass(int petLevel) { return PetManager::getInstence()->getPetExpByLevel(petLevel); }

Widget* levelUpMark(Widget* panel, int index) { return panel->find(fmt::format("Image_lvup{}", index + 1)); }

void showExp(Widget* panel, int index, std::int64_t exp, int needed) {
  panel->find<LoadingBar>(fmt::format("LoadingBar_Pet_JingYanTiao{}", index + 1))
      ->setPercent(percentOf(exp, needed, LoadingBar::kFull));
}

RewardReveal::Look revealLook() {
  constexpr float kCellGap = 3;
  constexpr float kRowOverlap = 10;
  const Size cell = Picture::load(kCellPicture).size();
  return {.firstCell = {90, 55},
          .columnStep = cell.width + kCellGap,
          .rowStep = cell.height - kRowOverlap,
          .rowSeconds = 0.5f,
          .cellSeconds = 0.2f,
          .seedScale = 0.1f,
          .fullScale = 0.8f};
}

Widget* createRewardCell(const OverRewardInfo& reward) {
  ImageView* cell = ImageView::create(kCellPicture);
  cell->addChild(RewardCell::create(reward.rewardType, reward.itemId));
  // A range test on the enum, so it depends on the order of the reward types: a type inserted
  // between these two would get a number on its cell as well.
  if (reward.rewardType >= reward_type_equipchip && reward.rewardType <= reward_type_propchip) {
    Label* count = Label::create(std::to_string(reward.number), kCountFontSize);
    count->setOutline({0, 0, 0}, 2);
    count->setPosition(kCountOnCell);
    cell->addChild(count);
  }
  return cell;
}

}  // namespace

// Takes the winnings by value, so the board has its own copy before `setOverBK` may remove the
// battle, and can change the pet lines while it counts. The rest is a chain: the banner's end
// calls `OnMoveUI`, the board's arrival `startCounters`, the last tick `ShowItems`, and the end of
// the reveal `OnAnimationOver`.
void CCPkOverLayer::PlayGameOver(BattleWinnings winnings) {
  setOverBK();
  readyTown();
  // The board's pets and rewards show seconds from now, after the purge that compatibility mode has just made.
  prepareIconSheets();
  m_winnings = std::move(winnings);
  for (PetInfoOver& pet : m_winnings.pets) pet.expNeed = expToPass(pet.level);
  // Worked out from the profile before `grantExperience` adds `playerExp` to it, which is why the
  // gain is passed along. Computed after the grant, the same call would count the gain twice.
  m_levelCap = growth::petLevelCap(profile().nLevel, profile().nLevelExp, m_winnings.playerExp);
  m_isPlayerAtTheTop = growth::isAtTopLevel(profile().nLevel);

  m_board = addLayout(this, "BattleUI_jiesuan.json")->find("Image_8");
  // Parks the board just off the right edge until the banner has finished.
  m_board->setPosition(m_board->getPosition() + Vec2{visibleSize().width, 0});
  // Stays disabled until `OnAnimationOver`, so that the board cannot be left before the experience
  // has been granted.
  m_board->find("Panel_2")->setEnabled(false);

  ZV_PlayEffectMusic("Music/Effect_shengli.mp3");
  Armature* banner = Armature::load("TX_jiesuan");
  banner->setPosition({visibleSize().width / 2, kCanvasSize.center().y});
  banner->playByIndex(0, Armature::Loop::Once);
  banner->setMovementListener([this](Armature* self, MovementEvent event, const std::string&) {
    // The listener hears other movement events too. Without this test the slide and `OnMoveUI`
    // could run more than once, and `OnMoveUI` adds icons each time.
    if (event != MovementEvent::Complete) return;
    self->runAction(slideLeft());
    OnMoveUI();
  });
  addChild(banner);
}

void CCPkOverLayer::OnMoveUI() {
  Widget* back = m_board->find("ImageView_DiBan");
  back->find("Image_tx")->setVisible(m_winnings.stars == kMostStars);
  back->find("Image_zi")->setVisible(m_winnings.rewards.empty());
  back->find<ImageView>("ImageView_284")->loadTexture(GetStarName(m_winnings.stars));
  auto* rewardScroll = back->find<ScrollView>("ScrollView_huadongqu");
  rewardScroll->setTouchEnabled(false);
  m_rewardPanel = rewardScroll->find("Panel_1");
  m_reveal.emplace(this, rewardScroll, m_rewardPanel, revealLook());
  // The reward panel inside the scroll view has the same name, so this one is taken as a direct
  // child of `back`.
  m_statsPanel = back->child("Panel_1");
  m_statsPanel->setVisible(false);

  for (int index = 0; index < kTeamSize; ++index) {
    Widget* frame = m_statsPanel->find(fmt::format("ImageView_Pet_{}", index + 1));
    levelUpMark(m_statsPanel, index)->setVisible(false);
    frame->setVisible(index < std::ssize(m_winnings.pets));
    if (!frame->isVisible()) continue;
    const PetInfoOver& pet = m_winnings.pets[index];
    // Icons are added in the order of the pet lines and without gaps, so `m_petIcons[i]` belongs
    // to `m_winnings.pets[i]`. `advancePetLine` relies on that.
    PetIconPK* icon = m_petIcons.emplace_back(PetIconPK::create());
    icon->setData(pet.iconId, pet.advance, pet.star, pet.form != 0, pet.level);
    frame->addChild(icon, -1);
    showExp(m_statsPanel, index, pet.exp, pet.expNeed);
  }
  m_board->runAction(act::sequence({slideLeft(), act::call(this, &CCPkOverLayer::startCounters)}));
}

void CCPkOverLayer::startCounters() {
  // The way out opens only when the rewards have been revealed.
  readyCallerToReturn(m_startType);
  m_statsPanel->setVisible(true);
  auto* playerExp = m_statsPanel->find<AtlasLabel>("LabelAtlas_lvNum");
  // The player's experience appears in full at once, unlike the soul and gold, which count up.
  playerExp->setText(std::to_string(m_winnings.playerExp));
  PlayUp(playerExp);
  m_board->find("Image_tx")->runAction(act::repeatForever(act::rotateBy(kRaysTurnSeconds, 360)));
  countUp([this](int tick) { OnPlayAnimation(tick); });
}

void CCPkOverLayer::OnPlayAnimation(int tick) {
  // The product is taken in 64 bits and divided last, so tick 60 shows the exact total: 500 gold
  // reads 250 at tick 30 and 500 at the end.
  const auto counted = [tick](std::int64_t total) { return std::to_string(total * tick / kCountingFrames); };
  m_statsPanel->find<AtlasLabel>("LabelAtlas_CWHNum")->setText(counted(m_winnings.petSoul));
  m_statsPanel->find<AtlasLabel>("LabelAtlas_GOLDNum")->setText(counted(m_winnings.gold));
  // Runs before `ShowItems` on the last tick too, so the levels and experience that
  // `grantExperience` stores are final by then.
  for (int index = 0; index < std::ssize(m_petIcons); ++index) advancePetLine(index, tick);
  if (tick == kCountingFrames) ShowItems();
}

// Moves one pet's line to `tick`, changing the line itself. With 80 of 100 and a gain of 50, tick
// 24 reaches 80 + 20 = 100: the level rises, 20 of the gain is used up, and `exp` 0 with a gain of
// 30 remains. At tick 60 `exp + expGain` is the experience left in the new level, here 30 if that
// level needs more. One tick may pass several levels, hence the loop.
void CCPkOverLayer::advancePetLine(int index, int tick) {
  PetInfoOver& pet = m_winnings.pets[index];
  const auto shownExp = [&] { return pet.exp + std::int64_t{pet.expGain} * tick / kCountingFrames; };
  while (shownExp() >= pet.expNeed) {
    // At the cap the rest of the gain is dropped, and `expKeptAtCap` decides what stays in the
    // bar. The `break` is needed because the experience kept might still meet the loop's
    // condition, which would then repeat this branch for ever.
    if (pet.level >= m_levelCap) {
      pet.level = m_levelCap;
      pet.expGain = 0;
      pet.expNeed = expToPass(pet.level);
      pet.exp = growth::expKeptAtCap(pet.expNeed, m_isPlayerAtTheTop);
      break;
    }
    // Must use the old `expNeed` and `exp`, so it comes before both are replaced for the next
    // level.
    pet.expGain -= pet.expNeed - pet.exp;
    pet.exp = 0;
    pet.expNeed = expToPass(++pet.level);
    ZV_PlayEffectMusic("Music/Effect_Lvup.mp3");
    PlayUp(levelUpMark(m_statsPanel, index));
    m_petIcons[index]->setLv(pet.level);
  }
  showExp(m_statsPanel, index, shownExp(), pet.expNeed);
}

void CCPkOverLayer::ShowItems() {
  const auto makeCell = [this](int index) {
    Widget* cell = createRewardCell(m_winnings.rewards[index]);
    // Numbered by reward index, so the cells can be matched to `m_winnings.rewards` once the
    // reveal is over.
    cell->setTag(kFirstCellTag + index);
    return cell;
  };
  m_reveal->play(static_cast<int>(m_winnings.rewards.size()), makeCell, [this] { OnAnimationOver(); });
}

void CCPkOverLayer::OnAnimationOver() {
  // The stores are written first, before any button works, so leaving or playing again starts from
  // the new levels.
  if (m_isWin && m_winnings.grantExp) grantExperience();

  m_board->find("Panel_2")->setEnabled(true);
  m_board->find("ScrollView_huadongqu")->setTouchEnabled(true);
  int tag = kFirstCellTag;
  // Walks the rewards in the order in which `ShowItems` tagged them, so each tip describes its own
  // cell.
  for (const OverRewardInfo& reward : m_winnings.rewards) {
    showTipWhilePressed(m_rewardPanel->child(tag++), {reward.rewardType, reward.itemId, reward.number});
  }

  // A reference into the profile: the assignment below moves the tutorial itself on. The finger's
  // tap goes straight to `OnExitPKEx`.
  Enum_NewbieGuide& step = profile().Enum_NewbieGuideIndex;
  if (step == kGuideFightFirstStage || step == kGuideFightSecondStage) {
    CCNewbieGuideLayer::show(kExitButton.x, kExitButton.y, {}, this, &CCPkOverLayer::OnExitPKEx);
    step = step == kGuideFightFirstStage ? kGuideLeftFirstStage : kGuideLeftSecondStage;
  }
  m_board->find("Button_TuiChu")->onTap(this, &CCPkOverLayer::OnButtonExit);
  offerStageButtons();
}

// Relies on the count having reached its last tick; earlier, `exp + expGain` could still hold
// enough for another level. `teamSlot` leads back to the team member, and a slot that is empty is
// skipped.
void CCPkOverLayer::grantExperience() {
  profile().addExp(m_winnings.playerExp, true);
  for (const PetInfoOver& line : m_winnings.pets) {
    PetItem* pet = TeamManager::getInstence()->members[line.teamSlot].pet;
    if (!pet) continue;
    pet->level = line.level;
    pet->exp = line.exp + line.expGain;
  }
}

void CCPkOverLayer::offerStageButtons() {
  CGlodalTollgate& stages = *CGlodalTollgate::GetInstance();
  const bool isRepeatable = isChapterBattle(m_startType) && stages.isCritical();
  const bool isTutorialDone = profile().Enum_NewbieGuideIndex == kGuideFinished;

  Widget* again = m_board->find("Button_TuiChu_ZaiLaiyici");
  again->setEnabled(isRepeatable);
  // Until the tutorial is finished the button gets no handler, even where the stage is repeatable.
  if (isTutorialDone) again->onTap(this, &CCPkOverLayer::OnButtonAgain);

  Widget* favourite = m_board->find("Button_2");
  // Offered for a repeatable stage after the tutorial, and only if the stage's recorded
  // `Enum_max_star` is the full number; the stars of this battle are not what is asked.
  favourite->setEnabled(isRepeatable && isTutorialDone && stages.GetData(Enum_max_star) == kMostStars);
  if (!favourite->isEnabled()) return;
  const bool isNew = !isFavouriteStage(stages.GetTollgateId());
  // A stage that is already a favourite keeps the button on the board, but marked as not usable.
  setUsable(favourite, isNew);
  favourite->onTap(this, &CCPkOverLayer::OnAddCollect);
}

void CCPkOverLayer::OnAddCollect(Widget* button) {
  // Puts the button in the state that `offerStageButtons` gives it for a stage already among the
  // favourites.
  setUsable(button, false);
  addFavouriteStage(CGlodalTollgate::GetInstance()->GetTollgateId());
}
