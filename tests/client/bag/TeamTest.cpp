#include "Public/PicturePaths.h"
#include "bag/EquipBlock.h"
#include "bag/EquipChooseLayer.h"
#include "bag/EquipInfo.h"
#include "bag/EquipStrengthLayer.h"
#include "bag/TeamLayer.h"
#include "battle/PetWarriors.h"
#include "battle/Rules.h"
#include "battle_view/CCGamePKLayer.h"
#include "common/PetChooseLayer.h"
#include "data/Config.h"
#include "data/EquipCFGManager.h"
#include "data/GlobalEquipInfo.h"
#include "data/PetManager.h"
#include "data/TeamManager.h"
#include "data/TutorialSteps.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Widgets.h"
#include "net/msg/equip.pb.h"
#include "net/msg/pet.pb.h"
#include "stages/CCFBLayer.h"
#include "stages/CCFBMessageLayer.h"
#include "tests/harness/game/GameTest.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/cells/EquipCells.h"
#include "ui/cells/PetCells.h"
#include "ui/tips/GroupTip.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kFirstEquipSlot = 533;
constexpr int kApes = 6003;  // The veteran's second seat, whose family 6001 and 6002 share.
constexpr int kYoungApe = 6002;

class TeamScreen : public GameTest {
protected:
  void openTeam() {
    tap("Button_FastOpen");
    advance(1);  // Until the last of the quick menu has risen.
    tap("Button_team");
  }
  /// Lets the picker place one cell a frame.
  void fill() { frame(30); }
  static TeamMember& seat(int grid) { return TeamManager::getInstence()->members[static_cast<std::size_t>(grid)]; }
  static Equip* piece(int id) { return CGlobalEquipInfo::GetInstance()->findEquip(id); }
  static Equip* bestFor(int grid, int slot) {
    const TeamMember& member = seat(grid);
    return CGlobalEquipInfo::GetInstance()->findBestEquip(member.equips[slot], kSlotParts[slot],
                                                          member.pet->getConfig()->element);
  }
  EquipTempCell* cellOf(const Equip* equip) {
    for (EquipTempCell* cell : all<EquipTempCell>(window<EquipChooseLayer>()))
      if (cell->getData() == equip) return cell;
    return nullptr;
  }
  PetTempCell* petCellOf(int configId) {
    for (PetTempCell* cell : all<PetTempCell>(window<PetChooseLayer>()))
      if (cell->getData() && cell->getData()->config_id == configId) return cell;
    return nullptr;
  }
  void tapGuide() {
    ASSERT_TRUE(isOpen<CCNewbieGuideLayer>()) << "no finger points, at step " << step();
    tapAt(window<CCNewbieGuideLayer>()->getHole().center());
  }
  int step() const { return profile().Enum_NewbieGuideIndex; }
  /// Our fighter of that kind in the running battle, or null.
  static const PetWarriors* fighterOf(int configId) {
    for (const PetWarriors* fighter : runningBattle()->m_logic.GetOurPet(battle::kOurCamp))
      if (fighter->GetUUID() == configId) return fighter;
    return nullptr;
  }
  /// From the town's stage building into the first stage's battle.
  void enterFirstStage() {
    tapBuilding("Panel_mx");
    tap(widget("ImageView_ditu_2")->child(101));
    tap("Button_jingruzhandou");
    awaitFighters();
  }
  void awaitFighters() {
    ASSERT_NE(runningBattle(), nullptr);
    ASSERT_TRUE(advanceUntil([] { return !runningBattle()->m_logic.GetOurPet(battle::kOurCamp).empty(); }));
  }
};

TEST_F(TeamScreen, AVeteranPutsOnTheRecommendedPieceTakesItOffAndAutoEquipsTheRestAndAFreshLoginAgrees) {
  start(veteran());
  openTeam();
  ASSERT_TRUE(isOpen<TeamLayer>());
  EXPECT_NE(textOf("Label_hp"), "0");
  EXPECT_EQ(textOf("AtlasLabel_zhandouli"), std::to_string(TeamManager::getInstence()->getTeamPower()));
  shot("team");

  Equip* worn = seat(0).equips[0];
  Equip* better = bestFor(0, 0);
  ASSERT_TRUE(worn && better);
  tap(kFirstEquipSlot);
  fill();
  ASSERT_TRUE(isOpen<EquipChooseLayer>());
  EquipChooseLayer* picker = window<EquipChooseLayer>();
  EXPECT_EQ(picker->selectedEquip(), worn) << "the slot's own piece comes first and is shown";
  shot("equip-picker");

  tap(cellOf(better));
  EXPECT_EQ(seat(0).equips[0], better);
  EXPECT_EQ(better->nGrid, 0);
  EXPECT_EQ(worn->nGrid, -1);
  EXPECT_EQ(picker->selectedEquip(), better);

  tap("Button_xiangqing");
  ASSERT_TRUE(isOpen<EquipInfo>());
  EXPECT_EQ(textOf("Label_name", window<EquipInfo>()), equipName(*better->getConfig(), better->nRefineLevel));
  shot("equip-detail");
  tap("Button_close", window<EquipInfo>());
  advance(0.5);
  EXPECT_FALSE(isOpen<EquipInfo>());

  tap("Button_xiexia");
  EXPECT_EQ(seat(0).equips[0], nullptr);
  EXPECT_EQ(better->nGrid, -1);
  EXPECT_EQ(picker->selectedEquip(), nullptr);
  EXPECT_FALSE(widget("Button_xiexia", picker)->isTouchEnabled());
  tap("Button_close", picker);
  EXPECT_FALSE(isOpen<EquipChooseLayer>());

  // Part 2 is bare again and part 1 always was: two requests, part 2 first. The weaker spare of part 3 is left.
  Equip* bestOfPart1 = bestFor(0, 3);
  Equip* part3 = seat(0).equips[1];
  forgetSent();
  tap("Button_zhuangbei");
  EXPECT_THAT(sent(), ElementsAre(game_cmd::CUseEquip, game_cmd::CUseEquip));
  EXPECT_EQ(lastSent<pro_equip::CUseEquip>(game_cmd::CUseEquip)->equip_id(), bestOfPart1->nEquipId);
  EXPECT_EQ(seat(0).equips[0], better);
  EXPECT_EQ(seat(0).equips[3], bestOfPart1);
  EXPECT_EQ(seat(0).equips[1], part3);
  forgetSent();
  tap("Button_zhuangbei");
  EXPECT_THAT(sent(), IsEmpty()) << "nothing better is left";
  expectFreshLoginAgrees();
}

TEST_F(TeamScreen, APetOfTheSeatsFamilyTakesItsPlaceAndKeepsTheSeatsEquipmentAndAFreshLoginAgrees) {
  start(veteran());
  openTeam();
  tap("Panel_pet2");
  const PetItem* leaving = seat(1).pet;
  const auto equipment = seat(1).equips;
  ASSERT_EQ(leaving->config_id, kApes);
  tap("Button_change");
  fill();
  ASSERT_TRUE(isOpen<PetChooseLayer>());
  shot("team-pet-picker");
  // The guards of the first seat have free pets of their family too, and these may not sit here.
  for (PetTempCell* cell : all<PetTempCell>(window<PetChooseLayer>())) {
    if (!cell->getData()) continue;
    const int family = cell->getData()->getConfig()->evolve_group_id;
    EXPECT_TRUE(family == leaving->getConfig()->evolve_group_id || TeamManager::getInstence()->canFight(family)) << family;
    EXPECT_NE(family, seat(0).pet->getConfig()->evolve_group_id);
  }
  tap(petCellOf(kYoungApe));
  EXPECT_EQ(seat(1).pet->config_id, kYoungApe);
  EXPECT_EQ(seat(1).pet->status, pet_fight);
  EXPECT_EQ(leaving->status, pet_free);
  EXPECT_EQ(leaving->grid, -1);
  EXPECT_EQ(seat(1).equips, equipment);
  expectFreshLoginAgrees();
}

TEST_F(TeamScreen, TheStageFoughtAfterwardsTakesTheChangedTeamWithItsNewNumbers) {
  start(veteran());
  ASSERT_EQ(OpenFB(10001, 0), 1);
  frame();
  tap("Button_2");  // The stage's team button.
  ASSERT_TRUE(isOpen<TeamLayer>());
  // The second seat's pet gives way to a younger one of its family, and the first seat puts on its best pieces.
  tap("Panel_pet2");
  tap("Button_change");
  fill();
  tap(petCellOf(kYoungApe));
  tap("Button_close", window<PetChooseLayer>());
  tap("Panel_pet1");
  tap("Button_zhuangbei");
  const int firstKind = seat(0).pet->config_id;
  const std::string shownHp = textOf("Label_hp");
  ASSERT_NE(shownHp, "0");
  tap("Button_close", window<TeamLayer>());
  EXPECT_FALSE(isOpen<TeamLayer>());

  tap("Button_jingruzhandou");
  awaitFighters();
  EXPECT_NE(fighterOf(kYoungApe), nullptr);
  EXPECT_EQ(fighterOf(kApes), nullptr) << "the pet that left stays at home";
  ASSERT_NE(fighterOf(firstKind), nullptr);
  EXPECT_EQ(std::to_string(fighterOf(firstKind)->GetMaxHp()), shownHp) << "the team screen's hit points are the fighter's";
  expectFreshLoginAgrees();
}

TEST_F(TeamScreen, RepliesForNoSeatAnUnknownPieceOrTheSamePieceReplacedChangeNothingWrong) {
  start(veteran());
  openTeam();
  tap(kFirstEquipSlot);
  fill();
  Equip* better = bestFor(0, 0);
  const Equip* worn = seat(0).equips[0];
  server().ignore(game_cmd::CUseEquip);
  const auto answerWith = [&](int grid, int equipId, std::optional<int> replaced) {
    tap(cellOf(better));
    pro_equip::SUseEquip reply;
    reply.set_ret(err_msg::SUCCESS);
    reply.set_grid(grid);
    reply.set_equip_id(equipId);
    if (replaced) reply.set_replace_equip_id(*replaced);
    server().push(game_cmd::SUseEquip, reply);
    frame(3);
  };
  answerWith(5, better->nEquipId, worn->nEquipId);
  EXPECT_EQ(seat(0).equips[0], worn);
  EXPECT_EQ(better->nGrid, -1);
  answerWith(0, 999'999, worn->nEquipId);
  EXPECT_FALSE(CGlobalEquipInfo::GetInstance()->tagEquip.contains(999'999)) << "no record is made up";
  EXPECT_EQ(worn->nGrid, 0);
  answerWith(0, better->nEquipId, better->nEquipId);
  EXPECT_EQ(better->nGrid, 0) << "the piece is not freed while it is worn";
  EXPECT_EQ(seat(0).equips[0], better);

  // The same for a seat: a pet named as the one that left, which has just sat down, stays seated.
  tap("Button_close", window<EquipChooseLayer>());
  tap("Panel_pet2");
  tap("Button_change");
  fill();
  server().ignore(game_cmd::CUsePet);
  PetItem* joining = petCellOf(kYoungApe)->getData();
  for (const int grid : {7, 1}) {
    tap(petCellOf(kYoungApe));
    pro_pet::SUsePet seated;
    seated.set_ret(err_msg::SUCCESS);
    seated.set_grid(grid);
    seated.set_pet_id(joining->pet_id);
    seated.set_replaced_pet_id(joining->pet_id);
    server().push(game_cmd::SUsePet, seated);
    frame(3);
  }
  EXPECT_EQ(seat(1).pet, joining);
  EXPECT_EQ(joining->status, pet_fight);
  EXPECT_EQ(joining->grid, 1);
  tap("Button_close", window<PetChooseLayer>());

  // A reply that nobody here asked for.
  server().behave();
  pro_equip::SUseEquip stray;
  stray.set_ret(err_msg::SUCCESS);
  stray.set_grid(0);
  stray.set_equip_id(worn->nEquipId);
  server().push(game_cmd::SUseEquip, stray);
  frame(3);
  EXPECT_EQ(seat(0).equips[0], better);
}

TEST_F(TeamScreen, ATakeOffIsAppliedToThePieceThatWasSentWhateverIsSelectedWhenItArrives) {
  start(veteran());
  openTeam();
  tap(kFirstEquipSlot);
  fill();
  Equip* worn = seat(0).equips[0];
  Equip* spare = bestFor(0, 0);
  server().ignore(game_cmd::CUnUseEquip);
  tap("Button_xiexia");
  // Before the answer comes, the forge above has changed the picker's selection.
  window<EquipChooseLayer>()->setSelect(spare);
  pro_equip::SUnUseEquip reply;
  reply.set_ret(err_msg::SUCCESS);
  server().push(game_cmd::SUnUseEquip, reply);
  frame(3);
  EXPECT_EQ(worn->nGrid, -1);
  EXPECT_EQ(seat(0).equips[0], nullptr);
  EXPECT_EQ(spare->nGrid, -1) << "the piece selected now was never sent";
  EXPECT_EQ(window<EquipChooseLayer>()->selectedEquip(), nullptr);
}

TEST_F(TeamScreen, TheAwakeningLevelSumsEveryFiveRefineLevelsOfEachPieceAndTheCombinationTipShowsWhilePressed) {
  // Refine levels 5, 9 and 10 on the first seat's three pieces give 1 + 1 + 2.
  start(veteran().with([](sandbox::Player& player) {
    int refine[] = {5, 9, 10};
    int next = 0;
    for (pro_equip::EquipInfo& equip : *player.mutable_equips())
      if (equip.grid() == 0 && next < 3) equip.set_refine_level(refine[next++]);
  }));
  openTeam();
  EXPECT_EQ(textOf("AtlasLabel_JL"), "4");
  tap("Button_27");
  const std::string text = textOf("Label_beiji");
  EXPECT_FALSE(text.empty());
  shot("team-awakening");
  tapAt(centerOf(widget("Label_beiji")));
  EXPECT_FALSE(widget("Label_beiji")) << "a touch anywhere closes the panel";

  Widget* combination = widget(386);
  ASSERT_TRUE(combination && combination->isTouchEnabled());
  press(centerOf(combination));
  frame();
  EXPECT_TRUE(isOpen<GroupTip>());
  shot("team-combination-tip");
  release();
  frame();
  EXPECT_FALSE(isOpen<GroupTip>());
}

/// A combination's tip shows the members that the player lacks in greys, which no screen on the way to it draws: the team has
/// the loader ready them, so that the frame that opens the tip decodes nothing.
TEST_F(TeamScreen, TheGreyMembersOfACombinationsTipAreReadiedWhileTheTeamShows) {
  start(veteran());
  const auto membersSheet = [] { return Picture::load(getSmallPetColorBoxPath(0)).texture; };
  openTeam();
  advance(0.2);
  Texture::awaitPrepared();
  EXPECT_TRUE(membersSheet()->isDecoded(true));
}

TEST_F(TeamScreen, ThePickersGreyTakeOffButtonIsReadiedWhileTheTeamShows) {
  start(veteran());
  openTeam();
  advance(0.2);
  Texture::awaitPrepared();
  const std::vector<EquipChooseLayer*> pickers = all<EquipChooseLayer>();
  ASSERT_EQ(pickers.size(), 1u) << "the team builds its picker as it opens";
  const auto* takeOff = pickers.front()->find<Button>("Button_xiexia");
  ASSERT_NE(takeOff, nullptr);
  EXPECT_TRUE(Picture::load(takeOff->getTexturePath()).texture->isDecoded(true)) << "a closed picker opens with it grey";
}

TEST_F(TeamScreen, TheDetailSumsEveryRefineStepNamesTheLevelAndLightsEachBonusOnceItsNeedIsMet) {
  constexpr int kSpeedPart = 3;  // Its first main attribute is speed, which is none of the three totals.
  constexpr int kEnchant = 60;
  constexpr int kEnchantedHp = 7;
  start(veteran().with([](sandbox::Player& player) {
    for (pro_equip::EquipInfo& equip : *player.mutable_equips()) {
      if (equip.grid() != 0 || equip.config_id() % 10 != kSpeedPart) continue;
      equip.set_refine_level(2);
      equip.set_enhance_level(5);
      equip.set_sophi(kEnchant);
      equip.set_sophi_hp(kEnchantedHp);
    }
  }));
  Equip* piece = seat(0).equips[1];  // The second slot holds part 3.
  ASSERT_TRUE(piece && piece->nRefineLevel == 2);
  const EquipConfig& row = *piece->getConfig();
  ASSERT_EQ(row.need_stone_number2, kEnchant) << "the second bonus needs just what the piece has";
  openTeam();
  tap(kFirstEquipSlot + 1);
  fill();
  tap("Button_xiangqing");
  EquipInfo* detail = window<EquipInfo>();
  ASSERT_TRUE(detail);
  shot("equip-detail-refined");

  EXPECT_EQ(textOf("Label_name", detail), row.name + "+2");
  // Refine steps 0, 1 and 2 each add their base and grow by their number.
  EXPECT_EQ(textOf("Label_shuxing1", detail), std::to_string(kEnchantedHp + 3 * row.refine_hp + 3 * row.refine_hp_grow));
  EXPECT_EQ(textOf("Label_shuxing3", detail),
            std::to_string(row.attr_value2 + 5 * row.enhance_grow2 + 3 * row.refine_defense + 3 * row.refine_defense_grow));
  EquipCFGManager::getInstence()->getAttr(piece);
  int listedHp = 0;
  for (const Attribute& attribute : piece->attrs) listedHp += attribute.type == ATTR_HP ? attribute.value : 0;
  EXPECT_EQ(textOf("Label_shuxing1", detail), std::to_string(listedHp)) << "the same sum as the piece's attributes";

  std::string speed;
  const std::string speedName =
      Config::getInstence()->GetAttrNameAndValueStr(ATTR_SPEED, row.attr_value1 + 5 * row.enhance_grow1, speed);
  ASSERT_NE(widget("Label_shuxing4", detail), nullptr) << "the extra attribute is shown";
  EXPECT_EQ(textOf("Label_shuxing4_0", detail), speedName);
  EXPECT_EQ(textOf("Label_shuxing4", detail), speed);

  const auto colourOf = [&](const char* name) {
    const Color colour = static_cast<Label*>(widget(name, detail))->getColor();
    return std::tuple(colour.r, colour.g, colour.b);
  };
  const auto gold = std::tuple(255, 226, 135);
  const auto grey = std::tuple(171, 171, 171);
  EXPECT_EQ(colourOf("Label_jihuo1_0_1"), gold);
  EXPECT_EQ(colourOf("Label_jihuo2_0_1"), gold) << "a need that is just met lights the bonus";
  EXPECT_EQ(colourOf("Label_jihuo3_0_1"), grey);
}

TEST_F(TeamScreen, ThePickerDropsThePiecesThatTheForgeEatsAndTheDetailPagesThroughTheBag) {
  start(veteran());
  openTeam();
  tap(kFirstEquipSlot);
  fill();
  EquipChooseLayer* picker = window<EquipChooseLayer>();
  const int cells = picker->cellCount();
  Equip* eaten = bestFor(0, 0);
  picker->setSelect(eaten);
  // Refining eats spares and then tells every screen that equipment changed.
  CGlobalEquipInfo::GetInstance()->deleteEquip(eaten->nEquipId);
  QorEventCenter::getInstence()->dispatchEvent(EVENT_EQUIP_CHANGED);
  EXPECT_EQ(picker->cellCount(), cells - 1);
  EXPECT_EQ(picker->selectedEquip(), nullptr);
  for (EquipTempCell* cell : all<EquipTempCell>(picker)) EXPECT_NE(cell->getData(), nullptr);

  Equip* lowest = &CGlobalEquipInfo::GetInstance()->tagEquip.begin()->second;
  picker->setSelect(lowest);
  tap("Button_xiangqing");
  EquipInfo* detail = window<EquipInfo>();
  ASSERT_TRUE(detail);
  EXPECT_FALSE(canTap("ImageView_left1", detail)) << "the lowest id has no previous piece";
  const std::string first = textOf("Label_name", detail);
  tap("ImageView_right1", detail);
  EXPECT_EQ(detail->shownEquip(), CGlobalEquipInfo::GetInstance()->findNextEquip(lowest->nEquipId));
  EXPECT_NE(textOf("Label_name", detail), first);
  EXPECT_TRUE(canTap("ImageView_left1", detail));
}

TEST_F(TeamScreen, AfterTheFirstStageTheTutorialPutsOnAPieceAndLeadsToTheForge) {
  // From where the welfare window hands over, with a role that has a piece to wear.
  start(newcomer().with([](sandbox::Player& player) {
    constexpr int kFirstGradeWaterPart2 = 20132;
    pro_equip::EquipInfo& equip = *player.add_equips();
    equip.set_equip_id(900);
    equip.set_config_id(kFirstGradeWaterPart2);
    equip.set_grid(-1);
  }));
  openTeam();
  profile().Enum_NewbieGuideIndex = kGuidePickWearer;
  CCNewbieGuideLayer::show(575, 450, {}, window<TeamLayer>(), &TeamLayer::OnNewClickCell);
  tapGuide();
  EXPECT_EQ(step(), kGuideToEquipSlot);
  EXPECT_EQ(window<TeamLayer>()->selectedSlot(), 2);
  tapGuide();  // The first equipment slot, bare.
  EXPECT_EQ(step(), kGuidePickEquipment);
  fill();
  ASSERT_TRUE(isOpen<EquipChooseLayer>());
  shot("team-guide-equipment");
  tapGuide();  // The piece.
  EXPECT_EQ(step(), kGuideToForge);
  EXPECT_EQ(piece(900)->nGrid, 2);
  // From here the finger rests on a button: a tap well beside it is swallowed, one on its middle goes through.
  const auto followFinger = [&](const char* button, Node* within) {
    SCOPED_TRACE(button);
    const Vec2 middle = centerOf(widget(button, within));
    const int before = step();
    tapAt(middle + Vec2{-150, 0});
    EXPECT_EQ(step(), before);
    tap(button, within);
  };
  followFinger("Button_qianghua", window<EquipChooseLayer>());  // The forge opens on the piece.
  ASSERT_TRUE(advanceUntil([&] { return isOpen<EquipStrengthLayer>(); }));
  EXPECT_EQ(step(), kGuideEnhance);
  fill();
  EXPECT_EQ(window<EquipStrengthLayer>()->listOf(EquipStrengthLayer::kEnhance).front(), 900);
  forgetSent();
  followFinger("Button_xiangqing", window<EquipStrengthLayer>());
  EXPECT_EQ(step(), kGuideLeaveTeamAgain);
  EXPECT_THAT(sent(), Contains(game_cmd::CEquipEnhance));
  advance(1);
  expectFreshLoginAgrees();
}

TEST_F(TeamScreen, ANewRoleFormsItsTeamThroughTheTutorialAndGoesOnToTheStages) {
  // The lottery before these steps is not built, so the role starts where it would have left it: one pet seated and two
  // free ones from the draws.
  start(newcomer().with([](sandbox::Player& player) {
    for (pro_pet::PetInfo& pet : *player.mutable_pets()) {
      if (pet.grid() >= 1) {
        pet.set_grid(-1);
        pet.set_status(pet_free);
      }
    }
  }));
  profile().Enum_NewbieGuideIndex = kGuideOpenMenu;
  press(centerOf(widget("Button_FastOpen")));
  release();
  advance(1);  // The team button rises under the finger.
  EXPECT_EQ(step(), kGuideOpenTeam);
  tapGuide();
  ASSERT_TRUE(isOpen<TeamLayer>());
  EXPECT_EQ(step(), kGuideInTeam);
  shot("team-guide-first-seat");

  for (const int grid : {1, 2}) {
    tapGuide();  // The seat.
    EXPECT_EQ(step(), grid == 1 ? kGuidePickFirstPet : kGuidePickSecondPet);
    EXPECT_EQ(window<TeamLayer>()->selectedSlot(), grid);
    fill();
    tapGuide();  // The first pet in the picker.
    EXPECT_NE(seat(grid).pet, nullptr) << grid;
    tapGuide();  // The picker's close button.
    frame(2);
  }
  EXPECT_EQ(step(), kGuideLeaveTeam);
  shot("team-guide-leave");
  tapGuide();
  frame(4);
  EXPECT_FALSE(isOpen<TeamLayer>());
  EXPECT_EQ(step(), kGuideToFirstStage);
  // The finger points at the stage building, and the quick menu's row has gone down from over the town.
  advance(1);
  for (const char* shortcut :
       {"Button_Pet", "Button_Arm", "Button_Item", "Button_team", "Button_Set", "Button_tujian", "Button_kefu"})
    EXPECT_FALSE(canTap(shortcut)) << shortcut;
  tapGuide();
  EXPECT_TRUE(isOpen<CCFBLayer>());
  expectFreshLoginAgrees();
}

TEST_F(TeamScreen, ANewRoleFillsItsLastSeatsByTappingThemAndFightsWithFive) {
  // As the tutorial leaves it: three seated, and two free pets of other families.
  start(newcomer().with([](sandbox::Player& player) {
    for (pro_pet::PetInfo& pet : *player.mutable_pets()) {
      if (pet.grid() >= 3) {
        pet.set_grid(-1);
        pet.set_status(pet_free);
      }
    }
  }));
  openTeam();
  for (const int grid : {3, 4}) {
    EXPECT_EQ(seat(grid).pet, nullptr);
    // An empty seat is hidden, yet it answers, and opens the picker at once.
    const std::string name = "Panel_pet" + std::to_string(grid + 1);
    const auto panels = all<Widget>(window<TeamLayer>());
    const auto panel = std::ranges::find_if(panels, [&](const Widget* w) { return w->getName() == name; });
    ASSERT_NE(panel, panels.end());
    tapAt(centerOf(*panel));
    fill();
    ASSERT_TRUE(isOpen<PetChooseLayer>()) << grid;
    if (grid == 4) shot("team-last-seat");
    tap(all<PetTempCell>(window<PetChooseLayer>()).front());
    ASSERT_NE(seat(grid).pet, nullptr) << grid;
    EXPECT_EQ(seat(grid).pet->grid, grid);
    tap("Button_close", window<PetChooseLayer>());
  }
  std::vector<int> kinds;
  for (const TeamMember& member : TeamManager::getInstence()->members) kinds.push_back(member.pet->config_id);
  tap("Button_close", window<TeamLayer>());
  enterFirstStage();
  EXPECT_EQ(runningBattle()->m_logic.GetOurPet(battle::kOurCamp).size(), 5u);
  for (const int kind : kinds) EXPECT_NE(fighterOf(kind), nullptr) << kind;
  expectFreshLoginAgrees();
}

}  // namespace
