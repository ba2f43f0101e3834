/*
 * Plays the stage map from the town building through stage detail and battle to the result, and
 * checks what each step unlocks, costs and refuses. The fixture opens the map or a single stage
 * and then forgets the messages sent so far, so a test sees just what its own taps send. Some
 * tests write the client's profile directly to reach a state and redraw; others fight real battles
 * and then compare with a fresh login. The rest look at when backdrops are decoded, and at whether
 * the pointer and the tutorial's bubble cover anything on the map.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <memory>

#include "battle_view/CCGamePKLayer.h"
#include "data/GlobalUserInfo.h"
#include "data/StageNumbers.h"
#include "engine/core/Files.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Widgets.h"
#include "hub/MainLayer.h"
#include "hub/RollBackgroundLayer.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/tollgate.pb.h"
#include "stages/CCEliteLayer.h"
#include "stages/CCFBLayer.h"
#include "stages/CCFBMessageLayer.h"
#include "stages/CCFBRewardLayer.h"
#include "stages/CCOrdinaryLayer.h"
#include "stages/StageChecks.h"
#include "stages/StageGuide.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/GameTest.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/CCPromptLayer.h"
#include "ui/CCUpgradeLayer.h"
#include "ui/CCUseTLLayer.h"
#include "ui/RewardAlert.h"
#include "ui/VIPAndDiamondAlert.h"

using namespace engine;
using namespace testing;

namespace {

// All 16 stages of the first chapter are passed, and the first elite stage has its three stars and
// its three plays behind it, so another fight there must be bought.
PlayerSetup withEliteSpent(const PlayerSetup& player) {
  return player.withStagesPassed(10001, 10016).with([](sandbox::Player& saved) {
    pro_tollgate::TollgateInfo* elite = saved.mutable_progress()->add_tollgate_infos();
    elite->set_tollgate_id(20001);
    elite->set_max_star(3);
    elite->set_play_times(3);
  });
}

/// The part of a picture that shows, in the space of the widget that draws it: its clear edge left out.
Rect drawnPart(const Widget& image, const std::string& picture) {
  // Pixels with an alpha below 64 of 255 count as clear, so faint shadows and soft edges do not
  // widen the result.
  constexpr Uint8 kSeen = 64;
  // Both surfaces free themselves on each way out, and a null pointer is not passed to
  // SDL_FreeSurface. A picture that fails to load leads to an empty rectangle, which the caller
  // asserts against.
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(files::fullPath(picture).c_str()), SDL_FreeSurface);
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> pixels(
      loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
  if (!pixels) return {};
  // The bounds start inside out, so the first seen pixel sets all four of them.
  int left = pixels->w, right = -1, top = pixels->h, bottom = -1;
  for (int y = 0; y < pixels->h; ++y) {
    // Rows are stepped by the pitch, which may be wider than the pixels. RGBA32 puts the alpha in
    // the fourth byte of each pixel whatever the byte order.
    const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
    for (int x = 0; x < pixels->w; ++x) {
      if (row[4 * x + 3] < kSeen) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  const Rect whole = image.localBounds();
  const float scaleX = whole.size.width / static_cast<float>(pixels->w),
              scaleY = whole.size.height / static_cast<float>(pixels->h);
  // Picture rows count down from the top while the widget's y grows up, so the vertical offset is
  // the clear rows beneath: with a height of 100 and a last seen row of 89 it is 10. The 1 is
  // added because both ends are included: columns 10 to 19 are 10 wide.
  return {whole.origin + Vec2{left * scaleX, (pixels->h - 1 - bottom) * scaleY},
          {(right - left + 1) * scaleX, (bottom - top + 1) * scaleY}};
}

bool overlaps(const Rect& one, const Rect& other) { return !one.intersection(other).isEmpty(); }

class Stages : public GameTest {
protected:
  void openMap(const PlayerSetup& player, Size screen = {960, 640}) {
    start(player, screen);
    tapBuilding("Panel_mx");
    forgetSent();
  }

  void openStage(const PlayerSetup& player, int stage) {
    start(player);
    // OpenFB answers 1 when the stage was opened and 0 when it was not.
    ASSERT_EQ(OpenFB(stage, 0), 1);
    frame();
    forgetSent();
  }

  // The places on the map are tagged from 101, so index 0 is the chapter's first stage.
  Widget* place(int index) const { return widget("ImageView_ditu_2")->child(101 + index); }

  // Lists the indexes that answer a tap, in rising order, which lets the tests compare them with
  // ElementsAre.
  std::vector<int> playablePlaces() const {
    std::vector<int> places;
    for (int index = 0; index < kNormalStagesPerChapter; ++index) {
      if (canTap(place(index))) places.push_back(index);
    }
    return places;
  }

  /// From the map, through the detail and the battle, to its result once its rewards have shown.
  void fightStageAt(int index) {
    tap(place(index));
    tap("Button_jingruzhandou");
    ASSERT_NE(runningBattle(), nullptr);
    playBattle(*this);
    ASSERT_TRUE(advanceUntil([&] { return widget("Button_TuiChu") != nullptr; }));
    advance(6);
    // A win may raise the level, and the window that announces it would lie over the exit button.
    if (auto* levelUp = window<CCUpgradeLayer>()) levelUp->removeFromParent();
  }
  /// The same, and back to the map.
  void winStageAt(int index) {
    // A failed ASSERT leaves only the function that it stands in; without this wrapper the test
    // would go on as if the fight had ended.
    ASSERT_NO_FATAL_FAILURE(fightStageAt(index));
    tap("Button_TuiChu");
    ASSERT_TRUE(isOpen<CCFBLayer>());
  }

  void turn(const char* arrow) {
    tap(arrow);
    advance(0.3);
  }
};

TEST_F(Stages, ANewcomerHasOneStageAndNothingElse) {
  openMap(newcomer());
  shot("map-newcomer");
  EXPECT_THAT(playablePlaces(), ElementsAre(0));
  EXPECT_FALSE(canTap("ImageView_zuo") || canTap("ImageView_you"));
  tap("Button_jingying");
  EXPECT_EQ(dialogText(), lang("no_open_Elite"));
  confirm();
  EXPECT_EQ(OpenFB(10001, 0), 0);
  advance(kSettleSeconds);
  confirm();

  tap(place(0));
  shot("stage-detail-new");
  EXPECT_FALSE(canTap("Button_shaodang") || canTap("Button_3"));
  tap("Button_111");
  // Asking for the map while it is open must not lay a second one over it.
  OpenFB(0, 0);
  EXPECT_THAT(all<CCFBLayer>(), SizeIs(1));
  tap("Button_tuichu1");
  EXPECT_EQ(stageHub(), nullptr);
}

TEST_F(Stages, TheMapShowsOnceTheBackgroundThreadHasDecodedItsBackdrop) {
  start(veteran());
  turnTownTo("Panel_mx");
  press(centerOf(widget("Panel_mx")));
  release();
  const auto shownLands = [&] {
    std::vector<const ImageView*> shown;
    for (const ImageView* image : all<ImageView>()) {
      if (image->getTexturePath().starts_with("map/land") && isShown(image)) shown.push_back(image);
    }
    return shown;
  };
  const auto isDecoded = [](const ImageView* image) { return Picture::load(image->getTexturePath()).texture->isDecoded(); };
  // Each also passes on an empty list, so before the decoding it is fine for no backdrop to show.
  // The check after it demands exactly one.
  EXPECT_THAT(shownLands(), Each(Truly(isDecoded)));
  Texture::awaitPrepared();
  frame();
  EXPECT_THAT(shownLands(), AllOf(SizeIs(1), Each(Truly(isDecoded))));
}

TEST_F(Stages, PagesTurnOneAtATimeAndKeepPassedKeyStagesOpen) {
  openMap(veteran().withStagesPassed(10001, 10039, 2), {1280, 720});
  shot("map-chapter3");
  // Chapters hold 16 stages, so the third begins at 10033. Stage 10039 is index 6 and the frontier
  // index 7; of the passed stages only the key ones at 0, 3 and 6 stay open.
  EXPECT_THAT(playablePlaces(), ElementsAre(0, 3, 6, 7));
  // The second press follows at once, while the first page is still turning, and must be ignored:
  // the map ends on chapter 2, not 1.
  tap("ImageView_zuo");
  turn("ImageView_zuo");
  EXPECT_EQ(textOf("LabelAtlas_dangqianGK"), "2");
  // Six key stages with two stars each make 12 of a possible 18.
  EXPECT_EQ(textOf("Label_6"), "12/18");
  EXPECT_THAT(playablePlaces(), ElementsAre(0, 3, 6, 9, 12, 15));
  shot("map-chapter2");

  tap("Button_jingying");
  shot("map-elite");
  EXPECT_THAT(playablePlaces(), ElementsAre(0));
  tap(place(0));
  EXPECT_EQ(CGlodalTollgate::GetInstance()->GetTollgateId(), 20001);
}

TEST_F(Stages, TheFingerOnAnArrowReadiesThePageThatItTurnsTo) {
  openMap(veteran().withStagesPassed(10001, 10039, 2));
  const std::shared_ptr<Texture> land = Picture::load("map/land2.jpg").texture;
  ASSERT_FALSE(land->isDecoded());
  // The finger goes down and stays there, so the decoding can only come from the press and not
  // from the turn that the release starts.
  press(centerOf(widget("ImageView_zuo")));
  Texture::awaitPrepared();
  EXPECT_TRUE(land->isDecoded());
  release();
  advance(kSettleSeconds);
  EXPECT_EQ(textOf("LabelAtlas_dangqianGK"), "2");
}

/// Wherever the frontier is, the pointer over it leaves every stage and name plate of the page uncovered, all through its bob.
TEST_F(Stages, ThePointerCoversNoStageAndNoNamePlate) {
  constexpr double kBobSeconds = 0.5;
  openMap(newcomer().withLevel(60));
  // Puts the pointer at the given frontier and follows it for half a second, about 30 frames. The
  // other widgets are measured once after the page has settled; the pointer is measured anew in
  // each frame.
  const auto expectClearPointer = [&](ChapterMap& map, int stage) {
    SCOPED_TRACE(stage);
    // The frontier was written straight into the profile, so the map has to be told to draw itself
    // again.
    map.OnUpDataDiTu();
    advance(kSettleSeconds + 0.2);
    Widget* pointer = widget("pointer");
    ASSERT_TRUE(pointer);
    std::vector<std::pair<std::string, Rect>> covered;
    Widget* holder = widget("ImageView_ditu_2");
    for (Widget* part : all<Widget>(holder)) {
      if (part != holder && isShown(part) && part->getName() != "Label_zi") {
        covered.emplace_back(part->getName(), part->toWorld().apply(part->localBounds()));
      }
    }
    // Measured by the visible pixels, since the clear edge of the picture may lie over a stage
    // without covering anything.
    const Rect arrow = drawnPart(*pointer, "gonggong/jiantouXia.png");
    ASSERT_FALSE(arrow.isEmpty());
    for (double time = 0; time < kBobSeconds; time += 1.0 / 60) {
      const Rect drawn = pointer->toWorld().apply(arrow);
      for (const auto& [name, box] : covered) {
        EXPECT_FALSE(overlaps(drawn, box)) << name << " at " << box.center().x << ", " << box.center().y;
      }
      frame();
    }
  };

  for (int stage = kNormalStageBase + 1; stage <= lastNormalStage(); ++stage) {
    // The profile holds the last stage passed, so one less than the stage puts the frontier on it.
    profile().nGuanKaId = stage - 1;
    expectClearPointer(*window<CCOrdinaryLayer>(), stage);
  }
  profile().nGuanKaId = lastNormalStage();
  // The elite stages start with none passed, and the ordinary ones are all done by now.
  profile().nGuanKaIdElite = kEliteStageBase;
  tap("Button_jingying");
  for (int stage = kEliteStageBase + 1; stage <= lastEliteStage(); ++stage) {
    profile().nGuanKaIdElite = stage - 1;
    expectClearPointer(*window<CCEliteLayer>(), stage);
  }
}

TEST_F(Stages, TheNextChapterWaitsForItsLevel) {
  openMap(newcomer().withLevel(7).withStagesPassed(10001, 10016));
  turn("ImageView_you");
  EXPECT_EQ(dialogText(), lang("chapter_lv", 8));
  EXPECT_EQ(textOf("LabelAtlas_dangqianGK"), "1");
  // Waits for any decoding that may be under way, so that a late one could not slip past the next
  // check.
  Texture::awaitPrepared();
  EXPECT_FALSE(Picture::load("map/land2.jpg").texture->isDecoded()) << "a refused turn readies nothing";
}

TEST_F(Stages, AChapterIsPlayedToItsStarBox) {
  openMap(newcomer().withLevel(7).withPetLevel(30).withEnergy(200));
  // Plays the whole chapter in order; each win opens the next place. The index is printed with a
  // failure to tell which stage stopped the run.
  for (int index = 0; index < kNormalStagesPerChapter; ++index) ASSERT_NO_FATAL_FAILURE(winStageAt(index)) << index;
  // The second chapter asks for level 8, so without the levels won on the way the map could not
  // move on to it.
  EXPECT_GT(profile().nLevel, 7);
  advance(1);
  ASSERT_TRUE(isOpen<CCPromptLayer>());
  shot("chapter-passed");
  tapAt({480, 100});
  EXPECT_EQ(textOf("LabelAtlas_dangqianGK"), "2");

  turn("ImageView_zuo");
  tap("Image_bg_0");
  tap("Button_lingqu");
  EXPECT_TRUE(isOpen<RewardAlert>());
  expectFreshLoginAgrees();
}

TEST_F(Stages, TheChapterThatAWinOpensIsDecodedBeforeTheWayBackToTheMap) {
  // One stage short of the chapter's end, and with a level above the 8 that the next chapter asks
  // for.
  openMap(newcomer().withLevel(10).withPetLevel(30).withStagesPassed(10001, 10015));
  // Stops at the result screen, because the decoding has to be finished before the exit is
  // pressed.
  ASSERT_NO_FATAL_FAILURE(fightStageAt(kNormalStagesPerChapter - 1));
  Texture::awaitPrepared();
  EXPECT_TRUE(Picture::load("map/land2.jpg").texture->isDecoded());

  tap("Button_TuiChu");
  const auto isNextLand = [](const ImageView* image) { return image->getTexturePath() == "map/land2.jpg"; };
  EXPECT_THAT(all<ImageView>(), Contains(Truly(isNextLand)));
  EXPECT_TRUE(Picture::load("map/land2.jpg").texture->isDecoded()) << "the purge on the way out keeps it";
}

TEST_F(Stages, AnEliteWinOpensTheNextAndUsesAnAttempt) {
  openMap(veteran().withStagesPassed(10001, 10016));
  tap("Button_jingying");
  ASSERT_NO_FATAL_FAILURE(winStageAt(0));
  // The next elite stage lies at index 3, on the places of the key stages, and the one just won
  // stays open.
  EXPECT_THAT(playablePlaces(), ElementsAre(0, 3));
  EXPECT_EQ(CGlodalTollgate::GetInstance()->GetData(Enum_play_times, 20001), 1);
  expectFreshLoginAgrees();
}

TEST_F(Stages, ALossCostsItsEnergyAndCountsForNoTask) {
  // Pets of level 1 against the last stage of the third chapter, so that the battle is lost.
  openStage(veteran().withPetLevel(1), 10048);
  tap("Button_jingruzhandou");
  watchBattle(*this);
  ASSERT_FALSE(runningBattle()->isWin());
  ASSERT_TRUE(advanceUntil([&] { return lastSent<pro_tollgate::CFinishTollgate>(game_cmd::CFinishTollgate).has_value(); }));
  advance(1);
  expectFreshLoginAgrees();
}

TEST_F(Stages, TheServerRefusesWhatTheMapWouldNotOffer) {
  start(newcomer().withLevel(7).withStagesPassed(10001, 10016, 2));
  // Three different reasons to refuse: 10002 is passed and not a key stage, 10017 belongs to a
  // chapter that asks for level 8, and 20002 follows an elite stage that has not been won. The
  // messages are sent directly, as the map offers none of these.
  for (const int stage : {10002, 10017, 20002}) {
    sendBeginStage(stage);
    frame(2);
    EXPECT_FALSE(server().player(kAccount).has_battle()) << stage;
  }
  // The stages were passed with two stars, so the chapter's stars are incomplete and its box must
  // stay shut even for a direct request.
  pro_tollgate::CGetChapterReward request;
  request.set_chapter_id(1);
  request.set_gate_type(kFBNormal);
  GAME_SEND(game_cmd::CGetChapterReward, &request, true);
  frame(2);
  EXPECT_THAT(server().player(kAccount).progress().chapter_normal_rewards(), IsEmpty());
}

TEST_F(Stages, TheStarBoxOpensOnceForAllStars) {
  openMap(newcomer().withStagesPassed(10001, 10016));
  shot("map-chapter1");
  const int diamonds = profile().nRMBCoin;
  tap("Image_bg_0");
  shot("star-box");
  tap("Button_lingqu");
  EXPECT_TRUE(isOpen<RewardAlert>());
  EXPECT_FALSE(isOpen<CCFBRewardLayer>());
  EXPECT_EQ(widget("Image_guang"), nullptr);
  EXPECT_EQ(profile().nRMBCoin, diamonds + 100);

  expectFreshLoginAgrees();
  // The fresh login leaves the map, so it is opened again to see that the claim has lasted.
  tapBuilding("Panel_mx");
  tap("Image_bg_0");
  shot("star-box-claimed");
  EXPECT_FALSE(canTap("Button_lingqu"));
}

TEST_F(Stages, AnEliteAttemptIsBought) {
  openStage(withEliteSpent(veteran().withVip(5)), 20001);
  shot("stage-detail-elite-spent");
  const int diamonds = profile().nRMBCoin;
  tap("Button_jingruzhandou");
  confirm();
  shot("stage-detail-elite");
  EXPECT_EQ(profile().nRMBCoin, diamonds - stageHub()->eliteAttemptPrice(1));
  // Keeps the equality above from passing with a price of zero.
  EXPECT_LT(profile().nRMBCoin, diamonds);
  EXPECT_EQ(textOf("Label_diamond"), std::to_string(profile().nRMBCoin)) << "the detail's own bar";
  EXPECT_FALSE(canTap("Button_goumai"));
  expectFreshLoginAgrees();
}

TEST_F(Stages, EachRefusalOfTheDetailSendsNothing) {
  // No VIP level, hardly any energy, no potion and no diamonds: each refusal below is reached by
  // lifting one obstacle at a time.
  openStage(veteran().withVip(0).withEnergy(5).withItem(kStaminaPotion, 0).withDiamonds(0), 10047);
  shot("stage-detail");
  EXPECT_FALSE(canTap("Button_shaodang")) << "not a key stage";
  // Moves to a key stage, where the sweep can be pressed.
  OpenFB(10004, 0);
  const auto expectRefusal = [&](const char* button, const std::string& text) {
    tap(button);
    EXPECT_EQ(dialogText(), text);
    EXPECT_EQ(dialogTitle(), lang("title")) << text;
    confirm();
  };
  expectRefusal("Button_LXshaodang", lang("VIP1_sweep"));
  // Uses up the day's energy purchases. With some left, the missing energy would bring an offer to
  // buy instead of a refusal.
  profile().nTLBuyTimes = Config::getInstence()->getVipCfg(0)->buy_energy_times;
  expectRefusal("Button_jingruzhandou", lang("no_TL"));
  // Now the energy suffices and the tickets are gone, so the sweep gets as far as the ticket
  // check.
  profile().nTL = 60;
  profile().nSweep = 0;
  expectRefusal("Button_shaodang", lang("buy_Sweep"));
  ASSERT_TRUE(isOpen<VIPAndDiamondAlert>());
  window<VIPAndDiamondAlert>()->removeFromParent();

  CGlodalTollgate::GetInstance()->SetTollgate(20001, 4, 3);
  // A number of purchases above the allowance, so that not even one more attempt can be bought.
  CGlodalTollgate::GetInstance()->SetData(Enum_nBuyNumber, 99, 20001);
  profile().nGuanKaIdElite = 20001;
  OpenFB(20001, 0);
  tap("Button_shaodang");
  confirm();
  EXPECT_EQ(dialogText(), lang("buy_use_over"));
  // Nothing has cleared the record since the stage was opened, so this covers every refusal above.
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Stages, AFullBagRefusesTheFightAndBothSweepsBeforeEnergyOrTickets) {
  // The capacity equals the number of pets, which leaves no room for one more.
  openStage(veteran().withVip(1).withEnergy(60).with([](sandbox::Player& saved) { saved.set_pet_capacity(saved.pets_size()); }),
            10004);
  tap("Button_jingruzhandou");
  EXPECT_EQ(dialogText(), lang("full_Pet_noPK"));
  confirm();
  EXPECT_TRUE(isOpen<CCFBMessageLayer>());

  // With energy and tickets both at zero, the message about the bag shows that the bag is checked
  // first.
  profile().nTL = 0;
  profile().nSweep = 0;
  for (const char* sweep : {"Button_shaodang", "Button_LXshaodang"}) {
    tap(sweep);
    EXPECT_EQ(dialogText(), lang("full_Pet_noPK")) << sweep;
    shot("stage-detail-full-bag");
    confirm();
  }
  EXPECT_FALSE(isOpen<CCUseTLLayer>());
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Stages, MissingEnergyOffersThePotionOrElseAPurchase) {
  openStage(veteran().withEnergy(5).withItem(kStaminaPotion, 0), 10001);
  tap("Button_jingruzhandou");
  EXPECT_EQ(dialogText(), lang("is_buy_tl", Config::getInstence()->getTLConsume(profile().nTLBuyTimes + 1), 100));
  EXPECT_EQ(dialogTitle(), "") << "the offer has no title";
  confirm();
  EXPECT_THAT(sent(), ElementsAre(game_cmd::CBuyEnergy));
  // The 5 left plus the 100 bought.
  EXPECT_EQ(profile().nTL, 105);
  expectFreshLoginAgrees();
}

TEST_F(Stages, APotionComesBeforeThePurchase) {
  // The same shortage with one potion in the bag: the potion window opens and no purchase is
  // offered or sent.
  openStage(veteran().withEnergy(5).withItem(kStaminaPotion, 1), 10001);
  tap("Button_shaodang");
  EXPECT_TRUE(isOpen<CCUseTLLayer>());
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Stages, TheTutorialEntersTheFirstStageOnce) {
  start(newcomer());
  profile().Enum_NewbieGuideIndex = kGuideToFirstStage;
  mainLayer()->OnClickPvE();
  advance(1);
  // The tutorial's mask lets touches through its hole, so the hole has to lie over the first
  // stage.
  EXPECT_TRUE(place(0)->hitTest(window<CCNewbieGuideLayer>()->getHole().center()));
  tapAt(centerOf(place(0)));
  tapAt(centerOf(widget("Button_jingruzhandou")));
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideFightFirstStage);
  // Exactly one message to begin the stage, although the tutorial and the button both take part in
  // the tap.
  EXPECT_THAT(sent(), Contains(game_cmd::CBeginTollgate).Times(1));
  EXPECT_NE(runningBattle(), nullptr);
  EXPECT_FALSE(isOpen<CCFBLayer>());
}

TEST_F(Stages, TheGuidesBubbleOnTheFirstChapterHidesNoStageName) {
  for (const Size screen : {Size{960, 640}, Size{1136, 640}, Size{1280, 720}}) {
    SCOPED_TRACE(screen.width);
    start(newcomer(), screen);
    profile().Enum_NewbieGuideIndex = kGuideToFirstStage;
    mainLayer()->OnClickPvE();
    advance(1);
    const auto onScreen = [](const Node* node) { return node->toWorld().apply(node->localBounds()); };
    // The bubble's frame stands a little beyond the words that it holds.
    Rect bubble = onScreen(widget("Label_speech", window<CCNewbieGuideLayer>()));
    // Grows the box by 24 on the left and right and by 16 above and below; moving the origin back
    // is why the size grows by twice that.
    bubble = {bubble.origin - Vec2{24, 16}, {bubble.size.width + 48, bubble.size.height + 32}};
    for (const Widget* name : all<Widget>(window<CCFBLayer>())) {
      // Looks at the visible name plates alone; the label beside each one names the stage in a
      // failure.
      if (name->getName() != "ImageView_pai" || !isShown(name)) continue;
      EXPECT_TRUE(onScreen(name).intersection(bubble).isEmpty()) << textOf("Label_zi", name->getParent());
    }
  }
}

TEST_F(Stages, ARefusedResultSendsTheFightersAndEndsTheGame) {
  openStage(veteran(), 10001);
  // Turns down the result of the battle, not its start, so the fight itself runs as usual.
  server().refuse(game_cmd::CFinishTollgate, 1);
  tap("Button_jingruzhandou");
  playBattle(*this);
  ASSERT_TRUE(advanceUntil([&] { return dialogText() == lang("close_game"); }));
  frame(2);
  const auto fighters = lastSent<pro_tollgate::CPetDataList>(game_cmd::CPetDataList);
  // Without the message the two reads below would have nothing to look into, so the test stops
  // here.
  ASSERT_TRUE(fighters);
  EXPECT_EQ(fighters->our_pets_size(), 5);
  EXPECT_EQ(fighters->scene3_pets_size(), 3);
}

}  // namespace
