#include <gmock/gmock.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "Public/PlayerData.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPkOverLayer.h"
#include "battle_view/StoryOverlay.h"
#include "data/GlobalUserInfo.h"
#include "engine/core/Settings.h"
#include "net/msg/Schema.h"
#include "stages/CCFBLayer.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/GameHand.h"
#include "tests/harness/game/GameTest.h"
#include "tests/harness/game/ScreenPlayers.h"
#include "tests/monkey/Families.h"
#include "tests/monkey/HostileBodies.h"
#include "tests/monkey/Monkey.h"
#include "tests/monkey/Trail.h"
#include "ui/UIDialogLayer.h"

namespace {

constexpr int kLongStage = 10048;
constexpr engine::Vec2 kTowerArrow{210, 120};
constexpr int kTapsAfterwards = 12;

/// Somewhere in the game, the window by which it is known, the way there from the first frame, and who goes there.
struct Place {
  std::string name;
  std::string window;
  std::function<void(Game&)> reach;
  std::function<PlayerSetup()> player = veteran;
};

PlayerSetup weakVeteran() { return veteran().withPetLevel(1); }

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

void awaitUnanswered(Game& game, int command) {
  ASSERT_TRUE(game.advanceUntil([&] { return std::ranges::count(game.sent(), command) > 0; }));
}

/// Below the floor where a trainer waits, with gold to be taken from him.
PlayerSetup belowTrainer() {
  return veteran().with([](sandbox::Player& player) {
    player.mutable_tower()->set_floor(4);
    player.mutable_tower()->set_best_floor(11);
    player.mutable_tower()->set_gold(20000);
  });
}

/// The rows that are no place to stay: the spinner and the message dialog come and go over any screen, and the title, the
/// downloads and the scene between two logins move on by themselves. The opening story is a place of its own below.
bool isPlace(const ScreenRow& row) {
  return !std::set<std::string>{"WaitingLayer",  "UIDialogLayer", "AppInitScene",  "UpdateLayer",
                                "CCUpdateLayer", "TempScene",     "CCStoryLayerEx"}
              .contains(row.name);
}

/// Every screen of the registry, and the moments that no row is: a login that waits for its answer, a role that has only
/// just been made, a battle that is lost, and a trainer that the server has put on the next floor.
std::vector<Place> places() {
  std::vector<Place> all = {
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
      {"OpeningStory", "CCStoryLayerEx",
       [](Game& game) {
         game.logIn();
         ASSERT_TRUE(game.advanceUntil([&] { return game.isOpen<StoryOverlay>(); }));
       },
       emptyRole},
      {"LossPanel", "CCPkOverLayer",
       [](Game& game) {
         game.logIn();
         ASSERT_EQ(OpenFB(kLongStage, 0), 1);
         game.frame();
         game.tap("Button_jingruzhandou");
         ASSERT_TRUE(runningBattle());
         watchBattle(game, {});
         ASSERT_TRUE(game.advanceUntil([&] { return game.isOpen<CCPkOverLayer>(); }));
       },
       weakVeteran},
      {"TrainerOnTheNextFloor", "CCTowerUserLayer",
       [](Game& game) {
         game.logIn();
         engine::settings().setInt("Tower_Fisrt_" + std::to_string(profile().nUserId), 1);
         game.tapBuilding("Panel_hhyl");
         game.tap("Button_50", game.widget("Image_belqunta"));
         game.tapAt(kTowerArrow);
       },
       belowTrainer},
  };
  for (const ScreenRow& row : screenRegistry().rows()) {
    if (!isPlace(row)) continue;
    all.push_back({row.name, row.name,
                   [&row](Game& game) {
                     GameHand hand(game);
                     openScreen(row, hand);
                   },
                   [&row] { return screenPlayer(row.name); }});
  }
  return all;
}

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
    // The taps after a lie may have doubled the battles' speed, which the game keeps; at double speed a stage's story is
    // due later in its wave, after a veteran has won it, so each place is reached at the speed that a new player has.
    setDoubleSpeed(false);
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

INSTANTIATE_TEST_SUITE_P(, HostileServer, testing::ValuesIn(places()), testing::PrintToStringParamName());

bool isSentByTheServer(const google::protobuf::Descriptor& type) {
  const std::string& name = type.name();
  return name.size() > 1 && name[0] == 'S' && std::isupper(static_cast<unsigned char>(name[1]));
}

TEST(HostileServerLies, ComeInEveryMessageThatAServerSends) {
  std::set<const google::protobuf::Descriptor*> told;
  for (const int command : serverCommands()) told.insert(messageTypeOf(command));
  std::vector<std::string> untold;
  for (const google::protobuf::FileDescriptor* file : protocolFiles()) {
    for (int i = 0; i < file->message_type_count(); ++i) {
      const google::protobuf::Descriptor* type = file->message_type(i);
      if (isSentByTheServer(*type) && !told.contains(type)) untold.push_back(type->full_name());
    }
  }
  // The rest never come to the client as frames of their own: a record inside the chat pushes, the back office's answers on a
  // connection that only the back office opens, and an answer that no command number carries.
  EXPECT_THAT(untold, testing::UnorderedElementsAre("pro_chat.SChatMessage", "pro_back.SSendMail", "pro_back.SSendMailToPlayers",
                                                    "login.SQueryPlayerId"));
}

TEST(HostileServerLies, ReachEveryFamilyOfScreens) {
  std::set<std::string> windows;
  for (const Place& place : places()) windows.insert(place.window);
  for (const ScreenFamily& family : screenFamilies()) {
    EXPECT_TRUE(std::ranges::any_of(family.screens, [&](const std::string& name) { return windows.contains(name); }))
        << family.name;
  }
}

}  // namespace
