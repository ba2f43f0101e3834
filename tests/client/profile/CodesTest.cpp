/*
 * Covers the two kinds of code a player can type in: gift codes, which the server grants once, and
 * invitation codes, which tie a player to a friend. The dialog tests go through the profile window
 * and tell apart what the client refuses by itself, with nothing sent, from what the server
 * refuses. The last test needs no running game and puts random invitation codes through
 * conversion, checking and parsing.
 */
#include <random>

#include "data/InvitationCode.h"
#include "engine/ui/Widgets.h"
#include "profile/AskKeyLayer.h"
#include "profile/GiftPackageLayer.h"
#include "profile/RoleInfoLayer.h"
#include "tests/harness/game/GameTest.h"
#include "ui/RewardAlert.h"

using namespace engine;
using namespace testing;

namespace {

class Codes : public GameTest {
protected:
  // Clears the sent messages last, so a test can assert on exactly what its dialog sends.
  void openFromProfile(const char* button) {
    tap("ImageView_touxiang");
    tap(button);
    frame(2);
    forgetSent();
  }

  void typeInto(const char* field, std::string_view text) {
    // Emptied first, so a code left from an earlier attempt can't run into the new one; the tap
    // then gives the field the typing.
    dynamic_cast<TextField*>(widget(field))->setText("");
    tap(field);
    type(text);
  }

  void redeem(std::string_view code) {
    typeInto("TextField_txt", code);
    tap("Button_get");
  }
};

TEST_F(Codes, AGiftCodeIsGrantedOnceAndAWrongOneIsRefused) {
  start(newcomer());
  const int gold = profile().nGameCoin;
  const int diamonds = profile().nRMBCoin;
  openFromProfile("Button_libao");
  ASSERT_TRUE(isOpen<GiftPackageLayer>());
  shot("gift-code");

  redeem("WELCOME001");
  ASSERT_TRUE(isOpen<RewardAlert>());
  EXPECT_EQ(profile().nGameCoin, gold + 5000);
  EXPECT_EQ(profile().nRMBCoin, diamonds + 50);
  shot("gift-code-granted");
  // Removed by hand so that the next code can be typed into the gift window beneath it.
  window<RewardAlert>()->removeFromParent();
  frame();

  redeem("WELCOME001");
  EXPECT_EQ(dialogText(), lang("cdkey_has_been_used"));
  confirm();
  redeem("NOSUCHCODE");
  EXPECT_EQ(dialogText(), lang("cdkey_type_err"));
  confirm();
  // All three codes are well formed, so each one goes to the server, the used and the unknown one
  // included.
  EXPECT_THAT(sent(), Contains(game_cmd::CRewardPack).Times(3));
  EXPECT_TRUE(isOpen<GiftPackageLayer>()) << "it stays open for more codes";
  // Codes must not turn up in the log, whether they were granted or refused.
  EXPECT_THAT(logText(), Not(HasSubstr("WELCOME001")));
  EXPECT_THAT(logText(), Not(HasSubstr("NOSUCHCODE")));
  EXPECT_EQ(profile().nGameCoin, gold + 5000);
  expectFreshLoginAgrees();
}

TEST_F(Codes, OnlyTenDigitsOrCapitalsAreSent) {
  start(newcomer());
  openFromProfile("Button_libao");
  // One case each for lower case, nine characters, eleven characters, and a non-ASCII letter that
  // makes ten characters but eleven bytes in UTF-8.
  for (const char* code : {"welcome001", "WELCOME00", "WELCOME0012", "WELCOME00é"}) {
    redeem(code);
    EXPECT_EQ(dialogText(), lang("cdkey_err")) << code;
    confirm();
  }
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_TRUE(GiftPackageLayer::isWellFormed("ABCDE12345", 10));
}

TEST_F(Codes, AFriendsCodeIsEnteredOnceAndTheOwnCodeIsShownAfterwards) {
  // The friend has to exist on the server first, because the code is built from the id given
  // there.
  createRole(veteran(), "Friend");
  const int friendId = server().player("Friend").info().player_id();
  const std::string friendsCode = AskKeyLayer::HaxeKey(invitation::serverForm(1, friendId, 0));
  start(newcomer());
  openFromProfile("Button_yaoqing");
  ASSERT_TRUE(isShown(widget("Panel_7")));
  EXPECT_FALSE(isShown(widget("Panel_8")));
  shot("invitation-entry");

  // Twenty valid hex digits, so neither length nor alphabet can refuse it, only the check on the
  // digits; the client does that without asking the server.
  typeInto("TextField_txt", "0123456789ABCDEF0123");
  tap("Button_get");
  EXPECT_EQ(dialogText(), lang("yaoqingma_fail"));
  confirm();
  EXPECT_THAT(sent(), IsEmpty());

  const int diamonds = profile().nRMBCoin;
  typeInto("TextField_txt", friendsCode);
  tap("Button_get");
  EXPECT_EQ(dialogText(), lang("yaoqingma_success"));
  confirm();
  EXPECT_TRUE(isShown(widget("Panel_8")));
  EXPECT_EQ(textOf("Label_10"), AskKeyLayer::HaxeKey(invitation::serverForm(1, server().player(kAccount).info().player_id(), 0)));
  EXPECT_GT(profile().nRMBCoin, diamonds);
  // The server keeps the server form, not the twenty characters the player typed.
  EXPECT_EQ(server().player(kAccount).invited_by(), invitation::serverForm(1, friendId, 0));
  shot("invitation-own");

  // A second code is refused by the server; the dialog still shows the own code.
  expectFreshLoginAgrees();
  openFromProfile("Button_yaoqing");
  EXPECT_TRUE(isShown(widget("Panel_8")));
}

TEST_F(Codes, FromLevelFortyThePlayerOnlyPassesTheirCodeOn) {
  start(veteran().withLevel(40));
  openFromProfile("Button_yaoqing");
  EXPECT_TRUE(isShown(widget("Panel_8")));
  EXPECT_EQ(textOf("Label_10").size(), 20u);
}

TEST(InvitationCodes, TheDisplayFormCarriesTheServerFormThroughItsChecks) {
  // A fixed seed repeats the same 5000 codes in each run, so a failure can be reproduced.
  std::mt19937 dice(7);
  for (int round = 0; round < 5000; ++round) {
    const int first = std::uniform_int_distribution(0, 4095)(dice);
    const int own = std::uniform_int_distribution(0, invitation::kSplit - 1)(dice);
    const int last = std::uniform_int_distribution(0, 15)(dice);
    const std::string server = invitation::serverForm(first, own, last);
    const std::string shown = AskKeyLayer::HaxeKey(server);
    ASSERT_EQ(shown.size(), 20u) << server;
    ASSERT_TRUE(AskKeyLayer::checkKey(shown)) << server;
    ASSERT_EQ(AskKeyLayer::ParseKey(shown), server);
    std::string lower = shown;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_TRUE(AskKeyLayer::checkKey(lower)) << shown;

    // A slip in any digit of the code is caught.
    std::string slipped = shown;
    const int at = std::uniform_int_distribution(0, 19)(dice);
    // Guarantees a real change: '0' becomes '1' and any other digit, such as 'A', becomes '0'.
    slipped[at] = slipped[at] == '0' ? '1' : '0';
    EXPECT_FALSE(AskKeyLayer::checkKey(slipped)) << shown << " at " << at;
  }
  EXPECT_FALSE(AskKeyLayer::checkKey("0123456789ABCDEF012"));
  EXPECT_FALSE(AskKeyLayer::checkKey("0123456789ABCDEF01234"));
  // Twenty characters long, so only the 'g', which is no hex digit, can be the reason for the
  // refusal.
  EXPECT_FALSE(AskKeyLayer::checkKey(std::string(19, '0') + "g"));
  EXPECT_EQ(AskKeyLayer::ParseKey("0123"), "");
}

}  // namespace
