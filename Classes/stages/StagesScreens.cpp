#include <initializer_list>
#include <string>

#include "data/StageNumbers.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/Widget.h"
#include "shell/ScreenRegistry.h"
#include "stages/CCCollectLayer.h"
#include "stages/CCFBLayer.h"
#include "stages/DifficultyPopUp.h"
#include "stages/StageChecks.h"
#include "ui/WindowTags.h"

namespace {

constexpr int kShortStage = 10001;
constexpr int kLongStage = 10048;
constexpr int kEliteStage = 20002;

void openStageHub(ScreenHand& hand) { hand.tapBuilding("Panel_mx"); }

/// The voyage menu's card for a dungeon, and its go button.
void openDungeonCard(ScreenHand& hand, const char* card) {
  hand.tapBuilding("Panel_hhyl");
  hand.tap("Button_50", hand.widget(card));
}

/// The tile of the first place on a chapter's page; the others follow.
constexpr int kFirstPlaceTag = 101;

/// The chapter that the map's page shows, or 0 while no map is open.
int shownChapter(ScreenHand& hand) {
  const auto* label = dynamic_cast<const engine::AtlasLabel*>(hand.widget("LabelAtlas_dangqianGK"));
  return label ? std::atoi(label->getStringValue().c_str()) : 0;
}

/// From the open stage hub: the elite tab for an elite stage, the chapter's page, and the stage's tile.
void tapToStageFromHub(ScreenHand& hand, int stage) {
  const bool elite = isInEliteRange(stage);
  if (elite) {
    hand.tap("Button_jingying");
    hand.settle();
  }
  const int chapter = chapterOf(stage);
  for (int turns = 0; turns < chapterCount() && shownChapter(hand) != 0 && shownChapter(hand) != chapter; ++turns) {
    hand.tap(shownChapter(hand) < chapter ? "ImageView_you" : "ImageView_zuo");
    hand.settle();
  }
  hand.tap(kFirstPlaceTag + placeOfStage(elite, stage), hand.widget("ImageView_ditu_2"));
  hand.settle();
}

/// A stage won with every star offers its favourite button on the detail, until it is a favourite; the detail is closed again.
void addFavourites(ScreenHand& hand, std::initializer_list<int> stages) {
  for (const int stage : stages) {
    tapToStageFromHub(hand, stage);
    if (const engine::Widget* favourite = hand.widget("Button_3"); favourite && favourite->isTouchEnabled()) {
      hand.tap("Button_3");
    }
    hand.tap("Button_111");
    hand.settle();
  }
}

}  // namespace

void tapToStage(ScreenHand& hand, int stage) {
  openStageHub(hand);
  tapToStageFromHub(hand, stage);
}

void addStagesScreens(ScreenRegistry& registry) {
  registry.add({.name = "CCFBLayer", .tag = TAG_STAGE_HUB, .open = openStageHub});
  registry.add({.name = "CCOrdinaryLayer", .open = openStageHub});
  registry.add({.name = "CCEliteLayer", .open = [](ScreenHand& hand) {
                  openStageHub(hand);
                  hand.tap("Button_jingying");
                }});
  registry.add({.name = "CCFBRewardLayer", .open = [](ScreenHand& hand) {
                  openStageHub(hand);
                  hand.tap("Image_bg_0");
                }});
  // A passed stage opens from its tile on the chapter map.
  registry.add({.name = "CCFBMessageLayer", .open = [](ScreenHand& hand) { tapToStage(hand, kLongStage); }});
  registry.add({.name = "CCFBSweepLayer", .tag = TAG_SWEEP_RESULT, .open = [](ScreenHand& hand) {
                  tapToStage(hand, kShortStage);
                  hand.tap("Button_shaodang");
                }});
  registry.add({.name = "CCCollectLayer", .tag = TAG_STAGE_FAVOURITES, .open = [](ScreenHand& hand) {
                  openStageHub(hand);
                  addFavourites(hand, {kShortStage, kLongStage, kEliteStage});
                  hand.tap("Button_shouchang");  // the elite map's own favourites button
                }});
  registry.add({.name = "CCDayFBLayer", .tag = TAG_DAILY_DUNGEON, .open = [](ScreenHand& hand) {
                  openDungeonCard(hand, "Image_youlun");
                }});
  registry.add({.name = "CCMessageDayFBLayer", .tag = TAG_DAILY_DIFFICULTY, .open = [](ScreenHand& hand) {
                  openDungeonCard(hand, "Image_youlun");
                  hand.tap("Image_varkelu");
                }});
  registry.add({.name = "CCPavilionLayer", .tag = TAG_GYM_DUNGEON, .open = [](ScreenHand& hand) {
                  openDungeonCard(hand, "Image_daoguan");
                }});
  registry.add({.name = "CCPavilionMessageLayer", .tag = TAG_GYM_DIFFICULTY, .open = [](ScreenHand& hand) {
                  openDungeonCard(hand, "Image_daoguan");
                  hand.tap("Button_tiaozhan");
                }});
  // The stage detail and the gym carry the currency bar.
  registry.add({.name = "MainBgLayer", .open = [](ScreenHand& hand) { tapToStage(hand, kLongStage); }});
}
