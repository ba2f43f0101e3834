// The kit's windows, opened over the town with plausible data. The kit itself knows no registry.

#include "data/GlobalUserInfo.h"
#include "data/RewardItem.h"
#include "shell/ScreenRegistry.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/CCPromptLayer.h"
#include "ui/CCUpgradeLayer.h"
#include "ui/CCUseTLLayer.h"
#include "ui/DiaoLuoLayer.h"
#include "ui/HelpBook.h"
#include "ui/PetBagFullAlert.h"
#include "ui/PopScrollWindow.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"
#include "ui/VIPAndDiamondAlert.h"
#include "ui/WindowTags.h"
#include "ui/tips/GroupTip.h"
#include "ui/tips/QorTip.h"
#include "ui/tips/TxtTip.h"

namespace {

constexpr int kFox = 6004;
constexpr int kMoonseed = 30020;
constexpr int kFoxTurtleAndBird = 7;
constexpr engine::Vec2 kTipPoint{300, 200};

}  // namespace

void addKitScreens(ScreenRegistry& registry) {
  const auto add = [&](const char* name, int tag, std::function<void()> show) {
    registry.add({.name = name, .tag = tag, .open = byHelper(std::move(show))});
  };
  add("UIDialogLayer", TAG_MESSAGE_DIALOG,
      [] { UIDialogLayer::initDialog(runningScene(), {}, "", "Spend 50 diamonds on 100 energy?", MB_TWO_BUTTONS); });
  add("CCPromptLayer", TAG_NEWBIE_GUIDE, [] { CCPromptLayer::show("Beyond the garden gate the meadow begins."); });
  add("CCNewbieGuideLayer", TAG_NEWBIE_GUIDE,
      [] { CCNewbieGuideLayer::show(visibleSize().width / 2, visibleSize().height / 2); });
  add("CCUseTLLayer", TAG_NEWBIE_GUIDE, CCUseTLLayer::show);
  add("CCUpgradeLayer", TAG_LEVEL_UP, [] { CCUpgradeLayer::show(9, 10); });
  add("DiaoLuoLayer", TAG_DROP_SOURCE, [] { DiaoLuoLayer::show(reward_type_prop, kMoonseed, 2); });
  add("HelpBook", TAG_HELP_BOOK, [] { HelpBook::createAndAddToCurrentScene(HELP_TOWER); });
  add("PetBagFullAlert", TAG_PET_BAG_FULL, PetBagFullAlert::show);
  add("VIPAndDiamondAlert", TAG_VIP_DIAMOND_ALERT, [] { VIPAndDiamondAlert::show(false); });
  add("RewardAlert", TAG_REWARD_POPUP, [] {
    RewardAlert::initWithData(
        {{reward_type_prop, MONEY_GOLD, 2500}, {reward_type_pet, kFox, 1}, {reward_type_prop, kMoonseed, 3}});
  });
  add("QorTip", TAG_ITEM_TIP, [] { QorTip::show(reward_type_prop, kMoonseed, 1, kTipPoint); });
  add("TxtTip", TAG_TEXT_TIP, [] { TxtTip::show("Energy returns with time, and is spent on entering stages.", kTipPoint); });
  add("GroupTip", TAG_GROUP_TIP, [] { GroupTip::show(kFoxTurtleAndBird, kTipPoint); });
  // No screen opens it at present.
  registry.add({.name = "PopScrollWindow", .open = byHelper([] { addWindow(PopScrollWindow::create(), 0)->show(); })});
}
