/*
 * Exercises the profile window and what opens from it: the sound and compatibility switches, gift
 * and bind buttons, logout, avatar picker and rename dialog. Tests tap widgets by name, then
 * compare the labels with the client's profile, and where a change must last they restart or log
 * in afresh. Refusals are provoked either by editing the client's profile or by telling the test
 * server to refuse one command; behave() ends that again.
 */
#include <ranges>

#include "Public/PicturePaths.h"
#include "data/AvatarRules.h"
#include "data/Config.h"
#include "data/GlodalTollgate.h"
#include "engine/core/Settings.h"
#include "engine/ui/Widgets.h"
#include "hub/Doors.h"
#include "login/LoginScene.h"
#include "profile/ChangeIconLayer.h"
#include "profile/ChangeNameLayer.h"
#include "profile/GiftPackageLayer.h"
#include "profile/RoleIconCell.h"
#include "profile/RoleInfoLayer.h"
#include "shell/Sound.h"
#include "tests/harness/game/GameTest.h"
#include "ui/VIPAndDiamondAlert.h"

using namespace engine;
using namespace testing;

namespace {

class Profile : public GameTest {
protected:
  void openProfile() {
    tap("ImageView_touxiang");
    ASSERT_TRUE(isOpen<RoleInfoLayer>());
    forgetSent();
  }

  // Yields null when the widget is of another type, so T must match the layout.
  template <class T>
  T* typed(const char* name) const {
    return dynamic_cast<T*>(widget(name));
  }

  // Needs the picker to be open. The tests rely on the order: cells()[1] is the avatar at
  // offered[1].
  std::vector<RoleIconCell*> cells() { return all<RoleIconCell>(window<ChangeIconLayer>()); }

  // Starts from the open profile and leaves closing the dialog to the game: after a refusal it is
  // still there, and the caller can go on in it.
  void rename(const std::string& name) {
    tap("Button_change_name");
    tap("TextField_Name");
    type(name);
    tap("Button_queding");
  }
};

TEST_F(Profile, ShowsThePlayerOnceHoweverOftenItIsOpened) {
  start(veteran().withLevel(30, 150));
  openProfile();
  // A second way to the same window; together with the tap above it must still leave a single one.
  openFeature(Feature::Profile);
  advance(0.4);
  EXPECT_EQ(all<RoleInfoLayer>().size(), 1u);
  EXPECT_EQ(textOf("Label_name"), profile().szNickName);
  EXPECT_EQ(textOf("AtlasLabel_lv"), "30");
  EXPECT_EQ(textOf("AtlasLabel_player_id"), std::to_string(Config::getInstence()->getAccountId()));
  EXPECT_NE(textOf("AtlasLabel_player_id"), "0") << "an account under a channel's SDK has its number too";
  const int need = Config::getInstence()->getExpByLevel(30);
  EXPECT_EQ(textOf("Label_exp"), "150/" + std::to_string(need));
  shot("profile");

  // Puts the experience 50 beyond the level's need, in the client only. The bar has to stop at 100
  // while the label shows the true figures, for instance "1050/1000" for a need of 1000.
  profile().nLevelExp = need + 50;
  window<RoleInfoLayer>()->updateContent();
  EXPECT_EQ(typed<LoadingBar>("ProgressBar_jingyan")->getPercent(), 100);
  EXPECT_EQ(textOf("Label_exp"), std::to_string(need + 50) + "/" + std::to_string(need));
  tap("Button_18");
  EXPECT_FALSE(isOpen<RoleInfoLayer>());
}

TEST_F(Profile, TheSwitchesAreKeptAcrossARestart) {
  start(veteran());
  openProfile();
  ASSERT_TRUE(typed<CheckBox>("CheckBox_sound")->getSelectedState());
  ASSERT_TRUE(typed<CheckBox>("CheckBox_jianrong")->getSelectedState()) << "compatibility mode is on while the key is absent";
  tap("CheckBox_sound");
  tap("CheckBox_jianrong");
  EXPECT_FALSE(ZV_GetMusicCan());
  EXPECT_FALSE(profile().isUseSpecialMode);
  // The setting is stored inverted: 1 means the mode is off and 0 that it is on. That is how an
  // absent key, read as 0, leaves it on.
  EXPECT_EQ(settings().getInt("isUseSpecialMode"), 1);

  // Starts the game anew, so the values below can only come from the stored settings.
  launch();
  logIn();
  EXPECT_FALSE(profile().isUseSpecialMode);
  EXPECT_FALSE(settings().getBool("music", true));
  openProfile();
  EXPECT_FALSE(typed<CheckBox>("CheckBox_sound")->getSelectedState());
  EXPECT_FALSE(typed<CheckBox>("CheckBox_jianrong")->getSelectedState());
  tap("CheckBox_jianrong");
  EXPECT_TRUE(profile().isUseSpecialMode);
  EXPECT_EQ(settings().getInt("isUseSpecialMode"), 0);
}

TEST_F(Profile, TheChannelDecidesWhatTheGiftAndBindButtonsDo) {
  struct Case {
    int platform;
    bool giftButtonBinds, bindButtonBinds;
  };
  start(veteran());
  // The three channels cover both buttons binding, only the bind button binding, and neither of
  // them.
  for (const Case& c : {Case{110, true, true}, Case{39, false, true}, Case{120, false, false}}) {
    Config::getInstence()->setSDK_platform(c.platform);
    openProfile();
    std::size_t callsBefore = java().calls().size();
    // Captures callsBefore by reference, so raising it further down makes the same lambda count
    // only the calls since the first button.
    const auto binds = [&] {
      return std::ranges::count(java().calls() | std::views::drop(callsBefore), "onBindTouch", &java::Call::method) > 0;
    };
    tap("Button_libao");
    EXPECT_EQ(binds(), c.giftButtonBinds) << c.platform;
    EXPECT_EQ(isOpen<GiftPackageLayer>(), !c.giftButtonBinds) << c.platform;
    if (auto* gift = window<GiftPackageLayer>()) gift->removeFromParent();
    callsBefore = java().calls().size();
    // The button can't be tapped in every case; skipping it leaves the count at zero, which passes
    // only where no binding is expected.
    if (canTap("Button_27")) tap("Button_27");
    EXPECT_EQ(binds(), c.bindButtonBinds) << c.platform;
    window<RoleInfoLayer>()->removeFromParent();
    frame();
  }
}

TEST_F(Profile, LoggingOutLeadsBackToTheTitle) {
  start(veteran());
  openProfile();
  tap("Button_tuichu");
  EXPECT_TRUE(advanceUntil([this] { return isOpen<LoginScene>(); }));
}

TEST_F(Profile, AChosenAvatarAndANewNameStayAfterAFreshLogin) {
  // Exactly the price of a rename, which is why the balance is expected to be 0 afterwards.
  start(veteran().withDiamonds(100));
  openProfile();
  tap("Button_touxiang");
  ASSERT_TRUE(isOpen<ChangeIconLayer>());
  // Works out the offer by the game's own rule, from level and open stages, so the test needs no
  // fixed list of avatars.
  const auto offered =
      avatars::offered(profile().nLevel, [](int stage) { return CGlodalTollgate::GetInstance()->isCanChallenge(stage); });
  ASSERT_EQ(cells().size(), offered.size());
  EXPECT_EQ(std::ranges::count_if(cells(), &RoleIconCell::getSelect), 1);
  shot("profile-avatars");
  RoleIconCell* chosen = cells()[1];
  tap(chosen);
  EXPECT_TRUE(chosen->getSelect());
  // Still one: choosing a cell must also deselect the former one.
  EXPECT_EQ(std::ranges::count_if(cells(), &RoleIconCell::getSelect), 1);
  tap("Button_4");
  advance(0.4);
  EXPECT_FALSE(isOpen<ChangeIconLayer>());
  EXPECT_EQ(profile().nIconID, offered[1]);
  EXPECT_EQ(typed<ImageView>("Image_icon")->getTexturePath(), GetRoleIconPath(offered[1]));

  rename("Cleo7");
  shot("profile-renamed");
  EXPECT_FALSE(isOpen<ChangeNameLayer>());
  EXPECT_EQ(textOf("Label_name"), "Cleo7");
  EXPECT_EQ(profile().nRMBCoin, 0);

  expectFreshLoginAgrees();
  EXPECT_EQ(typed<ImageView>("ImageView_touxiang")->getTexturePath(), GetRoleIconPath(offered[1]));
  openProfile();
  EXPECT_EQ(textOf("Label_name"), "Cleo7");
}

TEST_F(Profile, ARenameIsRefusedForItsFormItsPriceAndATakenName) {
  // One diamond short of the price. The name with a space is tried first and is refused for its
  // form, not for the price.
  start(veteran().withDiamonds(99));
  openProfile();
  rename("no spaces");
  EXPECT_EQ(dialogText(), lang("role_name_err"));
  confirm();
  // Replaces the refused name in the dialog, which is still open.
  typed<TextField>("TextField_Name")->setText("Cleo");
  tap("Button_queding");
  EXPECT_TRUE(isOpen<VIPAndDiamondAlert>());
  EXPECT_THAT(sent(), IsEmpty());
  window<VIPAndDiamondAlert>()->removeFromParent();

  // Raises the client's balance only, enough to pass its own price check, so the request reaches
  // the server and is refused there. The balance must then stay at 500.
  profile().nRMBCoin = 500;
  server().refuse(game_cmd::CChangeName, err_msg::NAME_ERROR);
  tap("Button_queding");
  EXPECT_EQ(dialogText(), lang("change_name_err"));
  confirm();
  EXPECT_TRUE(isOpen<ChangeNameLayer>());
  EXPECT_EQ(profile().nRMBCoin, 500);
  server().behave();
}

TEST_F(Profile, ARefusedAvatarClosesThePickerSilently) {
  start(newcomer());
  openProfile();
  tap("Button_touxiang");
  const int current = profile().nIconID;
  // Unlike a refused name, this refusal shows no dialog: the picker closes and the old icon stays.
  server().refuse(game_cmd::CChangeIcon, err_msg::FAILUE);
  tap(cells()[1]);
  tap("Button_4");
  advance(0.4);
  EXPECT_FALSE(isOpen<ChangeIconLayer>());
  EXPECT_EQ(profile().nIconID, current);
  EXPECT_EQ(dialogText(), "");
  server().behave();
  expectFreshLoginAgrees();
}

}  // namespace
