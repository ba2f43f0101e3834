#include <algorithm>
#include <set>

#include "battle/PetWarriors.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPetLayer.h"
#include "collection/CCPetMega.h"
#include "collection/CCPetMegaImage.h"
#include "common/PetChooseLayer.h"
#include "data/GlobalPropInfo.h"
#include "data/GlodalTollgate.h"
#include "data/MegaMissions.h"
#include "data/PetManager.h"
#include "engine/ui/Widgets.h"
#include "hub/Doors.h"
#include "hub/MainUIScene.h"
#include "net/msg/mega_relic.pb.h"
#include "net/msg/pet.pb.h"
#include "stages/StageChecks.h"
#include "tests/harness/SampleItems.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/GameTest.h"
#include "ui/CCUpgradeLayer.h"
#include "ui/DiaoLuoLayer.h"
#include "ui/WindowTags.h"

namespace {

using testing::Contains;
using testing::Not;

constexpr int kMegaKilnstripe = 6203;
/// Its waves last long enough for a super skill fired as soon as it is ready to end before the wave does.
constexpr int kToughStage = 10048;
constexpr int kLochwarden = 6009;
constexpr int kFirstGym = 50001;

class Mega : public GameTest {
protected:
  void openMega() {
    tapBuilding("Panel_mega");
    ASSERT_TRUE(advanceUntil([this] { return isOpen<CCPetMega>(); }));
    advance(1);  // The doors open and the capsule drops.
  }
  CCPetMega& mega() const { return *window<CCPetMega>(); }
  /// The package's chains, once it can be read.
  static const MegaMissionAll& chain(int species) {
    static const MegaChains chains = loadMegaChains();
    return *chains.find(species);
  }
  engine::Widget* panel(const char* name) const { return widget(name, window<CCPetMega>()); }

  /// Plays the battle that has begun to its end, and comes back to the town.
  void winBattle() {
    ASSERT_TRUE(advanceUntil([] { return runningBattle() != nullptr; }));
    playBattle(*this);
    ASSERT_TRUE(advanceUntil([&] { return widget("Button_TuiChu") != nullptr; }));
    advance(6);
    if (auto* levelUp = window<CCUpgradeLayer>()) levelUp->removeFromParent();
    tap("Button_TuiChu");
    advance(1);
  }
  /// Enters the hub afresh, as the game does after a battle, which looks for reached targets.
  void backToTown() {
    engine::director().replaceScene(MainUIScene::create());
    frame(4);
  }
  int petOfKind(int configId) const {
    for (const auto& [id, pet] : PetManager::getInstence()->my_pets) {
      if (pet.config_id == configId) return id;
    }
    return 0;
  }
};

TEST_F(Mega, AChainIsAcceptedFollowedAndFinishedAndItsFormFightsInBattle) {
  start(veteran().withItem(kMoonseed, 3));
  openMega();
  shot("mega");
  std::set<float> nameSizes;  // the list is one row: its names read alike, as tall as each other
  for (const CCPetMegaImage* cell : all<CCPetMegaImage>()) {
    for (const engine::RefPtr<engine::Node>& child : cell->getChildren()) {
      if (const auto* name = dynamic_cast<const engine::Label*>(child.get())) nameSizes.insert(name->getTextSize().height);
    }
  }
  EXPECT_EQ(nameSizes.size(), 1U);
  EXPECT_EQ(mega().selectedPetConfigId(), kKilnstripe) << "with no mission, the first chain";
  EXPECT_EQ(mega().shownPanel(), 0);
  EXPECT_EQ(textOf("Label_task", panel("Panel_jierenwu")), chain(kKilnstripe).mega_mission_depict);

  tap("Button_jierenwu");
  EXPECT_EQ(mega().shownPanel(), 1);
  EXPECT_EQ(textOf("Label_num", panel("Panel_task")), "0/1");
  shot("mega-mission");

  // Unfinished, the next mission stays closed.
  forgetSent();
  tap("Button_next");
  EXPECT_EQ(dialogText(), lang("Mega_mission_not"));
  confirm();
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CNextMission)));

  // The first mission's stage: its map opens in place of the screen.
  const MegaMission& first = chain(kKilnstripe).missions.begin()->second;
  tap("Button_go");
  EXPECT_FALSE(isOpen<CCPetMega>());
  ASSERT_NE(runningScene()->getChildByTag(TAG_STAGE_HUB), nullptr);
  frame();
  EXPECT_EQ(CGlodalTollgate::GetInstance()->GetTollgateId(), first.mission_condition);
  shot("mega-go-stage");
  tap("Button_jingruzhandou");
  winBattle();
  backToTown();

  // A gym's win.
  openMega();
  EXPECT_EQ(textOf("Label_num", panel("Panel_task")), "1/1");
  tap("Button_next");
  EXPECT_EQ(lastSent<pro_mega_relic::CNextMission>(game_cmd::CNextMission)->cur_mission_id(),
            chain(kKilnstripe).firstMissionId());
  EXPECT_EQ(textOf("Label_num", panel("Panel_task")), "0/1");
  tap("Button_go");
  EXPECT_FALSE(isOpen<CCPetMega>());
  ASSERT_TRUE(advanceUntil([this] { return canTap("Button_tiaozhan"); }));
  tap("Button_tiaozhan");
  tap(kFirstGym);
  winBattle();
  backToTown();

  // The items are held already; go shows where they fall.
  openMega();
  tap("Button_next");
  EXPECT_TRUE(widget("Image_prop", panel("Panel_task"))->isVisible());
  EXPECT_EQ(textOf("Label_num", panel("Panel_task")), "0/3") << "the count comes only when the screen opens";
  tap("Button_go");
  EXPECT_TRUE(isOpen<DiaoLuoLayer>());
  EXPECT_TRUE(isOpen<CCPetMega>());
  tap("Button_close", window<DiaoLuoLayer>());
  advance(0.5);
  mega().removeFromParent();
  openMega();
  EXPECT_EQ(textOf("Label_num", panel("Panel_task")), "3/3");

  // The last mission's battle begins at once.
  tap("Button_next");
  tap("Button_go");
  EXPECT_FALSE(isOpen<CCPetMega>());
  winBattle();
  backToTown();

  openMega();
  EXPECT_EQ(mega().shownPanel(), 2) << "the chain is complete";
  const int kiln = petOfKind(kKilnstripe);
  EXPECT_EQ(mega().megaPetId(), kiln);
  shot("mega-ready");
  tap("Button_jinhua");
  EXPECT_EQ(PetManager::getInstence()->findPet(kiln)->config_id, kPrimeKilnstripe);
  EXPECT_EQ(mega().shownPanel(), 0);
  EXPECT_EQ(mega().selectedPetConfigId(), kKilnstripe) << "the list keeps the base species";
  tap("Button_close");

  // The awakened pet fights with its mega form at hand, and plays its part to the end.
  CGlodalTollgate::GetInstance()->SetTollgateId(kToughStage);
  sendBeginStage(kToughStage);
  ASSERT_TRUE(advanceUntil([] { return runningBattle() != nullptr; }));
  const auto& ours = runningBattle()->m_ourPets;
  const auto awakened = std::ranges::find_if(ours, [](const auto& fighter) { return fighter->m_petId == kPrimeKilnstripe; });
  ASSERT_NE(awakened, ours.end());
  EXPECT_EQ((*awakened)->m_megaPetId, kMegaKilnstripe);
  EXPECT_NE((*awakened)->m_megaModelId, 0);
  // Only its own super skill is fired, so that the wave lasts until that skill has ended and the form is taken. A super
  // skill that the wave's end cuts short turns the fighter back as soon as the next wave begins.
  const engine::RefPtr<CCPetLayer> view = *awakened;
  const int card = static_cast<int>(awakened - ours.begin());
  bool fought = false, shown = false;
  watchBattle(*this, [&] {
    if (view->m_superSkillReady) tapCard(*this, card);
    const PetWarriors* fighter = runningBattle()->m_logic.GetPostWarPet(kPrimeKilnstripe);
    fought = fought || (fighter && fighter->GetPetMega().GetMegaType() == PetMega::Mega);
    shown = shown || view->m_isMega;
  });
  EXPECT_TRUE(fought) << "the super skill ended and the fighter took its mega form";
  EXPECT_TRUE(shown) << "the view swapped to the mega form";
  advance(6);
  expectFreshLoginAgrees();
}

TEST_F(Mega, AcceptingAnotherChainAsksToGiveUpTheRunningOne) {
  start(veteran());
  openMega();
  tap("Button_jierenwu");
  tap(kLochwarden);
  EXPECT_EQ(mega().shownPanel(), 0) << "another species shows its own chain";
  forgetSent();
  tap("Button_jierenwu");
  EXPECT_EQ(dialogText(), lang("get_Mega_mission"));
  confirm();
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CAcceptMission)));
  EXPECT_THAT(sent(), Contains(game_cmd::CGiveMission));
  tap("Button_jierenwu");
  tap(kKilnstripe);
  EXPECT_EQ(mega().shownPanel(), 0);
  tap(kLochwarden);
  EXPECT_EQ(mega().shownPanel(), 1);

  // A chain is for an owner of its species who lacks its form.
  const int owned = PetManager::getInstence()->findPetLvMax(kKilnstripe, false)->pet_id;
  PetManager::getInstence()->findPet(owned)->config_id = kPrimeKilnstripe;
  tap(kKilnstripe);
  tap("Button_jierenwu");
  EXPECT_EQ(dialogText(), lang("Mega_mission_get_not_pet", PetManager::getInstence()->getPetConfig(kKilnstripe)->name));
  confirm();
  PetManager::getInstence()->findPet(owned)->config_id = kKilnstripe;

  // The town's door asked again opens the screen afresh in place of the one that is open.
  openFeature(Feature::MegaEvolution);
  ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }));
  EXPECT_EQ(all<CCPetMega>().size(), 1u);
  EXPECT_EQ(mega().selectedPetConfigId(), kLochwarden) << "the running chain's species";
}

/// The reply changes the pet that the request named, also once the screen has closed.
TEST_F(Mega, AFinishedChainEvolvesItsPetAfterTheScreenHasClosed) {
  constexpr int kLastKilnstripeMission = 104;
  start(veteran().with([&](sandbox::Player& player) {
    sandbox::MegaRun& run = *player.mutable_mega();
    run.set_pet_config_id(kKilnstripe);
    run.set_mission_id(kLastKilnstripeMission);
    run.set_wins(1);
  }));
  openMega();
  EXPECT_EQ(mega().shownPanel(), 2);
  const int pet = mega().megaPetId();
  server().delay();
  tap("Button_jinhua");
  mega().removeFromParent();
  frame();
  server().behave();
  ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }));
  EXPECT_EQ(PetManager::getInstence()->findPet(pet)->config_id, kPrimeKilnstripe);
  expectFreshLoginAgrees();
}

TEST_F(Mega, ATransformTakesTheChosenPetAndItsPrice) {
  start(veteran().withGold(50'000).withItem(kMoonseed, 2));
  openMega();
  tap("CheckBox_qieye");
  EXPECT_EQ(mega().shownPanel(), 3);
  EXPECT_EQ(mega().selectedPetConfigId(), kWickpaw);
  EXPECT_EQ(textOf("AtlasLabel_own"), "2");
  shot("mega-transform");

  tap("Image_pet1");
  ASSERT_TRUE(isOpen<PetChooseLayer>());
  advance(1);
  shot("mega-transform-picker");
  std::vector<int> wickpaws;
  for (const auto& [id, pet] : PetManager::getInstence()->my_pets) {
    if (pet.config_id == kWickpaw && pet.status == pet_free) wickpaws.push_back(id);
  }
  ASSERT_EQ(wickpaws.size(), 2u);
  EXPECT_EQ(mega().chosenTransformPet(), wickpaws[0]) << "the first candidate, before any touch";
  tap(1, window<PetChooseLayer>());  // Its cells go in the order given.
  EXPECT_EQ(mega().chosenTransformPet(), wickpaws[1]);
  tap("Button_close", window<PetChooseLayer>());
  advance(0.5);

  tap("Button_gaizao");
  EXPECT_EQ(lastSent<pro_pet::CPetTransform>(game_cmd::CPetTransform)->pet_id(), wickpaws[1]);
  EXPECT_EQ(dialogText(), lang("Transform_Succ"));
  EXPECT_EQ(PetManager::getInstence()->findPet(wickpaws[1])->config_id, kTindertail);
  EXPECT_EQ(profile().nGameCoin, 50'000 - 20'000);
  EXPECT_EQ(CGlobalPropInfo::GetInstance()->propNum(kMoonseed), 0);
  EXPECT_EQ(textOf("AtlasLabel_own"), "0");
  confirm();
  expectFreshLoginAgrees();
}

TEST_F(Mega, ATransformIsRefusedForGoldThenItemsThenThePetsAtHand) {
  start(veteran().withItem(kMoonseed, 9));
  openMega();
  tap("CheckBox_qieye");
  struct Case {
    int row;
    int gold;
    int seeds;
    const char* refusal;
  };
  const Case cases[] = {
      {0, 10, 0, "not_enough_gold"},  // Gold is tested first.
      {0, 1'000'000, 1, "Prop_insufficient"},
      {3, 1'000'000, 9, "no_pet_team"},  // The only Kilnstripe fights in the team.
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.refusal);
    profile().nGameCoin = test.gold;
    CGlobalPropInfo::GetInstance()->propChange(kMoonseed, test.seeds);
    tap(test.row, window<CCPetMega>());
    forgetSent();
    tap("Button_gaizao");
    EXPECT_EQ(dialogText(), lang(test.refusal));
    confirm();
    EXPECT_THAT(sent(), Not(Contains(game_cmd::CPetTransform)));
  }
}

}  // namespace
