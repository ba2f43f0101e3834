#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <filesystem>

#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPkOverLayer.h"
#include "battle_view/StoryOverlay.h"
#include "battle_view/WaitingCatchPetLayer.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "engine/core/Settings.h"
#include "hub/Doors.h"
#include "hub/MainLayer.h"
#include "stages/CCCollectLayer.h"
#include "stages/CCFBLayer.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/GameTest.h"
#include "tests/monkey/HostileBodies.h"
#include "tests/monkey/Monkey.h"
#include "tests/monkey/Trail.h"
#include "ui/UIDialogLayer.h"

namespace {

constexpr int kShortStage = 10001;
constexpr int kLongStage = 10048;
constexpr int kEliteStage = 20002;
constexpr int kWildPet = 6004;
constexpr int kLongestSearch = 8;
constexpr engine::Vec2 kTowerArrow{210, 120};
constexpr int kTapsAfterwards = 12;

/// Somewhere in the game, the window by which it is known, the way there from the first frame, and who goes there.
struct Place {
  const char* name;
  const char* window;
  void (*reach)(Game&);
  PlayerSetup (*player)() = veteran;
};

PlayerSetup weakVeteran() { return veteran().withPetLevel(1); }

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

void awaitUnanswered(Game& game, int command) {
  ASSERT_TRUE(game.advanceUntil([&] { return std::ranges::count(game.sent(), command) > 0; }));
}

void enterStage(Game& game, int stage) {
  game.logIn();
  ASSERT_EQ(OpenFB(stage, 0), 1);
  game.frame();
  game.tap("Button_jingruzhandou");
  ASSERT_TRUE(runningBattle());
}

/// To the result screen of a stage, which is left open.
void finishStage(Game& game, int stage, void (*fight)(Stage&, const std::function<void()>&)) {
  ASSERT_NO_FATAL_FAILURE(enterStage(game, stage));
  fight(game, {});
  ASSERT_TRUE(game.advanceUntil([&] { return game.isOpen<CCPkOverLayer>(); }));
}

void openStageHub(Game& game) {
  game.logIn();
  game.tapBuilding("Panel_mx");
}

void openDungeonCard(Game& game, const char* card) {
  game.tapBuilding("Panel_hhyl");
  game.tap("Button_50", game.widget(card));
}

/// Below the floor where a trainer waits, with gold to be taken from him.
PlayerSetup belowTrainer() {
  return veteran().with([](sandbox::Player& player) {
    player.mutable_tower()->set_floor(4);
    player.mutable_tower()->set_best_floor(11);
    player.mutable_tower()->set_gold(20000);
  });
}

const Place kPlaces[] = {
    {"Verification", "LoginScene",
     [](Game& game) {
       game.server().ignore(game_cmd::CVerifyCmd);
       awaitUnanswered(game, game_cmd::CVerifyCmd);
     }},
    {"Login", "LoginScene",
     [](Game& game) {
       game.server().ignore(game_cmd::CLogin);
       awaitUnanswered(game, game_cmd::CVerifyCmd);
       game.advance(1);
       game.tap("Button_kaishi");
       awaitUnanswered(game, game_cmd::CLogin);
     }},
    {"Hub", "RollBackgroundLayer", [](Game& game) { game.logIn(); }},
    {"ChapterMap", "CCOrdinaryLayer",
     [](Game& game) {
       game.logIn();
       game.tapBuilding("Panel_mx");
     }},
    {"StageDetail", "CCFBMessageLayer",
     [](Game& game) {
       game.logIn();
       OpenFB(kLongStage, 0);
     }},
    {"Dungeons", "CCDayFBLayer",
     [](Game& game) {
       game.logIn();
       game.tapBuilding("Panel_hhyl");
       game.tap("Button_50", game.widget("Image_youlun"));
     }},
    {"Tower", "CCTowerLayer",
     [](Game& game) {
       game.logIn();
       openFeature(Feature::Tower);
     }},
    {"Battle", "CCGamePKLayer",
     [](Game& game) {
       game.logIn();
       CGlodalTollgate::GetInstance()->SetTollgateId(kLongStage);
       RemoveMainLayer();
       ASSERT_TRUE(enterBattle(CCGamePKLayer::create(false, false, kLongStage, std::vector<PKRewardInfo>())));
     }},
    {"Story", "CCStoryLayerEx",
     [](Game& game) {
       game.logIn();
       ASSERT_TRUE(game.advanceUntil([&] { return game.isOpen<StoryOverlay>(); }));
     },
     emptyRole},
    {"WinBoard", "CCPkOverLayer", [](Game& game) { finishStage(game, kShortStage, playBattle); }},
    {"LossPanel", "CCPkOverLayer", [](Game& game) { finishStage(game, kLongStage, watchBattle); }, weakVeteran},
    {"CatchBattle", "CCCatchPetPKLayer",
     [](Game& game) {
       game.logIn();
       RemoveMainLayer();
       ASSERT_TRUE(enterBattle(CCGamePKLayer::create(kWildPet, 0, 50, 60)));
     }},
    {"CatchSearch", "WaitingCatchPetLayer",
     [](Game& game) {
       game.logIn();
       WaitingCatchPetLayer::show(kLongestSearch);
     }},
    {"EliteMap", "CCEliteLayer",
     [](Game& game) {
       openStageHub(game);
       game.tap("Button_jingying");
     }},
    {"StarBox", "CCFBRewardLayer",
     [](Game& game) {
       openStageHub(game);
       game.tap("Image_bg_0");
     }},
    {"Favourites", "CCCollectLayer",
     [](Game& game) {
       game.logIn();
       for (const int stage : {kShortStage, kLongStage, kEliteStage}) CCCollectLayer::AddCollect(stage);
       ASSERT_EQ(OpenFB(0, 0), 1);
       game.frame();
       stageHub()->OnButtonOpenCollect();
     }},
    {"SweepResults", "CCFBSweepLayer",
     [](Game& game) {
       game.logIn();
       ASSERT_EQ(OpenFB(kShortStage, 0), 1);
       game.advance(Stage::kSettleSeconds);
       game.tap("Button_shaodang");
     }},
    {"DungeonStages", "CCMessageDayFBLayer",
     [](Game& game) {
       game.logIn();
       openDungeonCard(game, "Image_youlun");
       game.tap("Image_varkelu");
     }},
    {"Gym", "CCPavilionLayer",
     [](Game& game) {
       game.logIn();
       openDungeonCard(game, "Image_daoguan");
     }},
    {"TowerTrainer", "CCTowerUserLayer",
     [](Game& game) {
       game.logIn();
       engine::settings().setInt("Tower_Fisrt_" + std::to_string(profile().nUserId), 1);
       openDungeonCard(game, "Image_belqunta");
       game.tapAt(kTowerArrow);
     },
     belowTrainer},
};

/// Nothing is expected of a game that is lied to, but that it neither crashes nor gives the sanitizers cause.
class HostileServer : public GameTest, public testing::WithParamInterface<Place> {
protected:
  /// One reply is written to a file in the working directory.
  HostileServer() { std::filesystem::current_path(home().path()); }
  ~HostileServer() override { std::filesystem::current_path(m_startedIn); }

  void goToPlace() {
    trail::add(std::string("go to ") + GetParam().name);
    quit();
    createRole(GetParam().player());
    server().behave();
    forgetSent();
    launch();
    GetParam().reach(*this);
    ASSERT_TRUE(advanceUntil([this] { return !hasLeftPlace(); })) << "came to " << describe(currentScreen(*this));
  }

  void tell(int command, Malice malice) {
    trail::add(game_cmd::GameCmd_Name(command) + ", " + nameOf(malice));
    server().push(command, hostileBody(command, malice, m_dice));
    frame();
    for (UIDialogLayer* dialog : all<UIDialogLayer>()) dialog->removeFromParent();
  }

  bool hasLeftPlace() const { return engine::director().hasEnded() || !currentScreen(*this).contains(GetParam().window); }

  /// What was believed does its harm when it is shown or used.
  void liveWithTheLies() {
    advance(1);
    m_monkey.fiddle(kTapsAfterwards);
  }

private:
  const std::filesystem::path m_startedIn = std::filesystem::current_path();
  const google::protobuf::LogSilencer m_noWordOnInvalidTexts;
  Dice m_dice{hostileSeed()};
  Monkey m_monkey{*this, hostileSeed()};
};

TEST_P(HostileServer, CannotCrashTheGame) {
  allowMissing("");
  for (const Malice malice : kEveryMalice) {
    ASSERT_NO_FATAL_FAILURE(goToPlace());
    for (const int command : serverCommands()) {
      tell(command, malice);
      if (!hasLeftPlace()) continue;
      liveWithTheLies();
      ASSERT_NO_FATAL_FAILURE(goToPlace());
    }
    if (malice >= Malice::Negative) liveWithTheLies();
  }
}

INSTANTIATE_TEST_SUITE_P(, HostileServer, testing::ValuesIn(kPlaces), testing::PrintToStringParamName());

}  // namespace
