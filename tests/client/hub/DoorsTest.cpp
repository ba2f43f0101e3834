/*
 * Visits every entry that doors() returns and checks that opening its feature leaves a
 * recognisable sign in the running client. One veteran logs in, and then for each door the town
 * scene is rebuilt, openFeature() is called and a predicate from a map is asked for the result.
 * The predicates read the client's current state, usually whether a window of some class is open,
 * so they only make sense after the frames that open() spends. All doors share the one login, so
 * changes to the player's data carry over from one door to the next.
 */
#include <algorithm>
#include <functional>
#include <map>

#include "Chat/ChatLayer.h"
#include "Chat/QandALayer.h"
#include "bag/BagLayer.h"
#include "bag/EquipStrengthLayer.h"
#include "bag/SellLayer.h"
#include "bag/TeamLayer.h"
#include "collection/CCCatchPet.h"
#include "collection/CCFeedShopLayer.h"
#include "collection/CCPetMapLayer.h"
#include "collection/CCPetMega.h"
#include "collection/CCPetReCallLayer.h"
#include "common/PetDetailLayer.h"
#include "data/GlobalPetMap.h"
#include "guild/GuildCampLayer.h"
#include "guild/GuildJoinCreateLayer.h"
#include "hub/CCChampionRoadLayer.h"
#include "hub/CCCollectionLayer.h"
#include "hub/CCCollectionPvpLayer.h"
#include "hub/Doors.h"
#include "hub/MainLayer.h"
#include "hub/MainUIScene.h"
#include "hub/MidasLayer.h"
#include "hub/RollBackgroundLayer.h"
#include "legend/CCKelvadraLayer.h"
#include "legend/CCKelvadraPKLayer.h"
#include "mail/MailLayer.h"
#include "occupation/CCOccupationLayer.h"
#include "pets/PetStrenthPulic.h"
#include "profile/RoleInfoLayer.h"
#include "profile/RoleXxLayer.h"
#include "pvp/CCPvPLayer.h"
#include "shop/BlessLayer.h"
#include "shop/CCShopLayer.h"
#include "shop/CCVIPLayer.h"
#include "shop/ShopNiudanLayer.h"
#include "stages/CCDayFBLayer.h"
#include "stages/CCFBLayer.h"
#include "stages/CCPavilionLayer.h"
#include "stages/tower/CCTowerLayer.h"
#include "teambattle/CCTeamBattleLayer.h"
#include "tests/harness/game/GameTest.h"
#include "ui/CCNewbieGuideLayer.h"
#include "welfare/GiftLayer.h"

using namespace engine;

namespace {

// Holds no state of its own. The predicates in kOpened receive it from outside the test body, so
// they can use only the public members it inherits, such as isOpen(), window() and dialogText().
class Doors : public GameTest {
protected:
  // A fresh scene drops the windows of the previous door, so a leftover can't satisfy the next
  // predicate. SignIn and Tasks, for example, both pass on an open GiftLayer; without the reset
  // the second would pass even if its own door did nothing.
  void backToTown() {
    director().replaceScene(MainUIScene::create());
    frame(4);
  }

  /// Lets the request of an entrance come back.
  void open(Feature feature) {
    openFeature(feature);
    frame(4);
  }
};

/// How each built door shows that it has opened. A feature that gets built needs a line here.
const std::map<Feature, std::function<bool(Doors&)>> kOpened = {
    {Feature::Town, [](const Doors&) { return mainLayer() && mainLayer()->isVisible(); }},
    {Feature::Stages, [](const Doors& game) { return game.isOpen<CCFBLayer>(); }},
    {Feature::Tower, [](const Doors& game) { return game.isOpen<CCTowerLayer>(); }},
    {Feature::AdventureMenu, [](const Doors& game) { return game.isOpen<CCCollectionLayer>(); }},
    {Feature::PvpMenu, [](const Doors& game) { return game.isOpen<CCCollectionPvpLayer>(); }},
    {Feature::ChampionRoad, [](const Doors& game) { return game.isOpen<CCChampionRoadLayer>(); }},
    {Feature::GoldExchange, [](const Doors& game) { return game.isOpen<MidasLayer>(); }},
    {Feature::DailyDungeons, [](const Doors& game) { return game.isOpen<CCDayFBLayer>(); }},
    {Feature::Gyms, [](const Doors& game) { return game.isOpen<CCPavilionLayer>(); }},
    {Feature::Arena, [](const Doors& game) { return game.isOpen<CCPvPLayer>(); }},
    {Feature::Forge, [](const Doors& game) { return game.isOpen<EquipStrengthLayer>(); }},
    {Feature::Enchanting,
     [](const Doors& game) {
       // Forge and Enchanting share this window class, so the open tab tells them apart. The
       // pointer is tested first because window() gives null when no such window is open.
       const auto* forge = game.window<EquipStrengthLayer>();
       return forge && forge->currentTab() == EquipStrengthLayer::kFumo;
     }},
    {Feature::Profile, [](const Doors& game) { return game.isOpen<RoleInfoLayer>(); }},
    {Feature::TrainerPractice, [](const Doors& game) { return game.isOpen<RoleXxLayer>(); }},
    {Feature::PetSale, [](const Doors& game) { return game.isOpen<SellLayer>(); }},
    {Feature::Shops, [](const Doors& game) { return game.isOpen<CCShopLayer>(); }},
    {Feature::Lottery, [](const Doors& game) { return game.isOpen<ShopNiudanLayer>(); }},
    {Feature::TopUp, [](const Doors& game) { return game.isOpen<CCVIPLayer>(); }},
    {Feature::PrayerDraw, [](const Doors& game) { return game.isOpen<BlessLayer>(); }},
    {Feature::SignIn, [](const Doors& game) { return game.isOpen<GiftLayer>(); }},
    {Feature::Tasks, [](const Doors& game) { return game.isOpen<GiftLayer>(); }},
    {Feature::VipPages, [](const Doors& game) { return game.isOpen<CCVIPLayer>(); }},
    {Feature::Bag, [](const Doors& game) { return game.isOpen<BagLayer>(); }},
    {Feature::PetGrowth, [](const Doors& game) { return game.isOpen<PetStrenthPulic>(); }},
    {Feature::PetGrowthTab, [](const Doors& game) { return game.isOpen<PetStrenthPulic>(); }},
    {Feature::Devouring,
     [](const Doors& game) {
       // The same window also serves PetGrowth and PetGrowthTab, which accept any sub-view; only
       // this entry insists on one.
       const auto* hub = game.window<PetStrenthPulic>();
       return hub && hub->getCurrentSubView() == SUBVIEW_TUNSHI;
     }},
    {Feature::PetDetails, [](const Doors& game) { return game.isOpen<PetDetailLayer>(); }},
    {Feature::Team, [](const Doors& game) { return game.isOpen<TeamLayer>(); }},
    {Feature::CatchingContest, [](const Doors& game) { return game.isOpen<CCCatchPet>(); }},
    {Feature::Handbook, [](const Doors& game) { return game.isOpen<CCPetMapLayer>(); }},
    {Feature::PetRecall, [](const Doors& game) { return game.isOpen<CCPetReCallLayer>(); }},
    {Feature::Chat, [](const Doors& game) { return game.isOpen<ChatLayer>(); }},
    {Feature::Mail, [](const Doors& game) { return game.isOpen<MailLayer>(); }},
    {Feature::ChatSdk,
     [](Doors& game) { return std::ranges::count(game.java().calls(), "initWBZPlus", &engine::java::Call::method) > 0; }},
    {Feature::QuestionBox, [](const Doors& game) { return game.isOpen<QandALayer>(); }},
    // The server's calendar decides which week of the event it is.
    {Feature::LegendaryEvent,
     [](const Doors& game) {
       // One of three results is enough: either event screen, or the dialog with the not_open_8
       // text. A door that opens nothing and says nothing still fails.
       return game.isOpen<CCKelvadraLayer>() || game.isOpen<CCKelvadraPKLayer>() || game.dialogText() == lang("not_open_8");
     }},
    {Feature::Guild, [](const Doors& game) { return game.isOpen<GuildJoinCreateLayer>(); }},
    {Feature::CampChoice, [](const Doors& game) { return game.isOpen<GuildCampLayer>(); }},
    {Feature::Occupation, [](const Doors& game) { return game.isOpen<CCOccupationLayer>(); }},
    {Feature::PetFoodShop, [](const Doors& game) { return game.isOpen<CCFeedShopLayer>(); }},
    {Feature::MegaEvolution, [](const Doors& game) { return game.isOpen<CCPetMega>(); }},
    {Feature::TeamBattles, [](const Doors& game) { return game.isOpen<CCTeamBattleLayer>(); }},
};

TEST_F(Doors, EveryFeatureOpens) {
  // Level gates turn a newcomer away at entrances such as the guild, and a refusal dialog is not
  // the sign that those predicates look for.
  start(veteran());
  // A recall opens from the book, which arrives a moment after the town.
  ASSERT_TRUE(advanceUntil([] { return CCGlobalPetMap::GetInstance()->getTotalActiveNum() > 0; }));
  // The list comes from the client and not from this test, so a door added there is visited here
  // without an edit and is reported below until kOpened has a line for it.
  for (const Door& door : doors()) {
    // The reset comes before each door and not after it, so the first door starts from the same
    // state as the others.
    backToTown();
    // The town's own door brings it back; everything else is opened over it.
    if (door.feature == Feature::Town) RemoveMainLayer();
    // Straight after backToTown() the Town predicate already holds, so only the removal above
    // makes this call prove anything for that door.
    open(door.feature);
    const auto opened = kOpened.find(door.feature);
    if (opened == kOpened.end()) {
      // ADD_FAILURE is not fatal, and neither is the EXPECT below, so the loop goes on and a
      // single run names each door that fails.
      ADD_FAILURE() << "the test does not know how " << door.name << " shows";
    } else {
      // Most signs are windows. ChatSdk has none to look for and is judged by a recorded Java call
      // instead.
      EXPECT_TRUE(opened->second(*this)) << door.name;
    }
  }
}

}  // namespace
