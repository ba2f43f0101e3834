/*
 * Exercises the growth hub around its tabs: the order of its carousel, the arrows, the locks, the
 * selection marks, the red points, the success effect and the ways into it from other windows.
 * Tests open it from the town, the level-up pop-up or the full-bag alert, then compare the current
 * tab, its mark and the chosen pet. The carousel is a list of pet ids made when the hub opens, so
 * later changes to the pet store do not show in it until it is reloaded. Locks are likewise
 * settled at opening.
 */
#include "common/PetDetailLayer.h"
#include "data/Config.h"
#include "data/TeamManager.h"
#include "data/TeamMember.h"
#include "engine/armature/Armature.h"
#include "engine/core/Settings.h"
#include "engine/scene/Sprite.h"
#include "hub/MainLayer.h"
#include "hub/RollBackgroundLayer.h"
#include "pets/PetStrengPeiyang.h"
#include "pets/PetStrengthHuanyuan.h"
#include "pets/PetStrengthJinjie.h"
#include "pets/PetStrengthTunshi.h"
#include "shell/Feature.h"
#include "tests/client/pets/GrowthTabsTest.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/CCUpgradeLayer.h"
#include "ui/HelpBook.h"
#include "ui/PetBagFullAlert.h"
#include "ui/QorEventCenter.h"
#include "ui/WindowTags.h"

using namespace engine;
using namespace testing;

namespace {

/// The veteran's team, by seat: all at level 60.
constexpr int kTeam[] = {6009, 6003, 6005, 6024, 6014};
/// Free: at level 50, and the food at level 25, in the order they were caught.
constexpr int kBreaker = 6012;
constexpr int kFood[] = {6001, 6001, 6002, 6007, 6008};

// The pictures stand in the order of SubViewType, because a tab's number is used as the index
// here.
constexpr const char* kTabPictures[] = {"Image_jinhua",  "Image_jinjie", "Image_chuanshou", "Image_xunlian", "Image_huanyuan",
                                        "Image_peiyang", "Image_siyang", "Image_wanshua",   "Image_tupo"};
// In the same order as the pictures. The marks found on screen are compared as a whole with
// onlyMark(), so a change in the tabs has to be made here too.
constexpr const char* kSelectionMarks[] = {"Image_jinhuachoose",  "Image_jinjiechoose",   "Image_chuanshouchoose",
                                           "Image_xunlianchoose", "Image_huanyuanchoose", "Image_peiyangchoose",
                                           "Image_siyangchoose",  "Image_wanshuachoose",  "Image_tupochoose"};

class PetHub : public GrowthTabsTest {
protected:
  std::vector<int> kindsInCarousel() const {
    std::vector<int> kinds;
    for (const int id : hub()->carousel()) kinds.push_back(pet(id).config_id);
    return kinds;
  }
  // One flag per tab. widget() finds no mark that is hidden, so a null means that the tab is not
  // marked.
  std::vector<bool> visibleMarks() const {
    std::vector<bool> marks;
    for (const char* mark : kSelectionMarks) marks.push_back(widget(mark) != nullptr);
    return marks;
  }
  /// The red point that the hub hangs on a tab picture.
  Sprite* redPointOf(const char* tabPicture) const {
    // The point is taken to be the first Sprite among the picture's children. The picture itself
    // must be on screen, as its lookup is not checked for null.
    for (const auto& child : widget(tabPicture)->getChildren())
      if (auto* point = dynamic_cast<Sprite*>(child.get())) return point;
    return nullptr;
  }
  // False both for a hidden point and for a tab that has none, so a test that means the second
  // asks redPointOf() itself.
  bool isLit(const char* tabPicture) const { return redPointOf(tabPicture) && redPointOf(tabPicture)->isVisible(); }
  int chosenKind() const { return hub()->getSelectedPet() ? hub()->getSelectedPet()->config_id : 0; }
  // The setting that says whether this user has visited the cultivation tab. It ends in the user's
  // id, so accounts on one device do not share it.
  static std::string cultivationVisitKey() { return "Peiyang_Fisrt_" + std::to_string(profile().nUserId); }
};

// What visibleMarks() gives when this tab alone is marked.
std::vector<bool> onlyMark(SubViewType tab) {
  std::vector<bool> marks(kSubViewCount, false);
  marks[tab] = true;
  return marks;
}

TEST_F(PetHub, TheStrengthenBuildingShowsTheTeamFirstByLevelAndTheArrowsStopAtTheEnds) {
  // One seated pet a level lower drops behind the rest of the team, and still before every free pet.
  openTab(veteran().with([](sandbox::Player& player) { player.mutable_pets(2)->set_level(59); }), nullptr);
  EXPECT_EQ(hub()->getCurrentSubView(), SUBVIEW_TUNSHI);
  EXPECT_TRUE(isOpen<PetStrengthTunshi>());
  EXPECT_EQ(visibleMarks(), onlyMark(SUBVIEW_TUNSHI));
  // The third seat at level 59 comes fifth. Equal levels keep their order, the team by seat and
  // the food as it was caught, and the free pet at 50 stands before those at 25.
  EXPECT_THAT(kindsInCarousel(), ElementsAre(kTeam[0], kTeam[1], kTeam[3], kTeam[4], kTeam[2], kBreaker, kFood[0], kFood[1],
                                             kFood[2], kFood[3], kFood[4]));
  EXPECT_EQ(hub()->getSelectedIndex(), 0);
  EXPECT_EQ(chosenKind(), kTeam[0]);
  shot("pet-hub");

  // "Image_right" steps back and "Image_left" on; neither wraps around.
  tap("Image_right");
  EXPECT_EQ(hub()->getSelectedIndex(), 0);
  const int last = static_cast<int>(hub()->carousel().size()) - 1;
  // Eleven pets take ten steps from the first to the last, and one more tap there changes nothing.
  for (int step = 1; step <= last; ++step) {
    tap("Image_left");
    EXPECT_EQ(hub()->getSelectedIndex(), step);
    EXPECT_EQ(hub()->getSelectedPet()->pet_id, hub()->carousel()[step]);
  }
  tap("Image_left");
  EXPECT_EQ(hub()->getSelectedIndex(), last);
  EXPECT_EQ(chosenKind(), kFood[4]);
  tap("Image_right");
  EXPECT_EQ(chosenKind(), kFood[3]);
  EXPECT_EQ(hub()->getCurrentSubView(), SUBVIEW_TUNSHI);
  // Looking through the pets is the client's own matter and sends no command.
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(PetHub, LockedTabsTakeNoTouchUntilTheHubIsOpenedAgainButGotoSubViewOpensThem) {
  openTab(newcomer(), nullptr);
  for (int tab = 0; tab < kSubViewCount; ++tab) {
    const bool isOpenTab = tab == SUBVIEW_TUNSHI;
    EXPECT_EQ(canTap(kTabPictures[tab]), isOpenTab) << kTabPictures[tab];
  }
  EXPECT_TRUE(isShown(widget("Image_jinhuadengji")));
  shot("pet-hub-locked");

  // A call from code passes the lock that a touch on the picture does not.
  hub()->gotoSubView(SUBVIEW_HUANYUAN);
  EXPECT_TRUE(isOpen<PetStrengthHuanyuan>());
  EXPECT_EQ(visibleMarks(), onlyMark(SUBVIEW_HUANYUAN));

  // Reaching a level while the hub is open unlocks nothing in it.
  profile().nLevel = Config::getInstence()->getOpenLv(kOpenPetTrain);
  EXPECT_FALSE(canTap("Image_xunlian"));
  tap("Button_close");
  // Opening the hub again settles the locks anew. The level was raised just to what training asks
  // for, so the restore tab stays locked.
  tapBuilding(kStrengthenBuilding);
  EXPECT_TRUE(canTap("Image_xunlian"));
  EXPECT_FALSE(canTap("Image_huanyuan"));
}

TEST_F(PetHub, TheSameTabAgainChangesNothingAndCultivationAsksForItsGiftUntilTheKeyIsSet) {
  openTab(veteran(), nullptr);
  // With the key at 0 the veteran counts as one who has never visited the tab, so opening it asks
  // for the gift.
  settings().setInt(cultivationVisitKey(), 0);
  tap("Image_peiyang");
  EXPECT_TRUE(isOpen<PetStrengPeiyang>());
  EXPECT_EQ(count(sent(), game_cmd::CGetBringupProp), 1);
  // The gift's answer points the way to the first try; this player knows it.
  removeWindow<CCNewbieGuideLayer>(TAG_NEWBIE_GUIDE);
  tap("Image_peiyang");
  EXPECT_EQ(count(sent(), game_cmd::CGetBringupProp), 1) << "the tab was current already";
  EXPECT_EQ(visibleMarks(), onlyMark(SUBVIEW_PEIYANG));

  // Leaving and coming back makes it a new visit. With the key still at 0 the hub asks a second
  // time, and with the key at 1 the count stays at 2.
  tap("Image_chuanshou");
  tap("Image_peiyang");
  EXPECT_EQ(count(sent(), game_cmd::CGetBringupProp), 2) << "nothing has kept the key yet";
  settings().setInt(cultivationVisitKey(), 1);
  tap("Image_chuanshou");
  tap("Image_peiyang");
  EXPECT_EQ(count(sent(), game_cmd::CGetBringupProp), 2);
  expectFreshLoginAgrees();
}

TEST_F(PetHub, RedPointsComeFromTheTeamAndNeverLightTheCurrentTab) {
  // The newcomer's team has food of two of its lines in the bag, and nothing to evolve or advance with.
  openTab(newcomer(), nullptr);
  // Shows that there is something to devour, so the unlit point below is due to the tab being
  // current and not to a lack of food.
  ASSERT_TRUE(PetManager::getInstence()->canTunshi(&pet(hub()->carousel().front())));
  EXPECT_FALSE(isLit("Image_chuanshou")) << "the current tab";
  EXPECT_FALSE(isLit("Image_jinhua"));
  EXPECT_FALSE(isLit("Image_jinjie"));

  // Moves off the devour tab, which lets its point light up.
  hub()->gotoSubView(SUBVIEW_HUANYUAN);
  EXPECT_TRUE(isLit("Image_chuanshou"));

  // The same pets out of the team light nothing.
  for (TeamMember& seat : TeamManager::getInstence()->members) seat.pet = nullptr;
  QorEventCenter::getInstence()->dispatchEvent(EVENT_PET_CHANGED);
  EXPECT_FALSE(isLit("Image_chuanshou"));
  EXPECT_EQ(redPointOf("Image_xunlian"), nullptr) << "only three tabs have one";
}

TEST_F(PetHub, ThePetDetailHelpAndCloseButtons) {
  openTab(veteran(), "Image_huanyuan");
  tap("Button_bangzhu");
  EXPECT_TRUE(isOpen<HelpBook>());
  EXPECT_THAT(texts(window<HelpBook>()), Contains(HasSubstr("Restor")));
  tapAt(visibleSize().center());

  tap("Button_38");
  auto* detail = window<PetDetailLayer>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->getTag(), PetDetailLayer::kTag);
  removeWindow<PetDetailLayer>(PetDetailLayer::kTag);

  // The town's layer is switched off by hand, so that finding it on afterwards shows that the
  // close button did it.
  SetMainLayerEnabled(false);
  tap("Button_close");
  EXPECT_EQ(hub(), nullptr);
  EXPECT_TRUE(mainLayer()->isTouchEnabled());
  // A reply that comes after the hub has closed reaches no tab.
  pro_pet::SPetRestore late;
  late.set_ret(err_msg::SUCCESS);
  // If a closed hub still took the reply, the player's diamonds would now read 1.
  late.set_diamond(1);
  server().push(game_cmd::SPetRestore, late);
  frame(2);
  EXPECT_NE(profile().nRMBCoin, 1);
  expectFreshLoginAgrees();
}

TEST_F(PetHub, APetIdChoosesInTheOpenHubWithoutRebuildingItsCarousel) {
  openTab(veteran(), "Image_huanyuan");
  const int fifth = hub()->carousel()[4];
  // The hub is open already, so the id only moves the choice: the restore tab stays current.
  openFeature(Feature::PetGrowth, fifth);
  EXPECT_EQ(hub()->getSelectedIndex(), 4);
  EXPECT_EQ(hub()->getCurrentSubView(), SUBVIEW_HUANYUAN);

  // A pet that has joined the store since the hub opened is not in its carousel, so the choice stays.
  PetItem newcomer = pet(fifth);
  // A copy of a seated pet, made free and unplaced under an id of its own, and added to the
  // client's store alone.
  newcomer.pet_id = 9999;
  newcomer.status = pet_free;
  newcomer.grid = kNoGrid;
  PetManager::getInstence()->addPet(newcomer);
  openFeature(Feature::PetGrowth, newcomer.pet_id);
  EXPECT_EQ(hub()->getSelectedIndex(), 4);
  EXPECT_EQ(hub()->getSelectedPet()->pet_id, fifth);
  // Reloading builds the carousel from the store again, so the new pet can now be found and
  // chosen.
  hub()->reLoadAndSetSelected(newcomer.pet_id);
  EXPECT_EQ(hub()->getSelectedPet()->pet_id, newcomer.pet_id);
}

TEST_F(PetHub, TheLevelUpPopUpAndTheFullBagOpenTheirTabs) {
  start(veteran().withLevel(3));
  CCUpgradeLayer::show(3, 4);
  ASSERT_TRUE(isOpen<CCUpgradeLayer>()) << profile().Enum_NewbieGuideIndex;
  advance(2.2);
  tap("Button_go");
  ASSERT_NE(hub(), nullptr);
  EXPECT_EQ(hub()->getCurrentSubView(), SUBVIEW_JINJIE);
  EXPECT_TRUE(isOpen<PetStrengthJinjie>());
  // Closes the hub, so that the one found after the alert must have been opened by it.
  tap("Button_close");

  PetBagFullAlert::show();
  advance(kSettleSeconds);
  tap("Button_ronghe");
  ASSERT_NE(hub(), nullptr);
  EXPECT_EQ(hub()->getCurrentSubView(), SUBVIEW_TUNSHI);
  EXPECT_EQ(visibleMarks(), onlyMark(SUBVIEW_TUNSHI));
  expectFreshLoginAgrees();
}

TEST_F(PetHub, TheSuccessEffectPlaysOnceAndHides) {
  openTab(veteran(), nullptr);
  std::vector<Armature*> effects = all<Armature>(hub());
  // The hub holds other armatures too, and the effect is the one with the movement "TX".
  std::erase_if(effects, [](const Armature* armature) { return !armature->hasMovement("TX"); });
  ASSERT_THAT(effects, SizeIs(1));
  EXPECT_FALSE(effects.front()->isVisible());
  hub()->OnPlayAnimation();
  EXPECT_TRUE(effects.front()->isVisible());
  advance(0.3);
  shot("pet-hub-success");
  // The effect hides itself when it has played through. The same armature is asked before and
  // after, as it stays in the hub and is not made anew.
  EXPECT_TRUE(advanceUntil([&] { return !effects.front()->isVisible(); }, 5));
}

}  // namespace
