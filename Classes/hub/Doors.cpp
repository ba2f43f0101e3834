#include "hub/Doors.h"

#include <algorithm>

#include "activity/LuaLayer.h"
#include "Chat/ChatSdkZeb.h"
#include "Chat/QandALayer.h"
#include "bag/BagLayer.h"
#include "bag/EquipStrengthLayer.h"
#include "bag/SellLayer.h"
#include "bag/TeamLayer.h"
#include "collection/CCActivationPetLayer.h"
#include "collection/CCFeedShopLayer.h"
#include "collection/CCPetMapLayer.h"
#include "collection/CCPetReCallLayer.h"
#include "data/FoodShopRules.h"
#include "data/GlobalUserInfo.h"
#include "engine/core/Log.h"
#include "guild/GuildCampLayer.h"
#include "hub/CCChampionRoadLayer.h"
#include "hub/CCCollectionLayer.h"
#include "hub/CCCollectionPvpLayer.h"
#include "hub/MainLayer.h"
#include "hub/MainUIScene.h"
#include "hub/MidasLayer.h"
#include "mail/MailLayer.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/rascal.pb.h"
#include "net/msg/shop.pb.h"
#include "pets/PetDetailLayer.h"
#include "pets/PetStrenthPulic.h"
#include "profile/RoleInfoLayer.h"
#include "profile/RoleXxLayer.h"
#include "shop/BlessLayer.h"
#include "shop/CCVIPLayer.h"
#include "shop/ShopNiudanLayer.h"
#include "stages/CCFBLayer.h"
#include "stages/tower/CCTowerLayer.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"
#include "welfare/GiftLayer.h"

namespace {

using namespace game_cmd;

/// The entrance of a feature that is opened by the answer to a request without a body.
template <GameCmd request>
void ask(int) {
  GAME_SEND(request, nullptr, true);
}

void askForLand(int) {
  pro_rascal::CGetRescal request;
  request.set_area(0);
  GAME_SEND(CGetRescal, &request, true);
}

/// The reply does not name its shop, so the player's record keeps it.
void askForShop(int shop) {
  profile().nCurSeleShopId = shop;
  pro_shop::CGetShopItems request;
  request.set_shop_id(shop);
  GAME_SEND(CGetShopItems, &request, true);
}

/// With a pet's config id, the activation of its entry.
void openHandbook(int petId) {
  if (petId == 0) return CCPetMapLayer::show();
  CCActivationPetLayer::show(petId);
}

/// A tab of the task window; the tasks tab is reached through the daily activities, as the level-up pop-up does.
void openTasks(int tab) {
  GiftLayer* window = GiftLayer::createAndAddToCurrentScene(GiftTab_DayActivity);
  if (tab == GiftTab_Task) window->gotoIndex(GiftTab_Task);
}

void openGoldExchange(int) { MidasLayer::createAndAddToCurrentScene()->show(); }

/// An open forge keeps its tab; a piece's id chooses that piece in it.
void openForge(int equipId) {
  EquipStrengthLayer* forge = EquipStrengthLayer::createAndAddToCurrentScene();
  if (forge && equipId != 0) forge->reloadAndSelect(equipId);
}

void openEnchanting(int) {
  if (EquipStrengthLayer* forge = EquipStrengthLayer::createAndAddToCurrentScene()) forge->gotoFumo();
}

/// An open hub keeps its tab; a pet id chooses that pet in it.
void openPetGrowth(int petId) {
  if (petId == 0)
    PetStrenthPulic::createAndAddToCurrentScene();
  else
    PetStrenthPulic::createAndAddToCurrentScene(petId);
}

void openPetGrowthTab(int tab) {
  PetStrenthPulic* hub = PetStrenthPulic::createAndAddToCurrentScene();
  if (hub && tab >= 0 && tab < kSubViewCount) hub->gotoSubView(static_cast<SubViewType>(tab));
}

/// Over the hub, below its pop-ups' dialogs: the choice stays until a camp is granted.
void openCampChoice(int mode) {
  constexpr int kCampChoiceZ = 10;
  if (MainUIScene* hub = MainUIScene::running()) hub->addChild(GuildCampLayer::create(mode), kCampChoiceZ);
}

/// The trainer's shop hands back to a new training screen; the feed tab's, which is also the door's own, lists the food again.
/// No other shop opens.
void openFoodShop(int shop) {
  constexpr int kOverFeedTab = 100;
  if (shop == 0) shop = kFeedTabFoodShop;
  if ((shop != kTrainerFoodShop && shop != kFeedTabFoodShop) || !runningScene()) return;
  CCFeedShopLayer* window = CCFeedShopLayer::create(shop);
  if (!window) return;
  if (shop == kTrainerFoodShop) {
    window->setOnClose([] { RoleXxLayer::show(); });
    runningScene()->addChild(window);
  } else {
    window->setOnClose([] {
      if (auto* hub = findWindow<PetStrenthPulic>(PetStrenthPulic::kTag)) hub->updateFood();
    });
    runningScene()->addChild(window, kOverFeedTab);
  }
}

constexpr bool kBuilt = true;

/// In the order of the enumeration, which `doors` checks.
constexpr Door kDoors[] = {
    {Feature::Town, "the town", [](int) { restoreMainLayer(); }, kBuilt},
    {Feature::Stages, "the stages", [](int stage) { OpenFB(stage, 0); }, kBuilt},
    {Feature::Tower, "the tower", [](int) { enterTower(); }, kBuilt},
    {Feature::AdventureMenu, "the adventure menu", [](int) { CCCollectionLayer::show(); }, kBuilt},
    {Feature::PvpMenu, "the battle menu", [](int) { CCCollectionPvpLayer::show(); }, kBuilt},
    {Feature::ChampionRoad, "the champion road", [](int) { CCChampionRoadLayer::show(); }, kBuilt},
    {Feature::GoldExchange, "the gold exchange", openGoldExchange, kBuilt},
    {Feature::DailyDungeons, "the daily dungeons", ask<CRaiderTollgate>, kBuilt},
    {Feature::Gyms, "the gyms", ask<CDoKawnTollgate>, kBuilt},

    {Feature::Arena, "the arena", ask<CPVPInfo>, kBuilt},
    {Feature::Occupation, "the occupation", askForLand, kBuilt},
    {Feature::MegaEvolution, "mega evolution", ask<CGetCurMission>, kBuilt},
    {Feature::CatchingContest, "the catching contest", ask<CGetPetGird>, kBuilt},
    {Feature::LegendaryEvent, "the legendary event", ask<CGetZorvathGifeData>, kBuilt},
    {Feature::Guild, "the guild", ask<CGuildInfo>, kBuilt},
    {Feature::Shops, "the shops", askForShop, kBuilt},
    {Feature::Chat, "the chat", ask<CGuildID>, kBuilt},

    {Feature::Lottery, "the lottery", [](int) { ShopNiudanLayer::createAndAddToCurrentScene(); }, kBuilt},
    {Feature::PetGrowth, "pet growth", openPetGrowth, kBuilt},
    {Feature::PetGrowthTab, "a tab of pet growth", openPetGrowthTab, kBuilt},
    {Feature::Devouring, "the devour tab", [](int) { openPetGrowthTab(SUBVIEW_TUNSHI); }, kBuilt},
    {Feature::PetSale, "selling pets", [](int) { SellLayer::createAndAddToCurrentScene()->show(BAG_PET); }, kBuilt},
    {Feature::PetDetails, "the pet details", openPetDetails, kBuilt},
    {Feature::Forge, "the forge", openForge, kBuilt},
    {Feature::Enchanting, "the forge's enchant tab", openEnchanting, kBuilt},
    {Feature::Bag, "the bag", [](int tab) { BagLayer::createAndAddToCurrentScene(static_cast<BagState>(tab)); }, kBuilt},
    {Feature::Team, "the team", [](int) { TeamLayer::createAndAddToCurrentScene(); }, kBuilt},
    {Feature::Handbook, "the handbook", openHandbook, kBuilt},
    {Feature::PetRecall, "a handbook pet's recall", [](int petId) { CCPetReCallLayer::showForEntry(petId); }, kBuilt},
    {Feature::PetFoodShop, "the pet-food shop", openFoodShop, kBuilt},
    {Feature::Mail, "the mail", [](int) { MailLayer::MailShow(); }, kBuilt},
    {Feature::PrayerDraw, "the prayer draw", [](int) { BlessLayer::createAndAddToCurrentScene(); }, kBuilt},
    {Feature::TopUp, "top-up", [](int) { openVipScreen(); }, kBuilt},
    {Feature::VipPages, "the VIP pages", [](int) { openVipScreen(); }, kBuilt},
    {Feature::Profile, "the profile", [](int) { RoleInfoLayer::createAndAddToCurrentScene()->show(); }, kBuilt},
    {Feature::QuestionBox, "the question box", [](int) { QandALayer::createAndAddToCurrentScene(); }, kBuilt},
    {Feature::SignIn, "the welfare hall's sign-in", [](int) { GiftLayer::createAndAddToCurrentScene(GiftTab_SignIn); }, kBuilt},
    {Feature::Tasks, "the welfare hall's tasks", openTasks, kBuilt},
    {Feature::TrainerPractice, "trainer practice", [](int) { RoleXxLayer::show(); }, kBuilt},
    {Feature::TeamBattles, "team battles", [](int) { LuaLayer::getInstence()->OpenTB(); }, kBuilt},
    {Feature::ChatSdk, "the chat SDK", [](int) { handPlayerToChatSdk(); }, kBuilt},
    {Feature::CampChoice, "the camp choice", openCampChoice, kBuilt},
};

constexpr bool isInOrder() {
  for (std::size_t i = 0; i < std::size(kDoors); ++i) {
    if (kDoors[i].feature != static_cast<Feature>(i)) return false;
  }
  return kDoors[std::size(kDoors) - 1].feature == Feature::CampChoice;
}
static_assert(isInOrder(), "one door for each feature, in the order of the enumeration");

}  // namespace

std::span<const Door> doors() { return kDoors; }

const Door& doorOf(Feature feature) { return kDoors[static_cast<std::size_t>(feature)]; }

void openFeature(Feature feature, int target) {
  const Door& door = doorOf(feature);
  if (!door.open) return showClosedDoor(feature);
  door.open(target);
}

void showClosedDoor(Feature feature) {
  noteUnbuilt(feature);
  // A tutorial that led here cannot go on behind the door. Its finger would point into nothing, and keep every touch from the
  // dialog.
  if (auto* guide = findWindow<CCNewbieGuideLayer>(TAG_NEWBIE_GUIDE)) {
    guide->removeFromParent();
    profile().Enum_NewbieGuideIndex = kGuideFinished;
  }
  showMessage("not_available_yet");
}

void noteUnbuilt(Feature feature) { engine::notBuiltYet(doorOf(feature).name); }
