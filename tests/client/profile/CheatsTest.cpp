/*
 * Drives the in-game cheat console by its numbered fields and buttons and checks both ends of each
 * request. One fixture starts the game with the cheats switch and expects the grants to reach the
 * profile and outlast a new login. The other starts it without the switch, sends the same currency
 * requests and expects neither the client's profile nor the server's record to move.
 */
#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"
#include "login/LoginScene.h"
#include "net/msg/cheat.pb.h"
#include "profile/GMScene.h"
#include "tests/harness/game/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

/// The currencies by the field and the button of each, and what the profile shows of it.
struct Currency {
  int field, button;
  // A pointer to member, so one loop can read a different total of the same profile for each row.
  int tagGlobalUserData::*total;
};
constexpr Currency kCurrencies[] = {
    {6, 17, &tagGlobalUserData::nTL},       {8, 18, &tagGlobalUserData::nPvpTL},      {14, 20, &tagGlobalUserData::nGameCoin},
    {15, 21, &tagGlobalUserData::nRMBCoin}, {16, 22, &tagGlobalUserData::nBlackCoin},
};

// Takes over Game's constructors, so a derived fixture can choose the launch arguments.
class ConsoleTest : public testing::Test, public Game {
protected:
  using Game::Game;

  void openConsole() {
    director().replaceScene(create<GMScene>());
    frame(2);
    ASSERT_TRUE(isOpen<GMScene>());
    // Drops what login sent, so later counts hold only the console's own requests.
    forgetSent();
  }

  void enter(int field, int value) { dynamic_cast<TextField*>(widget(field))->setText(std::to_string(value)); }
};

class CheatsOn : public ConsoleTest {
protected:
  CheatsOn() : ConsoleTest(std::vector<std::string>{"--cheats"}) {}
};

class CheatsOff : public ConsoleTest {};

TEST_F(CheatsOn, EachCurrencyIsGrantedAndKept) {
  start(newcomer());
  openConsole();
  shot("cheat-console");
  for (const Currency& currency : kCurrencies) {
    const int before = profile().*currency.total;
    enter(currency.field, 250);
    tap(currency.button);
    frame(2);
    EXPECT_EQ(profile().*currency.total, before + 250) << currency.button;
  }
  enter(14, 250);
  tap(20);
  frame(2);
  const auto gold = lastSent<pro_cheat::CCheatAddGoldCoin>(game_cmd::CCheatAddGoldCoin);
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->gold_coin(), 250);

  // Only the equipment chip's id is filled in, with 38 as the count, so the other two ids must be
  // absent from the message rather than zero.
  enter(42, 7);
  enter(38, 3);
  tap(39);
  frame(2);
  const auto chips = lastSent<pro_cheat::CCheatAddChip>(game_cmd::CCheatAddChip);
  ASSERT_TRUE(chips);
  EXPECT_TRUE(chips->has_equip_chip() && !chips->has_pet_chip() && !chips->has_prop_chip());
  EXPECT_EQ(chips->equip_chip(), 7);
  EXPECT_EQ(chips->chip_number(), 3);

  // Four different values, so two swapped fields would show up in the tuple.
  enter(29, 101);
  enter(44, 12);
  enter(45, 2);
  enter(46, 4);
  tap(30);
  frame(2);
  const auto pet = lastSent<pro_cheat::CCheatAddPet>(game_cmd::CCheatAddPet);
  ASSERT_TRUE(pet);
  EXPECT_EQ(std::tuple(pet->pet_config_id(), pet->level(), pet->advance(), pet->star()), std::tuple(101, 12, 2, 4));

  enter(48, 12);
  tap(49);
  frame(2);
  EXPECT_EQ(profile().nLevel, 12);
  EXPECT_EQ(profile().nLevelExp, 0);

  // Read after both gold grants; the login below must bring back this same amount.
  const int gold250 = profile().nGameCoin;
  tap(23);
  ASSERT_TRUE(advanceUntil([this] { return isOpen<LoginScene>(); }));
  logIn();
  EXPECT_EQ(profile().nGameCoin, gold250);
  expectFreshLoginAgrees();
}

TEST_F(CheatsOff, EveryCheatIsRefused) {
  start(newcomer());
  const tagGlobalUserData before = profile();
  openConsole();
  for (const Currency& currency : kCurrencies) {
    enter(currency.field, 250);
    tap(currency.button);
  }
  frame(3);
  // Five rows give five requests: the client still sends them, and the refusal is the server's.
  EXPECT_EQ(sent().size(), std::size(kCurrencies));
  for (const Currency& currency : kCurrencies) EXPECT_EQ(profile().*currency.total, before.*currency.total);
  EXPECT_EQ(server().player(kAccount).info().gold_coin(), before.nGameCoin);
  EXPECT_EQ(server().player(kAccount).info().diamond(), before.nRMBCoin);
}

}  // namespace
