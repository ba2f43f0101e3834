// The kit's windows, each reached as a player meets it. The kit itself knows no registry.

#include "shell/ScreenRegistry.h"
#include "stages/StageChecks.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/CCUpgradeLayer.h"
#include "ui/CCUseTLLayer.h"
#include "ui/DiaoLuoLayer.h"
#include "ui/HelpBook.h"
#include "ui/PetBagFullAlert.h"
#include "ui/PopScrollWindow.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"
#include "ui/VIPAndDiamondAlert.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"
#include "ui/tips/GroupTip.h"
#include "ui/tips/QorTip.h"
#include "ui/tips/TxtTip.h"

namespace {

constexpr int kShortStage = 10001;
constexpr int kLongStage = 10048;
/// The level-up pop-up's burst of light, before its numbers show.
constexpr double kLevelUpRevealSeconds = 1.5;
/// The team screen's first combination label, which the veteran's team fills.
constexpr int kFirstCombination = 386;

/// The voyage menu's card of the catching contest, once the contest has come.
void openContest(ScreenHand& hand) {
  hand.tapBuilding("Panel_hhyl");
  hand.tap("Button_50", hand.widget("Image_zhuochong"));
  (void)hand.advanceUntil([&hand] { return hand.widget("Button_jinruzhandou") != nullptr; });
  hand.settle();
}

/// Taps the widget, and waits for the window that it opens.
template <class T>
std::function<void(ScreenHand&)> then(std::function<void(ScreenHand&)> before, const char* widget) {
  return [before = std::move(before), widget](ScreenHand& hand) {
    before(hand);
    hand.tap(widget);
    (void)hand.advanceUntil(isShowing<T>, 2);
  };
}

}  // namespace

void addKitScreens(ScreenRegistry& registry) {
  const auto add = [&](const char* name, int tag, std::function<void(ScreenHand&)> open) {
    registry.add({.name = name, .tag = tag, .open = std::move(open)});
  };
  // The top bar's energy button offers energy for diamonds.
  add("UIDialogLayer", TAG_MESSAGE_DIALOG, [](ScreenHand& hand) { hand.tap("Button_EnergyAdd"); });
  // The tutorial's finger, which points a player who has just reached practice's level at the champion road.
  add("CCNewbieGuideLayer", TAG_NEWBIE_GUIDE, [](ScreenHand& hand) { hand.tapBuilding("Panel_bqt"); });
  // A stage without the energy to enter it, for a player who keeps a potion.
  add("CCUseTLLayer", TAG_NEWBIE_GUIDE, [](ScreenHand& hand) {
    tapToStage(hand, kLongStage);
    hand.tap("Button_jingruzhandou");
  });
  // A sweep whose experience reaches the next level.
  add("CCUpgradeLayer", TAG_LEVEL_UP, [](ScreenHand& hand) {
    tapToStage(hand, kShortStage);
    hand.tap("Button_shaodang");
    (void)hand.advanceUntil(isShowing<CCUpgradeLayer>, 10);
    (void)hand.advanceUntil([] { return false; }, kLevelUpRevealSeconds);
  });
  // The forge's level-up tab names the material that a piece needs, and its picture tells where it drops.
  add("DiaoLuoLayer", TAG_DROP_SOURCE, [](ScreenHand& hand) {
    hand.tapBuilding("Panel_zbqh");
    hand.tap("CheckBox_shengji");
    hand.frame();
    hand.tap("Image_kuang2_1");
  });
  add("HelpBook", TAG_HELP_BOOK, then<HelpBook>(openContest, "Button_help"));
  // A draw with a full pet bag.
  add("PetBagFullAlert", TAG_PET_BAG_FULL, [](ScreenHand& hand) {
    hand.tapBuilding("Panel_ndj");
    hand.settle();
    hand.tap("Button_goldone");
  });
  // A purchase of catching tries, agreed to without the diamonds for it.
  add("VIPAndDiamondAlert", TAG_VIP_DIAMOND_ALERT,
      then<VIPAndDiamondAlert>(then<UIDialogLayer>(openContest, "Button_buy"), "Button_sure"));
  // The stage map's first star box, which the veteran has earned and not yet opened.
  add("RewardAlert", TAG_REWARD_POPUP, [](ScreenHand& hand) {
    hand.tapBuilding("Panel_mx");
    hand.tap("Image_bg_0");
    hand.tap("Button_lingqu");
    (void)hand.advanceUntil(isShowing<RewardAlert>, 2);
  });
  // Tips show while a finger stays on what they describe: a stage's drop, the devour tab's strive, a team's combination.
  add("QorTip", TAG_ITEM_TIP, [](ScreenHand& hand) {
    tapToStage(hand, kLongStage);
    hand.hold("ImageView_wuping1");
  });
  add("TxtTip", TAG_TEXT_TIP, [](ScreenHand& hand) {
    hand.tapBuilding("Panel_cwqh");
    hand.hold("Panel_nulizhi");
  });
  add("GroupTip", TAG_GROUP_TIP, [](ScreenHand& hand) {
    constexpr double kMenuRiseSeconds = 1;
    hand.tap("Button_FastOpen");
    (void)hand.advanceUntil([] { return false; }, kMenuRiseSeconds);
    hand.tap("Button_team");
    hand.hold(kFirstCombination);
  });
  registry.add({.name = "PopScrollWindow",
                .noTapsBecause = "no screen of the game opens the scrolling pop-up",
                .open = byHelper([] { addWindow(PopScrollWindow::create(), 0)->show(); })});
}
