/*
 * Exercises cultivation, where a try costs tonics plus gold or diamonds and brings a roll of four
 * changes that the player may keep. A try sends one request and its reply leaves a roll pending on
 * the tab; keeping it sends a second request, and only that reply changes the pet. Some tests let
 * the server roll and retry until something can be kept, others push a roll of their own to fix
 * its signs. The guide of the first visit is held off by a saved setting unless a test wants it.
 */
#include "data/GlobalPropInfo.h"
#include "data/PetGrowthRules.h"
#include "data/TutorialSteps.h"
#include "engine/core/Settings.h"
#include "engine/ui/Label.h"
#include "net/msg/pet.pb.h"
#include "pets/PetStrengPeiyang.h"
#include "tests/client/pets/PetCareTest.h"
#include "ui/CCNewbieGuideLayer.h"

using namespace testing;
using growth::kGrowthTonic;

namespace {

class Cultivating : public PetCare {
protected:
  /// After the first visit, unless it is one: the first visit's gift starts the guide, which takes every touch but one.
  PetStrengPeiyang* open(bool isFirstVisit = false) {
    // The key contains the user's id, so this works only after start has loaded the profile.
    if (!isFirstVisit) engine::settings().setInt(firstVisitKey(), 1);
    return openTab<PetStrengPeiyang>("Image_peiyang");
  }
  static std::string firstVisitKey() { return "Peiyang_Fisrt_" + std::to_string(profile().nUserId); }

  /// Chooses a count in the drop-down, which tries at once.
  void tryFromDropDown(const char* button) {
    tap("CheckBox_77");
    tap(button);
  }
  void payInDiamonds() { tap("CheckBox_37_0"); }

  /// A try whose roll the test makes: the server takes the request and says nothing, and the test answers.
  void tryAndRoll(int hp, int attack, int defence, int speed) {
    // The request must really go out, because a roll nobody asked for might be dropped. Normal
    // service is restored before the answer is pushed, so later requests are not swallowed.
    server().ignore(game_cmd::CPetBringUp);
    tap("Button_peiyang1");
    server().behave();
    pro_pet::SPetBringUp roll;
    roll.set_ret(err_msg::SUCCESS);
    pro_pet::BringUpInfo& info = *roll.mutable_bringup_info();
    info.set_pet_id(pet().pet_id);
    info.set_bringup_hp(hp);
    info.set_bringup_atk(attack);
    info.set_bringup_def(defence);
    info.set_bringup_speed(speed);
    server().push(game_cmd::SPetBringUp, roll);
    frame(2);
  }

  // Names come back in the fixed order of this list, and the tests compare against that order.
  std::vector<std::string> offeredButtons() {
    std::vector<std::string> offered;
    for (const char* name :
         {"Button_peiyang1", "Button_peiyang5", "Button_peiyang10", "CheckBox_77", "Button_sure1", "Button_sure2"}) {
      if (isOffered(name)) offered.push_back(name);
    }
    return offered;
  }
};

TEST_F(Cultivating, TriesAreCheckedInTheOrderItemsGoldDiamonds) {
  // Each amount is one short of a price. A try paid in gold takes 5 tonics and 1,000 gold; one
  // paid in diamonds takes 3 tonics and 5 diamonds.
  start(veteran().withItem(kGrowthTonic, 49).withGold(24'999).withDiamonds(49));
  open();
  shot("pet-cultivate");

  tap("CheckBox_77");
  shot("pet-cultivate-counts");
  // Ten tries would also cost more gold than the player has, yet the tonics are named, so items
  // are tested before gold.
  tap("Button_10");  // 50 tonics
  EXPECT_EQ(dialogText(), lang("Prop_insufficient"));
  confirm();
  tryFromDropDown("Button_5");  // 25 tonics, and 25,000 gold
  EXPECT_EQ(dialogText(), lang("not_enough_gold"));
  confirm();
  // The chosen count stays on the button even though the try was refused.
  EXPECT_TRUE(isOffered("Button_peiyang5"));
  EXPECT_FALSE(isOffered("Button_peiyang1"));

  payInDiamonds();
  tryFromDropDown("Button_10");  // 30 tonics, and 50 diamonds
  EXPECT_EQ(dialogText(), lang("no_RMBCoin"));
  confirm();
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CPetBringUp)));

  // Five tries in diamonds take 15 tonics and 25 diamonds, which the player can pay, so this is
  // the first request to go out. It leaves 34 tonics and 24 diamonds.
  tryFromDropDown("Button_5");
  const auto request = lastSent<pro_pet::CPetBringUp>(game_cmd::CPetBringUp);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->times(), 5);
  EXPECT_EQ(request->consume_type(), growth::kPaidInDiamonds);
  EXPECT_EQ(request->pet_id(), pet().pet_id);
  EXPECT_EQ(CGlobalPropInfo::GetInstance()->propNum(kGrowthTonic), 49 - 15);
  EXPECT_EQ(profile().nRMBCoin, 49 - 25);
  // Despite its name, this label shows the diamonds left.
  EXPECT_EQ(textOf("AtlasLabel_hp"), "24");
  expectFreshLoginAgrees();
}

TEST_F(Cultivating, ThePricesOfATryStandClearOfTheButtons) {
  start(veteran());
  open();
  const auto box = [](const engine::Node* node) { return node->toWorld().apply(node->localBounds()); };
  engine::Widget* body = widget("ImageView_bg");
  std::vector<engine::Rect> buttons;
  // Buttons not offered yet are measured too, since they appear on the same screen after a choice
  // of count or a roll.
  for (const char* name : {"Button_peiyang1", "Button_peiyang5", "Button_peiyang10", "Button_sure1", "Button_sure2"}) {
    buttons.push_back(box(body->find(name)));
  }
  // A text whose box ends at a button's edge reads as running into it.
  constexpr float kClearance = 8;
  int texts = 0;
  for (const engine::RefPtr<engine::Node>& child : body->getChildren()) {
    const auto* text = dynamic_cast<const engine::Label*>(child.get());
    if (!text) continue;
    ++texts;
    // The text's box grows by 8 on every side: one 40 wide becomes 56 wide and starts 8 further
    // left. Any overlap with a button then means too small a gap.
    engine::Rect around = box(text);
    around.origin -= engine::Vec2{kClearance, kClearance};
    around.size = {around.size.width + 2 * kClearance, around.size.height + 2 * kClearance};
    for (const engine::Rect& button : buttons) EXPECT_TRUE(around.intersection(button).isEmpty()) << text->getStringValue();
  }
  EXPECT_GE(texts, 3) << "the two prices and the tonics held";
}

TEST_F(Cultivating, TheSignsOfARollDecideWhatIsOffered) {
  start(veteran());
  open();
  // The cap depends on the pet's level, so it is asked for rather than written down.
  const int cap = growth::cultivationCaps(pet().level).hp;
  // Those that leave the try buttons come first: a roll of gains only leaves nothing but the confirmation.
  const struct {
    growth::Cultivation roll;
    // A gain with a loss may be kept or rolled again, a roll of zeros leaves nothing to keep, and
    // gains alone can only be kept.
    std::vector<std::string> offered;
  } cases[] = {
      {{12, -4, 0, 0}, {"Button_peiyang1", "CheckBox_77", "Button_sure1"}},
      {{0, 0, 0, 0}, {"Button_peiyang1", "CheckBox_77"}},
      {{cap, -4, 0, 0}, {"Button_peiyang1", "CheckBox_77", "Button_sure1"}},
      {{12, 0, 0, 3}, {"Button_sure2"}},
  };
  for (const auto& [roll, offered] : cases) {
    tryAndRoll(roll.hp, roll.attack, roll.defence, roll.speed);
    EXPECT_THAT(offeredButtons(), ElementsAreArray(offered)) << roll.hp << ", " << roll.attack;
    // A figure at its cap is shown as the word for full instead of a number, while the loss beside
    // it still shows as -4.
    if (roll.hp == cap) {
      EXPECT_EQ(textOf("Label_gold_1_0_1_0_1"), lang("str_full"));
      EXPECT_EQ(textOf("Label_gold_1_0_1_0_1_2"), "-4");
    }
  }
  shot("pet-cultivate-gains");
}

TEST_F(Cultivating, AKeptRollIsThePetsAndAFreshLoginAgrees) {
  start(veteran());
  open();
  const int before = pet().bringup_hp + pet().bringup_atk + pet().bringup_def + pet().bringup_speed;
  // A roll may offer nothing to keep, so up to five are made. The loop stops at the first keep
  // button of either kind, because a further try would replace the roll.
  for (int tries = 0; tries < 5 && !isOffered("Button_sure1") && !isOffered("Button_sure2"); ++tries) tap("Button_peiyang1");
  EXPECT_EQ(engine::settings().getInt(firstVisitKey()), 1);
  ASSERT_TRUE(isOffered("Button_sure1") || isOffered("Button_sure2"));
  tap(isOffered("Button_sure1") ? "Button_sure1" : "Button_sure2");

  EXPECT_THAT(sent(), Contains(game_cmd::CPetConfirmBringUp));
  EXPECT_NE(pet().bringup_hp + pet().bringup_atk + pet().bringup_def + pet().bringup_speed, before);
  EXPECT_EQ(textOf("Label_gold"), std::to_string(pet().bringup_hp));
  EXPECT_THAT(offeredButtons(), ElementsAre("Button_peiyang1", "CheckBox_77"));
  expectFreshLoginAgrees();
}

TEST_F(Cultivating, APickerUnderTheHubShowsTheKeptRoll) {
  start(veteran());
  open();
  // The picker is set up before the roll is kept, so it can show the new figures only if keeping
  // the roll refreshes it.
  PetChooseLayer* picker = pickerUnderHub();
  const std::vector<int> before = figuresOf(pet());

  for (int tries = 0; tries < 5 && !isOffered("Button_sure1") && !isOffered("Button_sure2"); ++tries) tap("Button_peiyang1");
  ASSERT_TRUE(isOffered("Button_sure1") || isOffered("Button_sure2"));
  tap(isOffered("Button_sure1") ? "Button_sure1" : "Button_sure2");
  const std::vector<int> after = figuresOf(pet());
  ASSERT_NE(after, before) << "the case shows nothing";
  EXPECT_EQ(shownFigures(picker), asTexts(after));
}

TEST_F(Cultivating, AConfirmationGoesToTheRolledPetWhicheverIsChosenWhenItArrives) {
  start(veteran());
  open();
  for (int tries = 0; tries < 5 && !isOffered("Button_sure1") && !isOffered("Button_sure2"); ++tries) tap("Button_peiyang1");
  ASSERT_TRUE(isOffered("Button_sure1") || isOffered("Button_sure2"));
  const int rolled = pet().pet_id;
  // Holding back the reply leaves time to choose another pet between the request and its answer.
  // Were the answer applied to the pet on screen, the fresh login would disagree.
  server().delay();
  tap(isOffered("Button_sure1") ? "Button_sure1" : "Button_sure2");
  hub()->setSelectPet(hub()->carousel()[1]);
  server().behave();
  frame(3);
  EXPECT_NE(pet().pet_id, rolled);
  expectFreshLoginAgrees();
}

TEST_F(Cultivating, ThePendingRollStaysWithItsPetWhileTheNumbersFollowTheStore) {
  start(veteran());
  open();
  tryAndRoll(12, 0, 0, 3);
  // The same pet again, as the hub refills the tab after training: the gold and the caps follow, the roll stays.
  profile().nGameCoin = 1234;
  pet().updateAttributes();
  window<PetStrengPeiyang>()->updateSelectPet(&pet());
  EXPECT_EQ(textOf("AtlasLabel_hp_0"), "1234");
  EXPECT_EQ(textOf("Label_gold_1_0_1_0_1"), "+12");
  EXPECT_THAT(offeredButtons(), ElementsAre("Button_sure2"));

  // A confirmation that nobody asked for changes nothing.
  const int hp = pet().bringup_hp;
  pro_pet::SPetConfirmBringUp stray;
  stray.set_ret(err_msg::SUCCESS);
  stray.mutable_bringup_info()->set_pet_id(pet().pet_id);
  // A figure 500 higher would be plain to see if the stray reply were applied.
  stray.mutable_bringup_info()->set_bringup_hp(hp + 500);
  server().push(game_cmd::SPetConfirmBringUp, stray);
  frame(2);
  EXPECT_EQ(pet().bringup_hp, hp);
}

TEST_F(Cultivating, ARefusedTryOrConfirmationChangesNothing) {
  start(veteran());
  open();
  server().refuse(game_cmd::CPetBringUp, err_msg::LACK_OF_PROP);
  tap("Button_peiyang1");
  EXPECT_EQ(dialogText(), lang("peiyang_fail"));
  confirm();
  server().behave();
  tryAndRoll(12, 0, 0, 3);
  // The refusal has to be set after tryAndRoll, which itself puts the server back to normal and
  // would cancel it.
  server().refuse(game_cmd::CPetConfirmBringUp, err_msg::FAILUE);
  const int hp = pet().bringup_hp;
  tap("Button_sure2");
  EXPECT_EQ(dialogText(), lang("confirm_peiyang_fail"));
  confirm();
  EXPECT_EQ(pet().bringup_hp, hp);
  // A refused confirmation keeps the roll pending, so the player can still press the same button.
  EXPECT_THAT(offeredButtons(), ElementsAre("Button_sure2"));
  server().behave();
  expectFreshLoginAgrees();
}

TEST_F(Cultivating, TheFirstVisitsGiftLeadsTheGuideToATry) {
  start(veteran());
  // Counted before the tab opens, because opening it for the first time brings the gift of 30.
  const int tonics = CGlobalPropInfo::GetInstance()->propNum(kGrowthTonic);
  open(true);
  EXPECT_THAT(sent(), Contains(game_cmd::CGetBringupProp));
  EXPECT_EQ(CGlobalPropInfo::GetInstance()->propNum(kGrowthTonic), tonics + 30);
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideTryCultivation);
  ASSERT_TRUE(isOpen<CCNewbieGuideLayer>());
  shot("pet-cultivate-guide");
  tap("Button_peiyang1");
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideConfirmCultivation);
  // The test did not write this setting, so the visit itself must have marked the gift as taken.
  EXPECT_EQ(engine::settings().getInt(firstVisitKey()), 1);
  expectFreshLoginAgrees();
}

TEST_F(Cultivating, AGuidedTryThatCannotBePaidForLeavesNoFingerBehind) {
  start(veteran());
  open(true);
  ASSERT_TRUE(isOpen<CCNewbieGuideLayer>());
  // The gold is taken away only once the guide is up, so that the guided tap itself meets the
  // shortfall.
  profile().nGameCoin = 0;
  forgetSent();
  tap("Button_peiyang1");
  EXPECT_EQ(dialogText(), lang("not_enough_gold"));
  confirm();
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CPetBringUp)));
  // The guide's step stays at the try, not the confirmation, since no roll was made.
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideTryCultivation);
  EXPECT_FALSE(isOpen<CCNewbieGuideLayer>()) << "the finger waits for a keep button that no roll will bring";
  // Closing the hub proves that touches get through again; a guide still open would take this tap.
  tap("Button_close", window<PetStrenthPulic>());
  EXPECT_FALSE(isOpen<PetStrenthPulic>());
}

}  // namespace
