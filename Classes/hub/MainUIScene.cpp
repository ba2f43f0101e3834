#include "hub/MainUIScene.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "activity/LuaLayer.h"
#include "battle_view/BattleEntrance.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTower.h"
#include "data/PetManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"
#include "hub/FastButtonLayer.h"
#include "hub/MainLayer.h"
#include "hub/RollBackgroundLayer.h"
#include "net/msg/game_cmd.pb.h"
#include "shell/Feature.h"
#include "shell/SDKCenter.h"
#include "shell/Sound.h"
#include "ui/Armatures.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/MainBgLayer.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"
#include "ui/icons/IconParts.h"

namespace {

bool isBrandNewPlayer() { return PetManager::getInstence()->my_pets.empty() && profile().nLevel == 1; }

/// Its end opens the town.
void startOpeningBattle() {
  if (!enterBattle(battles::opening())) OpenMainLayer(true);
}

/// The town readies what the screens opened from it build and show first, in steps a few frames apart, once its first
/// frames, busy with its own construction and the first replies, have passed: each step would take a frame's time beside
/// them, and the frames between make the textures of the pictures that a step has handed to the loader, a big one a frame.
/// The last step is taken before a player can have turned the town to a building and tapped it.
constexpr float kFirstReadyingAfterSeconds = 0.05f;
constexpr float kSecondsBetweenReadyingSteps = 0.05f;

/// Every creature's parts lie on one sheet, the largest but one, which the first creature to show would decode whole. Any
/// pet of the player's brings it to the loader.
void prepareCreatures() {
  const auto& pets = PetManager::getInstence()->my_pets;
  if (pets.empty()) return;
  if (const PetConfig* config = PetManager::getInstence()->getPetConfig(pets.begin()->second.config_id))
    preloadArmature("pet" + std::to_string(config->icon_id));
}

/// The town's first frame would raster its texts' glyphs one after another, some 3 ms of them. The title's frames and the
/// login's, which have little else to do, raster them ahead instead. The layouts are built for it a few frames after the
/// title enters, since the launch's first frame has a budget of its own and the next makes the backdrop's texture.
constexpr float kTownGlyphsAfterSeconds = 0.05f;

void expectTownGlyphs() {
  for (const char* layout : {"mainUI.json", "fastButtonPanel.json"}) expectGlyphsOfLayout(layout);
}

/// What several of the first windows show: a pet's armature (the creatures' sheet), the two cells' sheets, the full-screen
/// windows' bar, the hall's sheet and the tutorial finger's armature. The title has had the sheets made and uploaded already,
/// unless they have been purged.
void readyFirstWindows() {
  prepareCreatures();
  prepareIconSheets();
  MainBgLayer::readyAhead();
  LuaLayer::readyHallAhead();
  CCNewbieGuideLayer::readyAhead();
}

std::vector<void (*)()> readyingSteps() {
  std::vector<void (*)()> steps{readyFirstWindows};
  // The top bar's diamond button opens the VIP screen over the town; the growth hub builds its nine tabs in the frame of the
  // tap on its building, and the tower's answer the climb and, on a first visit, its introduction's battle.
  for (const Feature feature : {Feature::TopUp, Feature::PetGrowth, Feature::Tower})
    std::ranges::copy(stepsReadyingAhead(feature), std::back_inserter(steps));
  return steps;
}

}  // namespace

void MainUIScene::prepareTown() {
  RollBackgroundLayer::prepareScenery();
  engine::prepareLayoutPictures("mainUI.json", engine::Readied::Uploaded);
  RollBackgroundLayer::prepareBuildings();
  FastButtonLayer::preparePictures();
  // The sheets that the town readies first for its windows: making a sheet's texture in a frame of the standing town would
  // take it 2 to 3 ms, where the launch's first drawing makes it with the others.
  prepareIconSheets();
  MainBgLayer::readyAhead();
  if (engine::Scene* title = engine::director().getRunningScene())
    title->schedule(
        "expectTownGlyphs", [](float) { expectTownGlyphs(); }, engine::Timing::once(kTownGlyphsAfterSeconds));
}

void MainUIScene::prepareTownPictures() {
  RollBackgroundLayer::prepareScenery();
  engine::prepareLayoutPictures("mainUI.json", engine::Readied::Uploaded);
  FastButtonLayer::preparePictures();
}

void MainUIScene::onEnter() {
  QorScene::onEnter();
  if (isBrandNewPlayer()) {
    startOpeningBattle();
  } else {
    OpenMainLayer(true);
    ZV_PlayBackMusic("Music/Music_main.mp3", true);
  }
  std::vector<void (*)()> steps = readyingSteps();
  const int count = static_cast<int>(steps.size());
  schedule("readyNextScreens", [steps = std::move(steps), next = std::size_t{0}](float) mutable { steps[next++](); },
           {.interval = kSecondsBetweenReadyingSteps, .calls = count, .delay = kFirstReadyingAfterSeconds});
  GAME_SEND(game_cmd::CTollgateList, nullptr, true);
  GAME_SEND(game_cmd::CHasRescal, nullptr, true);
  GAME_SEND(game_cmd::CGetHandBook, nullptr, false);
  GAME_SEND(game_cmd::CTargetReach, nullptr, false);
}

void MainUIScene::updateTop() {
  if (m_mainui_layer) m_mainui_layer->updateTop();
}

void MainUIScene::OnCloseGame(int) { OnCloseClient(); }

void MainUIScene::OnTeamInfoTower() { takeTeamIntoTower(); }

QorScene* createHubScene() { return MainUIScene::create(); }

QorScene* runningHub() { return MainUIScene::running(); }

void refreshHub() {
  if (MainUIScene* hub = MainUIScene::running()) hub->updateTop();
}

void askToCloseGame() {
  UIDialogLayer::initDialog(MainUIScene::running(), &MainUIScene::OnCloseGame, lang("title"), lang("close_game"), MB_ONE_BUTTON);
}
