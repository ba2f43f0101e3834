/*
 * Tests the reward window, the paper scroll and the window that lists where an item drops. Rewards
 * come in either as a plain list or as the array of a server reply, and both end as rows whose
 * texts and heights are read back. The drop tests go through the stages listed, the hints shown
 * when there are none, and what a tap on a row closes. Windows opened one after another in a test
 * are closed in between, because widgets are looked up by name.
 */
#include "data/GlodalTollgate.h"
#include "engine/scene/ClippingNode.h"
#include "engine/ui/ScrollView.h"
#include "net/msg/common.pb.h"
#include "tests/client/ui/KitTest.h"
#include "tests/harness/SampleItems.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/DiaoLuoLayer.h"
#include "ui/PopScrollWindow.h"
#include "ui/QorEventCenter.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"
#include "ui/cells/RewardGiftCell.h"
#include "ui/tips/QorTip.h"

using namespace engine;
using namespace testing;

namespace {

constexpr RewardItem kGold{reward_type_prop, MONEY_GOLD, 2500};

class Rewards : public KitTest {
protected:
  RewardAlert* open(const std::vector<RewardItem>& rewards) {
    RewardAlert* alert = RewardAlert::initWithData(rewards);
    advance(kSettleSeconds);
    return alert;
  }
};

TEST_F(Rewards, TheyAreListedFromTheTopWithNamesAndCounts) {
  RewardAlert* alert =
      open({{reward_type_pet, 6004, 3}, kGold, {reward_type_equipchip, 25551, 4}, {reward_type_equip, 20321, 7}});
  std::vector<float> heights;
  for (RewardGiftCell* cell : all<RewardGiftCell>()) heights.push_back(cell->getPositionY());
  // Four rows, each 106 below the one before, with the last at 55: the first reward stands at the
  // top.
  EXPECT_THAT(heights, ElementsAre(373, 267, 161, 55));
  // Each row gives the count and then the name. A pet and a piece of equipment count as 1,
  // although their records say 3 and 7.
  EXPECT_THAT(texts(widget("ScrollView_27")),
              ElementsAre("1", "Tindertail", "1", "2500", "Gold", "4", EndsWith("Trident Chip"), "1", "Ember Axe"));
  shot("rewards");

  // The tip is up only while the finger stays down, so its text is read between press and release.
  press(centerOf(all<RewardCell>(alert).front()));
  EXPECT_EQ(textOf("Label_name"), "Tindertail");
  release();
  EXPECT_FALSE(isOpen<QorTip>());

  // The button for one more cannot be tapped unless setTypeOneMore was called, which the later
  // test does.
  EXPECT_FALSE(canTap("Button_onemore"));
  tap("Button_close");
  EXPECT_FALSE(isOpen<RewardAlert>());
  EXPECT_FALSE(isOpen<CCNewbieGuideLayer>());
}

TEST_F(Rewards, AReplyOpensItsOwnPopupOverAnother) {
  // An empty list is allowed and opens a window without rows. That makes it easy to tell from the
  // one that the reply puts over it.
  open({});
  google::protobuf::RepeatedPtrField<pro_common::RewardInfo> infos;
  // The last reward has an unknown type and a negative number. It still gets a row, with the
  // number raised to 0 and no name.
  for (const RewardItem& reward : {RewardItem{reward_type_petchip, 8007, 6}, {reward_type_propchip, 1, 2}, {9, 1, -4}}) {
    pro_common::RewardInfo* info = infos.Add();
    info->set_reward_type(reward.reward_type);
    info->set_item_id(reward.config_id);
    info->set_number(reward.num);
  }
  RewardAlert::initWithRewardArray(infos);
  advance(kSettleSeconds);
  EXPECT_THAT(texts(widget("ScrollView_27")), ElementsAre("6", "Pebbleback", "2", "Treasure Map", "0"));

  tap("Button_close");
  // Closing takes away the upper window alone. No row is left, so the one that remains is the
  // empty one.
  EXPECT_THAT(all<RewardAlert>(), SizeIs(1));
  EXPECT_THAT(all<RewardGiftCell>(), IsEmpty());
}

TEST_F(Rewards, OnlyOneMoreAsksForAnother) {
  struct Listener : Node {
    void hear() { ++heard; }
    int heard = 0;
  };
  // The event centre is handed a bare pointer, so this reference keeps the listener alive until
  // the test ends.
  const RefPtr<Listener> listener = create<Listener>();
  QorEventCenter::getInstence()->registerQorEvent(EVENT_REWARD_ONE_MORE, listener.get(), &Listener::hear);

  // The count is not reset between the passes, so the order matters: the first button raises it to
  // 1, and closing must then leave it there.
  for (const char* button : {"Button_onemore", "Button_close"}) {
    open({kGold, {reward_type_petchip, 8007, 6}})->setTypeOneMore();
    shot("rewards-one-more");
    tap(button, widget("Panel_2"));
    EXPECT_EQ(listener->heard, 1);
    EXPECT_FALSE(isOpen<RewardAlert>());
  }
}

TEST_F(Rewards, ClosingMovesTheTutorialOn) {
  // At this step of the tutorial, closing the window moves the step from 307 to 308 and opens the
  // guide. In the first test the same button opens no guide.
  profile().Enum_NewbieGuideIndex = 307;
  open({kGold});
  tap("Button_close");
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, 308);
  EXPECT_TRUE(isOpen<CCNewbieGuideLayer>());
}

TEST_F(Rewards, TheScrollUnrollsToItsPapersWidth) {
  PopScrollWindow* scroll = PopScrollWindow::create();
  scene()->addChild(scroll);
  scroll->show();
  const ClippingNode* clip = window<ClippingNode>();
  // The scroll starts as a strip 20 wide, and after 0.6 seconds the clip has opened to 180.
  EXPECT_FLOAT_EQ(clip->clipRect()->size.width, 20);
  advance(0.6);
  EXPECT_FLOAT_EQ(clip->clipRect()->size.width, 180);
  shot("paper-scroll");
}

class DropSources : public KitTest {
protected:
  static std::string nameOf(int stage) { return CGlodalTollgate::GetInstance()->GetTollgateName(stage); }
  std::vector<std::string> listed() const {
    std::vector<std::string> names;
    for (const char* row : {"Image_diban1", "Image_diban2", "Image_diban3"}) {
      // A row without a stage is absent from the window, so the list holds just the rows that are
      // there, from the top down.
      if (widget(row)) names.push_back(textOf("Label_zhangjiemingzi", widget(row)));
    }
    return names;
  }
};

TEST_F(DropSources, OnlyTheFirstThreeKeyStagesAreListed) {
  DiaoLuoLayer::show(reward_type_prop, kMoonseed, 2);
  EXPECT_THAT(listed(), ElementsAre(nameOf(10010), nameOf(10013), nameOf(10016)));
  for (const char* absent : {"Image_tishi", "Image_tishi2", "Image_tishi3", "Label_cishu"})
    EXPECT_FALSE(widget(absent)) << absent;
  tap("Button_close");

  DiaoLuoLayer::show(reward_type_prop, kApple, 2);
  EXPECT_THAT(listed(), ElementsAre(nameOf(10001), nameOf(10010))) << "10006 drops it too, but is no key stage";
  tap("Button_close");

  CGlodalTollgate::GetInstance()->SetTollgate(20002, 2, 3);
  // Here the caller names the stages itself, and exactly these two are listed.
  DiaoLuoLayer::show(reward_type_prop, kGrowthCrystal, 12, 10003, 20002);
  EXPECT_THAT(listed(), ElementsAre(nameOf(10003), nameOf(20002)));
  EXPECT_EQ(textOf("Label_cishu"), "1/3");
  EXPECT_TRUE(widget("Image_tishi"));
  shot("drop-sources");
}

TEST_F(DropSources, WhatNoStageDropsGetsTheHintOfItsKind) {
  constexpr int kEvolvedFox = 6005;
  // The number needed moves with the number given: 4 is measured against 7 and 200 against 31. The
  // first number is written as it is, even when it is the larger.
  for (const auto& [strive, progress] : {std::pair{4, "4/7"}, {200, "200/31"}}) {
    DiaoLuoLayer::show(reward_type_pet, kEvolvedFox, strive);
    EXPECT_EQ(textOf("Label_name"), "Tindertail");
    EXPECT_EQ(textOf("Label_num"), progress);
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_TRUE(widget("Image_tishi3") && !widget("Image_tishi2"));
    shot("drop-sources-none");
    tap("Button_close");
  }
  // None of the eight types knows this id, and the window must still open and close. The second
  // hint belongs to props alone.
  for (int type = 0; type <= 7; ++type) {
    DiaoLuoLayer::show(type, 987654, 1);
    EXPECT_EQ(widget("Image_tishi2") != nullptr, type == reward_type_prop);
    tap("Button_close");
  }
}

TEST_F(DropSources, OnlyAStageThatIsPassedClosesTheWindowsBeneath) {
  constexpr int kInventoryTag = 49;
  addWindow(Node::create(), kInventoryTag);
  // With progress at 10001 the first stage listed can be entered and the second cannot.
  profile().nGuanKaId = 10001;
  DiaoLuoLayer::show(reward_type_petchip, 8016, 3);

  // The refusal is tried first, because the tap that succeeds closes the window. After it the
  // message is confirmed, and the window beneath must still be there.
  tap("Image_diban2");
  EXPECT_EQ(textOf("Label_tishi"), lang("tollgate_not_pass"));
  tap("Button_sure_0");
  EXPECT_TRUE(findWindow<Node>(kInventoryTag));

  // Now the stage is open to the player, so the list and the tagged window beneath it both go.
  tap("Image_diban1");
  EXPECT_FALSE(isOpen<DiaoLuoLayer>());
  EXPECT_FALSE(findWindow<Node>(kInventoryTag));
}

}  // namespace
