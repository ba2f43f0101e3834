/*
 * Checks the town screen itself: its labels and name plates, how it turns under the finger, its
 * day and night, and the signs that something new has arrived. The tests touch the screen, move
 * the clock or push server messages, let frames pass and then read widgets, armature movements and
 * the rotation of m_earth, the wheel that carries the buildings. Most changes show only after a
 * frame or a timer, so each check depends on the wait before it. Two geometry helpers compare
 * plates and buttons as rotated outlines, since upright boxes would be too coarse on a turning
 * wheel.
 */
#include <fmt/format.h>

#include "data/Config.h"
#include "data/GlobalChat.h"
#include "data/GolbalMailList.h"
#include "data/PetManager.h"
#include "data/SignInManager.h"
#include "data/TaskManager.h"
#include "data/TimeSyn.h"
#include "engine/armature/Armature.h"
#include "engine/core/Clock.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Widgets.h"
#include "hub/MainLayer.h"
#include "hub/MainUIScene.h"
#include "hub/RollBackgroundLayer.h"
#include "net/msg/chat.pb.h"
#include "net/msg/mail.pb.h"
#include "net/msg/player.pb.h"
#include "tests/harness/game/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Vec2 kSky{300, 560};
constexpr int kHour = 3600;

// The search resumes one character after each hit, so overlapping matches count separately: "aa"
// is found twice in "aaa".
int count(const std::string& text, std::string_view what) {
  int found = 0;
  for (auto at = text.find(what); at != text.npos; at = text.find(what, at + 1)) ++found;
  return found;
}

/// A widget's outline on the screen, corner by corner: the plates turn with the wheel.
using Outline = std::array<Vec2, 4>;

// The corners go round the box in order. overlap() takes neighbours as sides, so another order
// would give it diagonals.
Outline outlineOf(const Node& node) {
  const Rect box = node.localBounds();
  return {node.convertToWorldSpace(box.origin), node.convertToWorldSpace({box.maxX(), box.minY()}),
          node.convertToWorldSpace({box.maxX(), box.maxY()}), node.convertToWorldSpace({box.minX(), box.maxY()})};
}

/// Whether two outlines share more than an edge: no side of either separates them.
bool overlap(const Outline& a, const Outline& b) {
  // Separating axis test: two convex shapes are apart exactly when some side of one has a
  // perpendicular on which their projections do not meet. Both shapes have to supply sides, as
  // either may hold the only separating one.
  for (const Outline* shape : {&a, &b}) {
    for (int side = 0; side < 4; ++side) {
      const Vec2 edge = (*shape)[(side + 1) % 4] - (*shape)[side];
      // Not scaled to length one, so the projections grow with the side's length. That does no
      // harm, since only projections on the same axis are compared.
      const Vec2 across{-edge.y, edge.x};
      const auto spread = [&](const Outline& outline) {
        float least = 1e9f, most = -1e9f;
        for (const Vec2 corner : outline) {
          const float along = corner.x * across.x + corner.y * across.y;
          least = std::min(least, along);
          most = std::max(most, along);
        }
        return std::pair{least, most};
      };
      const auto [aLeast, aMost] = spread(a);
      const auto [bLeast, bMost] = spread(b);
      // The small margin absorbs rounding and lets touching shapes pass as apart: spans of 0 to 10
      // and 10 to 20 do not overlap, because 10 is no more than 10.01.
      if (aMost <= bLeast + 0.01f || bMost <= aLeast + 0.01f) return false;
    }
  }
  return true;
}

class Town : public GameTest {
protected:
  static float angle() { return mainLayer()->m_earth->getRotation(); }
  std::string sky() const { return dynamic_cast<ImageView*>(widget("Far_sky"))->getTexturePath(); }

  /// The movement of the building that stands on this plot.
  std::string movementOn(const char* plot) const {
    // Plot and building are matched by position and not by parentage: the armature whose parent's
    // origin lies within one unit of the plot's origin is the one that stands there.
    const Vec2 foot = widget(plot)->convertToWorldSpace({});
    for (const Armature* building : all<Armature>()) {
      if ((building->getParent()->convertToWorldSpace({}) - foot).length() < 1) return building->getCurrentMovement();
    }
    return "no building";
  }

  /// Lets the town's own timer notice.
  void waitHours(int hours) {
    // The jump alone draws nothing; the 1.1 seconds after it let the timer run. With 0 hours only
    // that short wait remains.
    skipTime(hours * kHour);
    advance(1.1);
  }
};

TEST_F(Town, ShowsThePlayerOnEveryScreen) {
  // The role is created once, and each screen size then launches the client and logs in to it
  // again.
  createRole(veteran().withEnergy(54));
  for (const Size screen : {Size{960, 640}, Size{1136, 640}, Size{1280, 720}, Size{1024, 768}}) {
    launch(screen);
    logIn();
    EXPECT_EQ(textOf("Label_money"), "6850000");
    EXPECT_EQ(textOf("Label_diamond"), "9000");
    EXPECT_EQ(textOf("Label_energy"), "54/120");
    EXPECT_EQ(textOf("Label_lv"), "60");
    EXPECT_EQ(textOf("AtlasLabel_vip"), "8");
    EXPECT_TRUE(canTap("Button_dali"));
    EXPECT_FALSE(canTap("Button_shouchong"));
    // The button keeps its distance from the right edge: with a visible width of 1136 its centre
    // is at 1084.
    EXPECT_EQ(centerOf(widget("Button_qiandao")).x, visibleSize().width - 52);
    shot("town-" + std::to_string(static_cast<int>(screen.width)));
  }
}

TEST_F(Town, NamesNearTheBottomOfAWideScreenStayAboveItsEdge) {
  start(veteran(), {1136, 640});
  // Which corner is lowest depends on how far the plate is turned, so all four are converted to
  // the screen.
  const auto lowestPoint = [](const Widget& plate) {
    const Rect box = plate.localBounds();
    float lowest = 1e9f;
    for (const Vec2 corner : {box.origin, box.origin + Vec2{box.size.width, 0}, box.origin + Vec2{0, box.size.height},
                              box.origin + Vec2{box.size.width, box.size.height}})
      lowest = std::min(lowest, plate.convertToWorldSpace(corner).y);
    return lowest;
  };
  int seen = 0;
  for (const char* building : {"", "Panel_jjc", "Panel_cwsd", "Panel_kbs", "Panel_mega"}) {
    if (*building) turnTownTo(building);
    for (const char* plot : {"Panel_zbqh", "Panel_sd", "Panel_cwsd", "Panel_cwqh"}) {
      // Those whose buildings stand on the screen.
      const Widget* panel = widget(plot);
      const Size size = panel->getContentSize();
      // The foot is the anchor point in the panel's own coordinates: a panel 200 wide with an
      // anchor of 0.5 has it at 100.
      const Vec2 foot =
          panel->convertToWorldSpace({size.width * panel->getAnchorPoint().x, size.height * panel->getAnchorPoint().y});
      if (foot.x < 0 || foot.x > 1136 || foot.y < 0) continue;
      // Relies on the name plate being the plot's first child.
      const auto* plate = dynamic_cast<const Widget*>(panel->getChildren().front().get());
      ++seen;
      EXPECT_GE(lowestPoint(*plate), 0) << plot << " with the town turned to " << building;
    }
    if (!*building) shot("town-1136-names");
  }
  // Keeps the test from passing on skipped plots alone: of the 20 combinations of turn and plot,
  // at least 7 must have been measured.
  EXPECT_GT(seen, 6);
}

TEST_F(Town, NamePlatesClearEachOtherAndTheFixedButtonsAtEveryTurn) {
  createRole(veteran());
  for (const Size screen : {Size{960, 640}, Size{1136, 640}, Size{1280, 720}, Size{1024, 768}}) {
    launch(screen);
    logIn();
    const Rect onScreen{{}, visibleSize()};
    const Widget* wheel = mainLayer()->m_earth;
    // Climbs the parents until it meets the wheel or runs out of nodes, so it also holds for the
    // wheel itself.
    const auto onWheel = [&](const Node* node) {
      while (node && node != wheel) node = node->getParent();
      return node != nullptr;
    };
    std::vector<const ImageView*> plates;
    for (const ImageView* image : all<ImageView>(mainLayer()->m_earth))
      if (image->getTexturePath() == "hub/name_plate.png") plates.push_back(image);
    // Plates are recognised by their picture. If that were renamed the list would be empty and
    // every check below would pass without looking at anything, hence the fatal assertion.
    ASSERT_EQ(plates.size(), 16u);
    // The buttons that do not turn with the town, each with its caption.
    std::vector<std::pair<std::string, Outline>> fixed;
    // Collected once for each screen size, since these do not move with the wheel. Buttons that
    // are hidden or wholly off the screen can't be in a plate's way and are left out.
    for (const Button* button : all<Button>()) {
      if (onWheel(button) || !isShown(button) || onScreen.intersection(button->boundingBox()).isEmpty()) continue;
      fixed.emplace_back(button->getName(), outlineOf(*button));
      for (const RefPtr<Node>& child : button->getChildren())
        if (dynamic_cast<const Widget*>(child.get()) && isShown(child.get()))
          fixed.emplace_back(button->getName() + "'s caption", outlineOf(*child));
    }
    // Half a degree is exact in a float, so the steps add up without drift, and the comparison
    // with -20 below can be exact if the least angle is a multiple of a half.
    for (float turn = RollBackgroundLayer::kLeastAngle; turn <= RollBackgroundLayer::kGreatestAngle; turn += 0.5f) {
      mainLayer()->m_earth->setRotation(turn);
      // The plates' visibility is read only after a frame at the new angle.
      frame();
      const std::string where = fmt::format(" with the town turned to {} on {} by {}", turn, screen.width, screen.height);
      std::vector<std::pair<std::string, Outline>> seen;
      for (const ImageView* plate : plates) {
        const Outline outline = outlineOf(*plate);
        const std::string name = dynamic_cast<const Label*>(plate->getChildren().front().get())->getStringValue();
        if (!isShown(plate)) {
          // Only where its building's foot is out of sight, or the building stands under a button.
          const Node* plot = plate->getParent();
          const bool isCovered =
              std::ranges::any_of(fixed, [&](const auto& button) { return overlap(outlineOf(*plot), button.second); });
          EXPECT_TRUE(!onScreen.contains(plot->convertToWorldSpace({})) || isCovered) << name << " is not shown" << where;
          continue;
        }
        // Comparing with the plates already seen covers each pair once. Hidden plates never enter
        // the list, so nothing has to keep clear of them.
        for (const auto& [other, itsOutline] : seen)
          EXPECT_FALSE(overlap(outline, itsOutline)) << name << " meets " << other << where;
        for (const auto& [button, itsOutline] : fixed)
          EXPECT_FALSE(overlap(outline, itsOutline)) << name << " lies under " << button << where;
        seen.emplace_back(name, outline);
      }
      if (turn == -20) shot("town-" + std::to_string(static_cast<int>(screen.width)) + "-turned");
    }
  }
}

TEST_F(Town, AsksForItsStateOnEntering) {
  start(newcomer());
  for (const bool isBrandNew : {false, true}) {
    // Having no pets is what marks the player as brand new here.
    if (isBrandNew) PetManager::getInstence()->clearPets();
    forgetSent();
    director().replaceScene(MainUIScene::create());
    frame(3);
    // ElementsAre() fixes the order too and allows no further command.
    EXPECT_THAT(sent(),
                ElementsAre(game_cmd::CTollgateList, game_cmd::CHasRescal, game_cmd::CGetHandBook, game_cmd::CTargetReach));
    // A brand new player sends the same four requests but gets no town.
    EXPECT_EQ(mainLayer() == nullptr, isBrandNew);
  }
}

TEST_F(Town, TurnsWithTheFingerBetweenItsStops) {
  start(newcomer());
  press(kSky);
  // Distances count from where the finger went down, at ten points a degree. The stops cut 80
  // degrees to 75 and -70 to -60, and returning to the start gives 0 again.
  for (const auto& [points, degrees] : {std::pair{600, 60.0f}, {800, 75.0f}, {-700, -60.0f}, {0, 0.0f}}) {
    moveTo(kSky + Vec2{points, 0});
    EXPECT_FLOAT_EQ(angle(), degrees);
  }
  // The first finger is still down, so the town must turn this touch away.
  EXPECT_FALSE(mainLayer()->ccTouchBegan({})) << "a second finger";

  moveTo(kSky + Vec2{20, 0});
  release();
  // The move of 20 points turned the town by 2 degrees, and the release at once adds a step of the
  // same size.
  EXPECT_NEAR(angle(), 2 + 2, 0.001);
  frame();
  EXPECT_NEAR(angle(), 2 + 2 + 1.9, 0.001);
  advance(1);
  // Each step of the fling is 0.1 shorter than the last: 2 + 1.9 + ... + 0.1 makes 21 degrees on
  // top of the 2 that were dragged.
  EXPECT_NEAR(angle(), 2 + 21, 0.01);
}

TEST_F(Town, ADragIsNoTapThoughTheBuildingFollowsTheFinger) {
  start(newcomer());
  for (const int points : {10, 9}) {
    // Read again for each case, because the first drag has turned the town and moved the building.
    const Vec2 guild = centerOf(widget("Panel_gh"));
    press(guild);
    moveTo(guild + Vec2{points, 0});
    release();
    advance(kSettleSeconds);
    // Ten points already make a drag, which opens nothing; nine still count as a tap and bring the
    // guild's refusal.
    EXPECT_EQ(dialogText(), points < 10 ? lang("guild_open_level") : "");
  }
}

TEST_F(Town, ABuildingTappedWhileTheTownStillTurnsOpens) {
  start(newcomer());
  press(kSky);
  moveTo(kSky + Vec2{-30, 0});
  moveTo(kSky + Vec2{-60, 0});
  release();  // a fling of 3 degrees a frame, which carries every building far within a tap
  const Vec2 guild = centerOf(widget("Panel_gh"));
  press(guild);
  // Time passes between press and release, in which the wheel could carry the building away from
  // the finger. The tap must still count for the guild.
  frame(3);
  moveTo(guild + Vec2{2, 0});  // a hand is never quite still
  release();
  advance(kSettleSeconds);
  EXPECT_EQ(dialogText(), lang("guild_open_level"));
}

TEST_F(Town, AnInterruptedDragEnds) {
  start(newcomer());
  // Two ways to lose a finger without a release: the touch is cancelled, or the town is switched
  // off and on during the drag.
  const std::function<void()> interruptions[] = {[] { touchDispatcher().cancelled(); },
                                                 [] {
                                                   SetMainLayerEnabled(false);
                                                   SetMainLayerEnabled(true);
                                                 }};
  for (const auto& interrupt : interruptions) {
    const float before = angle();
    press(kSky);
    moveTo(kSky + Vec2{100, 0});
    interrupt();
    // A whole new touch after the interruption, to show that the town neither holds on to the old
    // one nor turns further.
    tapAt(kSky);
    EXPECT_FALSE(mainLayer()->isDown);
    EXPECT_FLOAT_EQ(angle(), before + 10) << "and it does not fling";
  }
}

TEST_F(Town, IsHiddenOrRebuiltAroundAFullScreenFeature) {
  start(newcomer());
  // Turned away from its starting angle, so that a rebuilt town which forgot its position would be
  // noticed.
  turnTownTo("Panel_mega");
  const float turned = angle();
  for (const bool isCompatible : {false, true}) {
    profile().isUseSpecialMode = isCompatible;
    // A weak pointer does not keep the town alive, so it shows whether removal only hid the layer
    // or destroyed it. In special mode it must become null.
    const WeakPtr<RollBackgroundLayer> before = mainLayer();
    RemoveMainLayer();
    frame();
    EXPECT_FALSE(isOpen<RollBackgroundLayer>());
    EXPECT_EQ(before == nullptr, isCompatible);

    // Neither of these may mind a town that is away.
    SetMainLayerEnabled(true);
    refreshHub();
    // Changed while the town is away and with no message about it, so the label is right only if
    // the return reads the value afresh.
    profile().nGameCoin += 1;
    restoreMainLayer(false);
    frame();
    EXPECT_EQ(angle(), turned);
    EXPECT_EQ(textOf("Label_money"), std::to_string(profile().nGameCoin));
    // After restoreMainLayer(false) a town that was merely hidden takes touches at once, while a
    // rebuilt one waits for SetMainLayerEnabled(true).
    EXPECT_EQ(canTap("Button_FastOpen"), !isCompatible);
    SetMainLayerEnabled(true);
    EXPECT_TRUE(canTap("Button_FastOpen"));

    const std::string mode = isCompatible ? "rebuilt" : "kept";
    shot("town-day-" + mode);
    waitHours(12);
    EXPECT_EQ(sky(), "zhujiemian/home_nsky.jpg");
    shot("town-night-" + mode);
    // The second half of the day brings back daylight, so the next mode starts at the same hour.
    waitHours(12);
    EXPECT_EQ(sky(), "zhujiemian/home_sky.jpg");
  }
}

TEST_F(Town, TheRewardsCallAtMealTimesAndOnANewDay) {
  start(newcomer());
  TaskManager* tasks = TaskManager::getInstence();
  tasks->clearMaps();
  SignInManager* signIn = SignInManager::getInstence();
  // With today's sign-in done, it gives the building no reason of its own to call, and the first
  // rows depend on the meals alone.
  signIn->is_today_signed = true;
  signIn->setNextGetTime();
  refreshHub();

  // From noon, with neither meal taken.
  const std::tuple<int, std::string_view, bool> day[] = {
      {0, kBuildingCalling, true}, {2, kBuildingIdle, true},     {4, kBuildingCalling, true},
      {2, kBuildingIdle, true},    {4, kBuildingCalling, false},
  };
  // The hours add up, so the rows stand at 12, 14, 18, 20 and 24 o'clock. In the last one the new
  // day has cleared the signed flag, and the building calls again.
  for (const auto& [hours, movement, isSigned] : day) {
    waitHours(hours);
    if (movement == kBuildingIdle) refreshHub();  // Only the start of a meal or a day has a timer.
    frame();
    SCOPED_TRACE(TimeSyn::getInstence()->localHour());
    EXPECT_EQ(movementOn("Panel_kbs"), movement);
    EXPECT_EQ(signIn->is_today_signed, isSigned);
  }
}

TEST_F(Town, ShowsWhatHasArrived) {
  start(newcomer().withLevel(3));
  EXPECT_EQ(movementOn("Panel_yx"), kBuildingIdle);
  EXPECT_EQ(movementOn("Panel_mega"), kBuildingIdle);
  EXPECT_THAT(textOf("Label_14"), HasSubstr("Pet advancing"));
  EXPECT_TRUE(canTap("Button_shouchong"));

  // News by mail, chat and server message is all put in place before the checks, which then expect
  // two buildings to call and the chat button to change its picture.
  GolbalMailList::GetInstance()->setMailInfo([] {
    pro_mail::MailInfo mail;
    mail.set_status(kMailNew);
    return mail;
  }());
  // An empty message is enough to mark the chat as unread.
  const pro_chat::SChatMessage line;
  GlobalChat::GetInsatnce()->AddWorldChat(&line);
  server().push(game_cmd::STargetReach, "");
  server().push(game_cmd::SFinal, "");  // It has no route, which refreshes.
  advance(0.5);
  EXPECT_EQ(movementOn("Panel_yx"), kBuildingCalling);
  EXPECT_EQ(movementOn("Panel_mega"), kBuildingCalling);
  EXPECT_EQ(dynamic_cast<Button*>(widget("Button_liaotian"))->getTexturePath(), "hub/chat_unread.png");
  shot("town-news");
  turnTownTo("Panel_ndj");
  shot("town-east");
}

TEST_F(Town, ABurstOfPushesIsShownOnceAndInItsOwnFrame) {
  start(newcomer());
  for (int energy = 1; energy <= 50; ++energy) {
    pro_player::SEnergyChange push;
    push.set_energy(energy);
    server().push(game_cmd::SEnergyChange, push);
  }
  // The pushes have to be taken in before the log is cleared, so that the count below covers only
  // the one frame that shows them.
  server().settle();
  forgetLog();
  frame();
  // Only the last of the fifty values may be left on the label.
  EXPECT_THAT(textOf("Label_energy"), StartsWith("50/"));
  // The day-night timer is armed once, and not once for each push.
  EXPECT_EQ(count(logText(), "add to list"), 1);
}

TEST_F(Town, SnowAndSharingDependOnTheDateAndTheChannel) {
  constexpr int kLastSnowySecond = 1451951999;
  start(newcomer());
  EXPECT_FALSE(isOpen<ParticleSystem>());
  EXPECT_FALSE(canTap("Button_share"));

  // In this mode removal destroys the town, so restoring it builds a new one, which then meets the
  // changed date and platform.
  profile().isUseSpecialMode = true;
  RemoveMainLayer();
  TimeSyn::getInstence()->setServerTime(kLastSnowySecond);
  Config::getInstence()->setSDK_platform(39);
  restoreMainLayer();
  advance(6);
  ASSERT_TRUE(isOpen<ParticleSystem>());
  tap("Button_share");
  EXPECT_EQ(java().calls().back().method, "invitFriends");
  shot("town-snow");
}

TEST_F(Town, SurvivesTheEndOfTheClock) {
  start(newcomer());
  // Adding even one second to this value overflows a signed 32-bit integer, so the refresh must
  // cope with having no later moment to wait for.
  TimeSyn::getInstence()->setServerTime(INT32_MAX);
  refreshHub();
  frame();
  EXPECT_EQ(sky(), "zhujiemian/home_nsky.jpg");
}

}  // namespace
