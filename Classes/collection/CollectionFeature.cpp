/*
 * Registers the collection screens with the shell: a door for each feature, the reply handlers and
 * the screens. A door pairs a test for whether its window shows with the action that opens it. For
 * mega evolution and the contest that action only sends a request to the server, while the other
 * three build their window at once.
 */
#include "collection/CCActivationPetLayer.h"
#include "collection/CCCatchPet.h"
#include "collection/CCFeedShopLayer.h"
#include "collection/CCPetMapLayer.h"
#include "collection/CCPetMega.h"
#include "collection/CCPetReCallLayer.h"
#include "data/FoodShopRules.h"
#include "net/msg/game_cmd.pb.h"
#include "pets/PetStrenthPulic.h"
#include "shell/FeatureEdges.h"
#include "shell/ScreenRegistry.h"
#include "ui/Window.h"

void addCollectionReplies(HubRoutes& routes);
void addMegaReplies(HubRoutes& routes);
void addCollectionScreens(ScreenRegistry& registry);

namespace {

/// With a pet's config id, the activation of its entry.
void openHandbook(int petId) {
  if (petId == 0) return CCPetMapLayer::show();
  CCActivationPetLayer::show(petId);
}

/// The trainer's shop hands back to a new training screen; the feed tab's, which is also the door's own, lists the food again.
/// No other shop opens.
void openFoodShop(int shop) {
  constexpr int kOverFeedTab = 100;
  // The door's 0 stands for the feed tab's shop, so it must be replaced before the test below,
  // which lets only the two known shops through.
  if (shop == 0) shop = kFeedTabFoodShop;
  if ((shop != kTrainerFoodShop && shop != kFeedTabFoodShop) || !runningScene()) return;
  CCFeedShopLayer* window = CCFeedShopLayer::create(shop);
  if (!window) return;
  if (shop == kTrainerFoodShop) {
    // Runs on closing, so the training screen is made anew after the purchases.
    window->setOnClose([] { openFeature(Feature::TrainerPractice); });
    runningScene()->addChild(window);
  } else {
    window->setOnClose([] {
      // The feed tab's window is looked up on closing and not captured, because it may be gone by
      // then; in that case there is nothing to refresh.
      if (auto* hub = findWindow<PetStrenthPulic>(PetStrenthPulic::kTag)) hub->updateFood();
    });
    runningScene()->addChild(window, kOverFeedTab);
  }
}

}  // namespace

void addCollectionFeature(FeatureEdges& edges) {
  edges.door(Feature::MegaEvolution, "mega evolution", isShowing<CCPetMega>, askFor<game_cmd::CGetCurMission>);
  edges.door(Feature::CatchingContest, "the catching contest", isShowing<CCCatchPet>, askFor<game_cmd::CGetPetGird>);
  edges.door(Feature::Handbook, "the handbook", isShowing<CCPetMapLayer>, openHandbook);
  edges.door(Feature::PetRecall, "a handbook pet's recall", isShowing<CCPetReCallLayer>,
             [](int petId) { CCPetReCallLayer::showForEntry(petId); });
  edges.door(Feature::PetFoodShop, "the pet-food shop", isShowing<CCFeedShopLayer>, openFoodShop);
  edges.replies(addCollectionReplies);
  edges.replies(addMegaReplies);
  edges.screens("collection", addCollectionScreens);
}
