/*
 * Drives the client along its login: title, server choice, start, role creation, loading and town.
 * The tests act through taps and typed text, then compare the screen, the ids of the messages sent
 * and the state held by the game's singletons. Faults are scripted on the server: ignore() holds a
 * reply back, refuse() answers with a result code, and behave() ends both, so it has to come
 * before a normal login is expected. What was sent piles up until forgetSent(), which is why tests
 * call it just before the step whose messages they check.
 */
#include <ranges>

#include "data/Config.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalSDK.h"
#include "data/LoginRules.h"
#include "data/PetManager.h"
#include "data/TeamManager.h"
#include "engine/core/Settings.h"
#include "engine/ui/Widgets.h"
#include "login/CCSplashScreenLayer.h"
#include "login/LoginScene.h"
#include "net/MsgPool.h"
#include "net/msg/login.pb.h"
#include "net/msg/pet.pb.h"
#include "shell/Channels.h"
#include "shell/SDKCallbacks.h"
#include "tests/client/login/LoginTest.h"

using namespace engine;
using namespace game_cmd;
using namespace testing;

namespace {

class Road : public LoginTest {
protected:
  // Leaves the player at role creation with an empty record of sent messages, so later checks see
  // just what the test itself causes. A failed ASSERT returns from this helper alone, and the test
  // body goes on after it.
  void openRoleCreation() {
    openTitle();
    pressStart();
    ASSERT_TRUE(canTap(kConfirmRole));
    forgetSent();
  }

  // The platform is written between launch() and the wait, so the login scene is reached with that
  // number in force.
  void launchOnChannel(int platform) {
    launch();
    Config::getInstence()->setSDK_platform(platform);
    ASSERT_TRUE(advanceUntil([this] { return isOpen<LoginScene>(); }));
  }

  // The cast is unchecked, so the key has to name a check box that is on screen at the moment of
  // the call.
  bool isTicked(const NodeKey& key) { return static_cast<CheckBox*>(widget(key))->getSelectedState(); }
};

// The parameter is the width and height of the window.
class WholeRoad : public Road, public WithParamInterface<std::pair<int, int>> {};

TEST_P(WholeRoad, ANewPlayerReachesTheTownAndFindsItAgain) {
  const auto [width, height] = GetParam();
  const std::string picture = "road-" + std::to_string(width) + "-";
  // One state for each server, from Server 1 on. Nothing was visited before, so the title offers
  // the server in the best state: 0 stands in fourth place, which gives "Server 4".
  serveServers({3, 2, 1, 0, 1, 1, 2});
  openTitle({width, height});
  EXPECT_EQ(textOf("Label_8"), "Server 4");
  shot(picture + "1-title");

  tap("Button_fuwuqi");
  shot(picture + "2-servers");
  // The rows count from 0, so row 2 is Server 3. The login message carries its id, 300, and not
  // its place in the list.
  tap("Image_xinxi_2");
  pressStart();
  EXPECT_EQ(lastSent<login::CLogin>(CLogin)->server_id(), 300);
  shot(picture + "3-role");

  const std::string name = textOf(kNameField);
  forgetSent();
  // Without an answer to CFinal the loading cannot end, which holds the loading screen still for
  // the checks of the messages and the status text.
  server().ignore(CFinal);
  tap(kConfirmRole);
  // ElementsAre demands this exact order with nothing in between, so a request added to the
  // loading has to be added here too.
  EXPECT_THAT(sent(), ElementsAre(CCreatePlayer, CGetMonthCardDay, CPetPack, CPetChipList, CEquipList, CEquipChipList, CPropList,
                                  CPropChipList, CMailList, CGetSignInfo, CMissionList, CGetChatNum, CGetLoginWorldMessage,
                                  CGetLoginGuildMessage, CUpdateVersion, CTrainerInfo, CPetPropShopTimes, CFinal));
  EXPECT_EQ(textOf("Label_status"), "Loading the food shop…");
  shot(picture + "4-loading");

  // The CFinal that was ignored stays unanswered after behave(), so its reply is pushed by hand,
  // with an empty body, to end the loading.
  server().behave();
  server().push(SFinal, "");
  ASSERT_TRUE(reachesTown());
  advance(1);
  shot(picture + "5-town");
  EXPECT_EQ(profile().szNickName, name);
  // A new role has no creature yet: its opening battle gives the first.
  for (const TeamMember& member : TeamManager::getInstence()->members) EXPECT_FALSE(member.pet);
  // Creating a role is reported to Java as a registration and not as a login. The login report
  // comes when the same account enters again, in the fresh login below.
  EXPECT_THAT(javaCall("onRegister"), HasSubstr(kAccount));
  EXPECT_EQ(javaCall("onLogin"), "");

  expectFreshLoginAgrees();
  EXPECT_EQ(Config::getInstence()->getServerName(), "Server 3");
  EXPECT_THAT(javaCall("onLogin"), HasSubstr(kAccount));
}

// These have the shapes 3:2, 16:9 and 4:3, and the size is part of each picture's name, so the
// three runs do not overwrite one another's pictures.
INSTANTIATE_TEST_SUITE_P(Screens, WholeRoad, Values(std::pair(960, 640), std::pair(1280, 720), std::pair(1024, 768)));

TEST_F(Road, TheNoticeClosesAndTheCompatibilityBoxIsRemembered) {
  openTitle();
  shot("login-title");
  EXPECT_EQ(GlobalSDK::GetInstance()->strCdnPath, server().contentUrl());
  tap("ScrollView_gg");
  EXPECT_FALSE(widget("Image_gonggao"));

  const bool wasTicked = isTicked("CheckBox_jianrong");
  tap("CheckBox_jianrong");
  // The setting holds the reverse of the profile's flag. If the box starts unticked, the tap makes
  // the flag true and stores 0. The default of -1 equals neither value, so a setting that was not
  // written fails the check.
  EXPECT_EQ(profile().isUseSpecialMode, !wasTicked);
  EXPECT_EQ(settings().getInt("isUseSpecialMode", -1), wasTicked);
  openTitle();
  EXPECT_EQ(isTicked("CheckBox_jianrong"), !wasTicked);
}

TEST_F(Road, EachRefusalIsExplainedAndStartWorksAfterwards) {
  createRole(newcomer());
  openTitle();
  // Result 13 is the one that puts the client into the binding state. It comes last, so the three
  // results before it are checked while that state has not been entered yet.
  for (const auto& [result, key] :
       {std::pair(11, "passward_err"), {12, "name_err"}, {15, "account_forbiden"}, {13, "binding_err"}}) {
    server().refuse(CLogin, result);
    pressStart();
    dismiss(key);
    EXPECT_EQ(Config::getInstence()->isBinding(), result == 13);
  }
  // A result without a text of its own brings up no dialog.
  server().refuse(CLogin, 99);
  pressStart();
  EXPECT_EQ(dialogText(), "");

  server().push(SCloseClient, login::SCloseClient());
  dismiss("connect_err");
  EXPECT_FALSE(MsgPool::getInstence()->isConnected());
  // The refusal with 99 is still in force here and would turn the next login away.
  server().behave();
  logIn();
}

TEST_F(Road, StartAsksTheChannelAgainAfterARefusedVerification) {
  // An empty account makes the verification at launch fail, which brings up the dialog awaited
  // below.
  java().setAccount("");
  launch();
  ASSERT_TRUE(advanceUntil([this] { return !dialogText().empty(); }));
  dismiss("SVerify_err");
  java().setAccount(kAccount);
  // This press does no more than repeat the verification: the state becomes verified, but no
  // CLogin goes out yet.
  pressStart();
  EXPECT_EQ(GlobalSDK::GetInstance()->nLoginState, kSdkVerified);
  EXPECT_THAT(sent(), Not(Contains(CLogin)));
}

// Repeats bytes, not characters: sixteen times "é" is 16 characters but 32 bytes in UTF-8. A count
// of zero or less gives an empty string.
std::string repeated(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

TEST_F(Road, EveryRefusedNameShowsWhyAndOnlySoundOnesAreSent) {
  openRoleCreation();
  // This role belongs to an account of its own, so the name is in use while the player under test
  // still has no role.
  createRole(newcomer(), "Taken");
  constexpr int kHint = 52;
  const struct {
    const char* fault;
    std::string name;
    std::string refusal;  ///< A hint picture, or the key of a dialog's text.
  } cases[] = {
      {"empty", "", "MZUI_zi2"},
      {"17 characters", "Abcdefghijklmnopq", "MZUI_zi1"},
      {"a space", "a b", "role_name_err"},
      {"an underscore", "a_b", "role_name_err"},
      {"an emoji", "a🦊", "role_name_err"},
      {"a control character", "a\tb", "role_name_err"},
      {"a byte that is no UTF-8",
       "a\xff"
       "b",
       "role_name_err"},
      {"a sequence cut short", "ab\xe9\xbe", "role_name_err"},
      {"taken", "Taken", "name_err"},
      // The server keeps 31 bytes of a name, which 16 characters can pass.
      {"32 bytes in 16 characters", repeated("é", 16), "name_err"},
      {"33 bytes of ideographs", repeated("龙", 11), "name_err"},
  };
  for (const auto& [fault, name, refusal] : cases) {
    SCOPED_TRACE(fault);
    fillIn(kNameField, name);
    tap(kConfirmRole);
    // A refusal takes one of two forms: a hint picture on the screen, which typing may clear, or a
    // dialog, which has to be dismissed before the next name can be entered.
    if (refusal.starts_with("MZUI")) {
      EXPECT_THAT(static_cast<ImageView*>(widget(kHint))->getTexturePath(), HasSubstr(refusal));
      if (refusal == "MZUI_zi1") shot("login-name-too-long");
      // Once a name is typed, only the hint that it is too long stays.
      fillIn(kNameField, name + "r");
      EXPECT_EQ(widget(kHint) != nullptr, refusal == "MZUI_zi1");
    } else {
      dismiss(refusal);
    }
    // Of these refusals, name_err alone comes from the server, so it alone follows a request. The
    // other names are stopped in the client and nothing may have been sent.
    EXPECT_EQ(sent(), refusal == "name_err" ? std::vector<int>{CCreatePlayer} : std::vector<int>{});
    forgetSent();
  }

  // Meets both limits exactly: 15 times two bytes and one more make 31 bytes, in 16 characters.
  const std::string longest = repeated("é", 15) + "a";
  fillIn(kNameField, longest);
  tap(kConfirmRole);
  EXPECT_TRUE(reachesTown());
  EXPECT_EQ(server().player(kAccount).info().name(), longest);
}

TEST_F(Road, TheDieProposesAnotherNameAndExactlyOneLookIsChosen) {
  openRoleCreation();
  const std::string first = textOf(kNameField);
  skipTime(1);
  tap(34);
  EXPECT_NE(textOf(kNameField), first);
  // Tapping the box that is ticked moves the tick to the other one, so the pair can be neither
  // both on nor both off. From 13, a second tap on 13 chooses 12, a tap on 12 goes back to 13, and
  // another tap on 12 chooses 12. The order matters, as each step starts from the result of the
  // one before.
  for (const auto& [tapped, chosen] : {std::pair(13, 13), {13, 12}, {12, 13}, {12, 12}}) {
    tap(tapped);
    EXPECT_EQ(isTicked(12), chosen == 12);
    EXPECT_EQ(isTicked(13), chosen == 13);
  }
}

TEST_F(Road, RepliesDuringRoleCreationDoNotMissTheServerPanel) {
  openRoleCreation();
  // The first refusal leaves role creation open, so the button can be tapped again. The second,
  // 13, leads back to the title, where the start button is within reach.
  server().refuse(CCreatePlayer, err_msg::CREATE_PLAYER);
  tap(kConfirmRole);
  server().refuse(CCreatePlayer, 13);
  tap(kConfirmRole);
  dismiss("binding_err");
  EXPECT_TRUE(canTap("Button_kaishi"));

  tap("ScrollView_gg");
  shot("login-account");
  // Both fields of the account panel are still empty here, so the button ends in the dialog about
  // missing input.
  tap(21);
  dismiss("acc_or_pwd_cannot_null");
}

TEST_F(Road, BindingNeedsBothFieldsAndNeverLogsThePassword) {
  constexpr int kBind = 28;
  createRole(newcomer());
  openTitle();
  tap("ScrollView_gg");
  // Holding CFinal back stops the login after the account is accepted but before the town opens.
  // The request still waiting is then abandoned, and the binding panel is opened by code on the
  // scene that is left.
  server().ignore(CFinal);
  pressStart();
  server().behave();
  MsgPool::getInstence()->abandonRequests();
  window<LoginScene>()->setPanelMode(LoginScene::kBindingMode);

  // The account is filled in but the password is not, and one empty field is enough for the
  // refusal.
  fillIn(25, "robin");
  tap(kBind);
  dismiss("acc_or_pwd_cannot_null");
  fillIn(27, "swordfish");
  shot("login-binding");
  server().refuse(CBindAccount, 1);
  tap(kBind);
  dismiss("binding_failed");
  EXPECT_FALSE(Config::getInstence()->isBinding());

  server().behave();
  tap(kBind);
  EXPECT_TRUE(reachesTown());
  EXPECT_TRUE(Config::getInstence()->isBinding());
  // Checked at the end, so that the log covers the refused attempt as well as the one that
  // succeeds.
  EXPECT_THAT(logText(), Not(HasSubstr("swordfish")));
}

TEST_F(Road, ADamagedPetListIsUsedAsFarAsItGoesAndReplacesTheEarlierOne) {
  createRole(newcomer());
  openTitle();
  server().ignore(CFinal);
  pressStart();

  pro_pet::SPetPack pack;
  // Both pets are copies of the same one and claim grid 3. The later entry wins the place, so
  // member 3 ends up with pet 72, while pet 71 stays in the pack.
  for (const int id : {71, 72}) {
    pro_pet::PetInfo& pet = *pack.add_pets() = server().player(kAccount).pets(0);
    pet.set_pet_id(id);
    pet.set_grid(3);
  }
  // The byte 0xff announces a further byte that does not follow, so parsing fails at the very end,
  // after both pets have been read.
  server().push(SPetPack, pack.SerializePartialAsString() + "\xff");
  frame();
  EXPECT_THAT(PetManager::getInstence()->my_pets, ElementsAre(Key(71), Key(72)));
  EXPECT_EQ(TeamManager::getInstence()->members[3].pet->pet_id, 72);
  EXPECT_FALSE(TeamManager::getInstence()->members[0].pet);
}

TEST_F(Road, BagsTooBigForOneFrameArriveWhole) {
  start(hoarder());
  const sandbox::Player player = server().player(kAccount);
  std::vector<int> pets, equips;
  for (const auto& pet : player.pets()) pets.push_back(pet.pet_id());
  for (const auto& equip : player.equips()) equips.push_back(equip.equip_id());
  // The sizes are asserted first, because a small bag would pass the comparisons below without
  // needing more than one frame.
  ASSERT_EQ(pets.size(), 2000);
  ASSERT_EQ(equips.size(), 2000);

  const PetManager& petStore = *PetManager::getInstence();
  // ElementsAreArray compares in order, so the server's list has to be in the order in which the
  // store is iterated.
  EXPECT_THAT(petStore.my_pets, ElementsAreArray(pets | std::views::transform([](int id) { return Key(id); })));
  EXPECT_EQ(petStore.pack_used_size, 2000);
  const CGlobalEquipInfo& equipStore = *CGlobalEquipInfo::GetInstance();
  EXPECT_THAT(equipStore.tagEquip, ElementsAreArray(equips | std::views::transform([](int id) { return Key(id); })));
  EXPECT_EQ(equipStore.nEquipCurrt, 2000);
  for (const TeamMember& member : TeamManager::getInstence()->members) EXPECT_TRUE(member.pet);
  expectFreshLoginAgrees();
}

TEST_F(Road, AShortAbsenceReconnectsAndALongOneLeadsBackToTheTitle) {
  start(veteran());
  // After 60 seconds away the connection is restored without the login scene. After 900 it is gone
  // and the title is open, which is where logIn() below starts from.
  for (const int seconds : {60, 900}) {
    goToBackground();
    skipTime(seconds);
    returnToForeground();
    EXPECT_EQ(isOpen<LoginScene>(), seconds == 900);
    EXPECT_EQ(MsgPool::getInstence()->isConnected(), seconds == 60);
  }
  logIn();
  expectFreshLoginAgrees();
}

TEST_F(Road, WithoutAnSdkTheDeviceGetsANumberPlaysUnderItAndComesBackFromTheBackground) {
  setChannel(kChannelWithoutSdk);
  openTitle();
  pressStart();
  ASSERT_TRUE(canTap(kConfirmRole)) << dialogText();
  const auto first = lastSent<login::CLogin>(CLogin);
  // The first login names no account at all; the number arrives in answer to it and is kept by
  // Config.
  EXPECT_FALSE(first->has_account_id());
  EXPECT_FALSE(first->has_user_id());
  EXPECT_FALSE(first->has_pass_code());
  const int number = Config::getInstence()->getAccountId();
  EXPECT_NE(number, 0);

  tap(kConfirmRole);
  ASSERT_TRUE(reachesTown()) << dialogText();
  // The second trip shows that a reconnect keeps the number for the next one. Forgetting the
  // messages first makes sure that the CReconnect found below belongs to this trip.
  for (int trip = 0; trip < 2; ++trip) {
    forgetSent();
    goToBackground();
    skipTime(60);
    returnToForeground();
    EXPECT_FALSE(isOpen<LoginScene>()) << trip;
    EXPECT_TRUE(MsgPool::getInstence()->isConnected()) << trip;
    const auto reconnect = lastSent<login::CReconnect>(CReconnect);
    ASSERT_TRUE(reconnect);
    EXPECT_EQ(reconnect->account_id(), number);
    EXPECT_FALSE(reconnect->has_user_id());
  }
  const std::string name = profile().szNickName;
  expectFreshLoginAgrees();
  EXPECT_EQ(profile().szNickName, name);
  EXPECT_EQ(Config::getInstence()->getAccountId(), number);
}

TEST_F(Road, AStartLongAfterTheVerificationVerifiesAgain) {
  createRole(newcomer());
  openTitle();
  // One second past the limit. A single press still has to reach the town, so the new verification
  // runs as part of the start.
  skipTime(kLoginPassSeconds + 1);
  pressStart();
  ASSERT_TRUE(reachesTown()) << dialogText();
  EXPECT_THAT(sent(), Contains(CVerifyCmd));
}

TEST_F(Road, AStartAfterARefusedLoginVerifiesAgain) {
  createRole(newcomer().with([](sandbox::Player& player) { player.set_is_banned(true); }));
  openTitle();
  pressStart();
  dismiss("account_forbiden");
  // Replaces the banned role of the same account, so the second press meets a server that would
  // let the player in.
  createRole(newcomer());
  pressStart();
  ASSERT_TRUE(reachesTown()) << dialogText();
  expectFreshLoginAgrees();
}

TEST_F(Road, AnotherAccountInheritsNothing) {
  createRole(newcomer(), "Wren");
  // The veteran plays first, so that there are a level, pets and props which could be left behind.
  start(veteran());
  java().setAccount("Wren");
  SDKCenter_ReLogin();
  ASSERT_TRUE(advanceUntil([this] { return isOpen<LoginScene>(); }));
  // Checked at the title, before the next login, whose own data would overwrite any remains.
  EXPECT_EQ(profile().nLevel, 0);
  EXPECT_THAT(PetManager::getInstence()->my_pets, IsEmpty());
  EXPECT_THAT(CGlobalPropInfo::GetInstance()->tagProp, IsEmpty());

  logIn();
  EXPECT_STREQ(profile().szNickName, "Wren");
  expectFreshLoginAgrees();
}

TEST_F(Road, AChannelWhoseSdkStartsByItselfLeavesTheTitlePictureForTheLogin) {
  setChannel(kChannelPayButton);
  start(veteran());
  EXPECT_NE(javaCall("SdkInit"), "");
  expectFreshLoginAgrees();
}

TEST_F(Road, MostChannelsShowPicturesAndTheVideoBeforeTheirLogin) {
  bool hasPlayed = false;
  // Each pair is a platform and the seconds its splash lasts. For 8, the picture is taken at 6.5
  // seconds and the splash must still be open at 7.5, half a second before its end.
  for (const auto& [platform, seconds] : {std::pair(8, 8), {18, 4}, {38, 8}, {5, 4}}) {
    launchOnChannel(platform);
    advance(seconds - 1.5);
    shot("login-splash-" + std::to_string(platform));
    // The button lies under the splash, so a tap at its place must not open the server panel.
    tapAt(centerOf(widget("Button_fuwuqi")));
    EXPECT_FALSE(widget("Panel_fuwuqliebiao"));
    advance(1);
    EXPECT_TRUE(isOpen<CCSplashScreenLayer>());
    EXPECT_EQ(GlobalSDK::GetInstance()->nLoginState, kSdkLoggedOut);

    ASSERT_TRUE(advanceUntil([this] { return !isOpen<CCSplashScreenLayer>(); }, 0.5));
    EXPECT_FALSE(settings().getBool("BackgroundMusicplaying"));
    // std::exchange gives the old value, so the first round expects "false" and the later ones
    // "true": that the video has played is remembered across launches and channels.
    EXPECT_THAT(javaCall("setFinishLimitState"), HasSubstr(std::exchange(hasPlayed, true) ? "true" : "false"));
    advance(kSettleSeconds);
    EXPECT_TRUE(settings().getBool("BackgroundMusicplaying"));
    EXPECT_FALSE(isOpen<LayerColor>());
    EXPECT_EQ(GlobalSDK::GetInstance()->nLoginState, kSdkVerified);
  }
}

}  // namespace
