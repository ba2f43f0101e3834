#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <filesystem>

#include "battle_view/CCGamePKLayer.h"
#include "data/GlodalTollgate.h"
#include "hub/Doors.h"
#include "hub/MainLayer.h"
#include "stages/CCFBLayer.h"
#include "tests/harness/game/GameTest.h"
#include "tests/monkey/HostileBodies.h"
#include "tests/monkey/Monkey.h"
#include "tests/monkey/Trail.h"
#include "ui/UIDialogLayer.h"

namespace {

constexpr int kLongStage = 10048;
constexpr int kTapsAfterwards = 12;

/// Somewhere in the game, the window by which it is known, and the way there from the first frame.
struct Place {
  const char* name;
  const char* window;
  void (*reach)(Game&);
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

void awaitUnanswered(Game& game, int command) {
  ASSERT_TRUE(game.advanceUntil([&] { return std::ranges::count(game.sent(), command) > 0; }));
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
       enterTower();
     }},
    {"Battle", "CCGamePKLayer",
     [](Game& game) {
       game.logIn();
       CGlodalTollgate::GetInstance()->SetTollgateId(kLongStage);
       RemoveMainLayer();
       ASSERT_TRUE(enterBattle(CCGamePKLayer::create(false, false, kLongStage, std::vector<PKRewardInfo>())));
     }},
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
  createRole(veteran());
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
