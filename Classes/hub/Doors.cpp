#include "hub/Doors.h"

#include <algorithm>

#include "Chat/ChatSdkZeb.h"
#include "Chat/QandALayer.h"
#include "activity/LuaLayer.h"
#include "bag/BagLayer.h"
#include "bag/EquipStrengthLayer.h"
#include "bag/SellLayer.h"
#include "bag/TeamLayer.h"
#include "collection/CCActivationPetLayer.h"
#include "collection/CCFeedShopLayer.h"
#include "collection/CCPetMapLayer.h"
#include "collection/CCPetReCallLayer.h"
#include "common/PetDetailLayer.h"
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

/// Over the hub, below its pop-ups' dialogs: the choice stays until a camp is granted. One stands at a time, or a second
/// would take the first one's reply.
void openCampChoice(int mode) {
  constexpr int kCampChoiceZ = 10;
  MainUIScene* hub = MainUIScene::running();
  const auto isCampChoice = [](const auto& child) { return dynamic_cast<const GuildCampLayer*>(child.get()) != nullptr; };
  if (hub && std::ranges::none_of(hub->getChildren(), isCampChoice)) hub->addChild(GuildCampLayer::create(mode), kCampChoiceZ);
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

/// In the order of the enumeration, which `doors` checks.
constexpr Door kDoors[] = {
    {Feature::Town, "the town", [](int) { restoreMainLayer(); }},
    {Feature::Stages, "the stages", [](int stage) { OpenFB(stage, 0); }},
    {Feature::Tower, "the tower", [](int) { enterTower(); }},
    {Feature::AdventureMenu, "the adventure menu", [](int) { CCCollectionLayer::show(); }},
    {Feature::PvpMenu, "the battle menu", [](int) { CCCollectionPvpLayer::show(); }},
    {Feature::ChampionRoad, "the champion road", [](int) { CCChampionRoadLayer::show(); }},
    {Feature::GoldExchange, "the gold exchange", openGoldExchange},
    {Feature::DailyDungeons, "the daily dungeons", ask<CRaiderTollgate>},
    {Feature::Gyms, "the gyms", ask<CDoKawnTollgate>},

    {Feature::Arena, "the arena", ask<CPVPInfo>},
    {Feature::Occupation, "the occupation", askForLand},
    {Feature::MegaEvolution, "mega evolution", ask<CGetCurMission>},
    {Feature::CatchingContest, "the catching contest", ask<CGetPetGird>},
    {Feature::LegendaryEvent, "the legendary event", ask<CGetZorvathGifeData>},
    {Feature::Guild, "the guild", ask<CGuildInfo>},
    {Feature::Shops, "the shops", askForShop},
    {Feature::Chat, "the chat", ask<CGuildID>},

    {Feature::Lottery, "the lottery", [](int) { ShopNiudanLayer::createAndAddToCurrentScene(); }},
    {Feature::PetGrowth, "pet growth", openPetGrowth},
    {Feature::PetGrowthTab, "a tab of pet growth", openPetGrowthTab},
    {Feature::Devouring, "the devour tab", [](int) { openPetGrowthTab(SUBVIEW_TUNSHI); }},
    {Feature::PetSale, "selling pets", [](int) { SellLayer::createAndAddToCurrentScene()->show(BAG_PET); }},
    {Feature::PetDetails, "the pet details", openPetDetails},
    {Feature::Forge, "the forge", openForge},
    {Feature::Enchanting, "the forge's enchant tab", openEnchanting},
    {Feature::Bag, "the bag", [](int tab) { BagLayer::createAndAddToCurrentScene(static_cast<BagState>(tab)); }},
    {Feature::Team, "the team", [](int) { TeamLayer::createAndAddToCurrentScene(); }},
    {Feature::Handbook, "the handbook", openHandbook},
    {Feature::PetRecall, "a handbook pet's recall", [](int petId) { CCPetReCallLayer::showForEntry(petId); }},
    {Feature::PetFoodShop, "the pet-food shop", openFoodShop},
    {Feature::Mail, "the mail", [](int) { MailLayer::MailShow(); }},
    {Feature::PrayerDraw, "the prayer draw", [](int) { BlessLayer::createAndAddToCurrentScene(); }},
    {Feature::TopUp, "top-up", [](int) { openVipScreen(); }},
    {Feature::VipPages, "the VIP pages", [](int) { openVipScreen(); }},
    {Feature::Profile, "the profile", [](int) { RoleInfoLayer::createAndAddToCurrentScene()->show(); }},
    {Feature::QuestionBox, "the question box", [](int) { QandALayer::createAndAddToCurrentScene(); }},
    {Feature::SignIn, "the welfare hall's sign-in", [](int) { GiftLayer::createAndAddToCurrentScene(GiftTab_SignIn); }},
    {Feature::Tasks, "the welfare hall's tasks", openTasks},
    {Feature::TrainerPractice, "trainer practice", [](int) { RoleXxLayer::show(); }},
    {Feature::TeamBattles, "team battles", [](int) { LuaLayer::getInstence()->OpenTB(); }},
    {Feature::ChatSdk, "the chat SDK", [](int) { handPlayerToChatSdk(); }},
    {Feature::CampChoice, "the camp choice", openCampChoice},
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

void openFeature(Feature feature, int target) { doorOf(feature).open(target); }
