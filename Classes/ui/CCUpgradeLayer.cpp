/*
 * Builds the level-up window and runs it as a timed chain: the panel pops in, the bands slide out
 * one after another, and only then do the buttons respond. The level table's entry for the new
 * level decides which bands there are. A band's button clears the screens underneath, returns to
 * the town, opens its target and closes the window last.
 */
#include "ui/CCUpgradeLayer.h"

#include <algorithm>

#include "data/DataTable.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "shell/Feature.h"
#include "shell/Sound.h"
#include "shell/SubViewType.h"
#include "ui/QorEventCenter.h"
#include "ui/WindowTags.h"

using namespace engine;

namespace {

/// The level table's "open_func". These are not the ids that `Config::getOpenLv` takes.
enum OpenFunction : int {
  // The values count up from 0 and have to match the numbers in the table: kOpensAdvance is 1 and
  // kOpensCatching is 12. An entry inserted in the middle would shift all those after it.
  kNothingOpens,
  kOpensAdvance,
  kOpensDailyDungeons,
  kOpensTraining,
  kOpensArena,
  kOpensEvolution,
  kOpensGuild,
  kOpensFeeding,
  kOpensEnchanting,
  kOpensTower,
  kOpensGyms,
  kOpensChampionRoad,
  kOpensCatching,
};

constexpr float kRaysTurnSeconds = 3;
constexpr float kFlashSeconds = 1;
constexpr float kFireworksY = 500;

constexpr float kHiddenBandY = -125;
constexpr float kBandOverlap = 4;
constexpr float kBandPauseSeconds = 0.5f;
constexpr float kBandSlideSeconds = 0.3f;
constexpr float kBandEaseRate = 0.3f;
constexpr Vec2 kGoButtonPlace{128, -1};
constexpr Vec2 kMissionCaptionPlace{-70, 0};
constexpr Vec2 kFunctionCaptionPlace{-74, 6};
constexpr Vec2 kDescriptionPlace{-77, -13};
constexpr Size kDescriptionBox{200, 0};
constexpr float kDescriptionFontSize = 16;
constexpr Color kDescriptionColor{97, 50, 10};

constexpr double kNormalFrameSeconds = 1.0 / 60;

/// Each level below 10 brings 10, each from 10 to 19 brings 20, and so on.
std::int64_t energyGranted(int oldLevel, int newLevel) {
  std::int64_t sum = 0;
  // Counts the levels reached, not the one left behind: from 9 to 11 it adds 20 for level 11 and
  // 20 for level 10, so 40.
  for (std::int64_t level = newLevel; level > oldLevel; --level) sum += (level / 10 + 1) * 10;
  return sum;
}

void openFunction(int function) {
  // An id without a case, kNothingOpens among them, opens nothing.
  switch (function) {
    case kOpensAdvance: return openFeature(Feature::PetGrowthTab, SUBVIEW_JINJIE);
    case kOpensTraining: return openFeature(Feature::PetGrowthTab, SUBVIEW_XUNLIAN);
    case kOpensEvolution: return openFeature(Feature::PetGrowthTab, SUBVIEW_JINHUA);
    case kOpensFeeding: return openFeature(Feature::PetGrowthTab, SUBVIEW_WEIYANG);
    case kOpensEnchanting: return openFeature(Feature::Enchanting);
    case kOpensChampionRoad: return openFeature(Feature::ChampionRoad);
    // The hub opens these when the reply comes.
    case kOpensDailyDungeons: return openFeature(Feature::DailyDungeons);
    case kOpensArena: return openFeature(Feature::Arena);
    case kOpensGuild: return openFeature(Feature::Guild);
    case kOpensTower: return GAME_SEND(game_cmd::CGetTowerInfo, nullptr, true);
    case kOpensGyms: return openFeature(Feature::Gyms);
    case kOpensCatching: return openFeature(Feature::CatchingContest);
  }
}

void leaveBattle() {
  Node* battle = runningScene()->getChildByTag(TAG_BATTLE_LAYER);
  // Without a battle layer the frame rate, the caches and the music are left as they are.
  if (!battle) return;
  // The interval is set on the shared director, so removing the battle layer would not by itself
  // bring back 60 frames a second.
  director().setAnimationInterval(kNormalFrameSeconds);
  purgeLayouts();
  purgeTextures();
  purgeSpriteFrames();
  purgeArmatureData();
  battle->removeFromParent();
  ZV_PlayBackMusic("Music/Music_main.mp3", true);
}

}  // namespace

void CCUpgradeLayer::show(int oldLevel, int newLevel) {
  if (oldLevel >= newLevel || profile().Enum_NewbieGuideIndex != kGuideFinished) return;
  addWindow(create(oldLevel, newLevel), TAG_LEVEL_UP);
  ZV_PlayEffectMusic("Music/Effect_WJ_SHENGJI.mp3", false);
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}

CCUpgradeLayer::CCUpgradeLayer(int oldLevel, int newLevel) {
  setTouchPriority(kLevelUpPriority);
  Widget* root = addLayout(this, "LVUPui_1.json");
  // Has to be set before the calls below, which reach their widgets through it.
  m_panel = root->child("ImageBK");
  bindButton(m_panel->child("Image_diban")->child("Button_guanbi"), &CCUpgradeLayer::OnCloseMe);
  showNumbers(oldLevel, newLevel);
  playFireworks(root);

  const DataTable levels("AllData/st_guide_lv_up.json");
  // The index is one below the level: reaching level 12 reads entry 11. After a jump of several
  // levels only the last one's entry is read, so the levels in between add no bands.
  const JsonRow news = levels[newLevel - 1];
  m_openFunction = news.integer("open_func");
  // The mission band goes in first and so slides out first when there are both. The vector's
  // references keep the bands alive until slideOutNextBand adds them to the panel.
  if (news.integer("new_mission") == 1) m_bands.emplace_back(createMissionBand());
  if (m_openFunction != kNothingOpens) m_bands.emplace_back(createFunctionBand(news.text("desc")));

  popIn(m_panel);
  // The delay lasts as long as the pop-in. The call is needed even without bands, since it is what
  // enables the buttons.
  m_panel->runAction(act::sequence({act::delay(kPopSeconds), act::call(this, &CCUpgradeLayer::slideOutNextBand)}));
}

void CCUpgradeLayer::showNumbers(int oldLevel, int newLevel) {
  const std::int64_t granted = energyGranted(oldLevel, newLevel);
  Widget* board = m_panel->child("Image_diban");
  board->child<AtlasLabel>("AtlasLabel_Num")->setText(std::to_string(oldLevel));
  board->child<AtlasLabel>("AtlasLabel_Num2")->setText(std::to_string(newLevel));
  // The profile's nTL is shown as the energy after the rise, so the energy before it is worked out
  // backwards: 130 now with 40 granted shows 90. The floor of 0 covers a total smaller than the
  // grant.
  board->child<AtlasLabel>("AtlasLabel_Num1")->setText(std::to_string(std::max<std::int64_t>(profile().nTL - granted, 0)));
  board->child<AtlasLabel>("AtlasLabel_Num_2")->setText(std::to_string(profile().nTL));
  board->child<Label>("Label_zi1")->setText(lang("add_TL", granted));
}

void CCUpgradeLayer::playFireworks(Widget* root) {
  m_panel->child("Image_9")->runAction(act::repeatForever(act::rotateBy(kRaysTurnSeconds, 360)));
  root->child("Image_9")->runAction(act::sequence({act::delay(kFlashSeconds), act::fadeOut(kFlashSeconds)}));

  Armature* fireworks = Armature::load("TX_LVUP");
  fireworks->playByIndex(0);
  // The fireworks are a child of the layer, not of the panel, so the panel's x is put together
  // from the root's and its own.
  fireworks->setPosition({root->getPositionX() + m_panel->getPositionX(), kFireworksY});
  fireworks->setMovementListener([](Armature* armature, MovementEvent event, const std::string&) {
    // The first completed loop removes the armature, so the fireworks play once.
    if (event == MovementEvent::LoopComplete) armature->removeFromParent();
  });
  addChild(fireworks);
}

Widget* CCUpgradeLayer::createMissionBand() {
  return createBand("fanyi/shengji/SJUI_zi1.png", kMissionCaptionPlace, &CCUpgradeLayer::OnGoToMission);
}

Widget* CCUpgradeLayer::createFunctionBand(std::string description) {
  Label* label = Label::create(std::move(description), kDescriptionFontSize);
  label->setSize(kDescriptionBox);
  label->setTextHorizontalAlignment(TextAlignment::Center);
  label->setColor(kDescriptionColor);
  label->setPosition(kDescriptionPlace);

  Widget* band = createBand("fanyi/shengji/SJUI_zi2.png", kFunctionCaptionPlace, &CCUpgradeLayer::OnGoToOpenFunc);
  band->addChild(label);
  return band;
}

Widget* CCUpgradeLayer::createBand(std::string_view caption, Vec2 captionPlace, void (CCUpgradeLayer::*go)()) {
  ImageView* words = ImageView::create(caption);
  words->setPosition(captionPlace);
  Button* button = Button::create("fanyi/task/TASK_qianwang1.png", "fanyi/task/TASK_qianwang2.png");
  button->setName("Button_go");
  button->setPosition(kGoButtonPlace);
  bindButton(button, go);

  ImageView* band = ImageView::create("shengji/SJUI_diban2.png");
  band->addChild(words);
  band->addChild(button);
  return band;
}

/// The first band comes from behind the board, and the second from behind the first.
void CCUpgradeLayer::slideOutNextBand() {
  // Each slide ends by calling this method again, and the call that finds no band left enables the
  // buttons. With two bands that is the third call; with none, the first.
  m_buttonsEnabled = m_bandsShown == m_bands.size();
  if (m_buttonsEnabled) return;

  const bool isFirst = m_bandsShown == 0;
  Widget* band = m_bands[m_bandsShown++];
  const float height = band->getSize().height;
  band->setPosition({0, isFirst ? kHiddenBandY : kHiddenBandY - height});
  // The higher order of the first band keeps the second one hidden behind it until it slides out.
  m_panel->addChild(band, isFirst ? 1 : 0);

  // With bands 60 high, the first moves from -125 to -185. The second starts at -185 and moves by
  // -56 to -241, which leaves its top 4 points under the first.
  const Vec2 slide{0, isFirst ? -height : kBandOverlap - height};
  band->runAction(act::sequence({act::delay(kBandPauseSeconds), act::easeIn(act::moveBy(kBandSlideSeconds, slide), kBandEaseRate),
                                 act::call(this, &CCUpgradeLayer::slideOutNextBand)}));
}

void CCUpgradeLayer::bindButton(Widget* button, void (CCUpgradeLayer::*handler)()) {
  button->onTap(this, [this, handler] {
    // The flag is read at the tap, not when the button is bound, so taps are ignored both before
    // the last band has arrived and once closing has begun.
    if (m_buttonsEnabled) (this->*handler)();
  });
}

void CCUpgradeLayer::OnCloseMe() {
  // Cleared before the pop-out starts, so that a second tap during it cannot close the window
  // again or jump elsewhere.
  m_buttonsEnabled = false;
  popOutAndRemove(m_panel, this);
}

void CCUpgradeLayer::OnCloseOther() {
  for (const int tag : {TAG_STAGE_HUB, TAG_DAILY_DUNGEON, TAG_SWEEP_RESULT, TAG_STAGE_FAVOURITES, TAG_TOWER_SCREEN,
                        TAG_GYM_DUNGEON, TAG_BATTLE_RESULT}) {
    runningScene()->removeChildByTag(tag);
  }
  openFeature(Feature::Town);
  leaveBattle();
}

void CCUpgradeLayer::OnGoToMission() {
  OnCloseOther();
  openFeature(Feature::Tasks, kTasksTabOfTasks);
  OnCloseMe();
}

void CCUpgradeLayer::OnGoToOpenFunc() {
  // Clearing comes before opening: the tower, gym and daily dungeon tags are among those removed,
  // so a screen opened earlier could be taken away again.
  OnCloseOther();
  openFunction(m_openFunction);
  OnCloseMe();
}
