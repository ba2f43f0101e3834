/*
 * Covers the enchant payback panel twice: alone on a stage with definitions written by the test,
 * and in the hall with the sandbox's own. The stage tests check how a definition's tiers become
 * rows and how odd data is read. The hall tests check the player's count, and the button that
 * leads to the enchant tab or explains why it does not. On the stage the clock is set before the
 * panel loads, because the dates decide whether the button is open and the count is asked for.
 */
#include <filesystem>

#include "activity/ActivityFumo.h"
#include "activity/ActivityLayer.h"
#include "activity/ActivityManager.h"
#include "activity/ActivityRewards.h"
#include "bag/EquipStrengthLayer.h"
#include "data/Config.h"
#include "data/TimeSyn.h"
#include "engine/core/Files.h"
#include "shell/Launch.h"
#include "tests/client/activity/HallTaps.h"
#include "tests/harness/StageTest.h"
#include "tests/harness/TlsSite.h"
#include "tests/harness/game/GameTest.h"
#include "ui/RadioButton.h"
#include "ui/UIDialogLayer.h"

namespace {

namespace files = engine::files;
using testing::ElementsAre;

constexpr time_t kMarchFirst = 1772323200;
constexpr time_t kDay = 24 * 60 * 60;

class PaybackPanel : public StageTest {
protected:
  ~PaybackPanel() override { endApplication(); }

  // Writes the definition where the panel looks for downloaded ones, then loads it as the hall
  // would. The clock stands one day before the beginning, so the panel shows its tiers while the
  // activity is not running. Each call adds another panel to the scene, and callers that load in a
  // loop remove the last one first.
  ActivityFumo* load(std::string_view json) {
    std::filesystem::create_directories(files::writablePath() + "Activitys");
    EXPECT_TRUE(files::writeAtomically(getActivityLocalPath("ClientActivity5.json"), json));
    TimeSyn::getInstence()->setServerTime(static_cast<int>(kMarchFirst - kDay));
    ActivityFumo* panel = ActivityFumo::create();
    scene()->addChild(panel);
    panel->loadJson("ClientActivity5.json", kMarchFirst, kMarchFirst + kDay);
    return panel;
  }
  // Gives the rows' heights in the order they are found; y grows upwards, so the first tier has
  // the largest.
  std::vector<float> rowTops(ActivityFumo* panel) const {
    std::vector<float> tops;
    for (const ActivityCellReward* row : all<ActivityCellReward>(panel)) tops.push_back(row->getPosition().y);
    return tops;
  }
};

TEST_F(PaybackPanel, TiersBecomeRowsFromTheTopOfAListAtLeastAsHighAsItsView) {
  const std::string tier = R"({"times": "10", "money": "5000"})";
  struct Case {
    int tiers;
    std::vector<float> tops;
  };
  // A row is 106 high and the view 262. Two rows need 212, less than the view, so the list stays
  // at 262 and they sit at 262 and 262 - 106 = 156. Three need 318, so the list grows and they
  // start from there.
  for (const auto& [tiers, tops] : {Case{0, {}}, Case{2, {262, 156}}, Case{3, {318, 212, 106}}}) {
    SCOPED_TRACE(tiers);
    std::string list;
    // Puts the comma before each tier but the first, which keeps the list valid JSON.
    for (int n = 0; n < tiers; ++n) list += (n ? ", " : "") + tier;
    ActivityFumo* panel = load(R"({"uniqueID": "5", "paybackType": [)" + list + "]}");
    EXPECT_EQ(rowTops(panel), tops);
    EXPECT_EQ(panel->tierList()->getInnerContainerSize().height, std::max(262.0f, tiers * 106.0f));
    panel->removeFromParent();
  }
  ActivityFumo* panel = load(R"({"uniqueID": "5", "paybackType": [)" + tier + "]}");
  EXPECT_THAT(texts(panel), testing::Contains(lang("x_fumo_get_str", 10)));
  EXPECT_THAT(texts(panel), testing::Contains("5000"));
  // Outside its dates the way to the forge is shut and nothing is asked.
  EXPECT_FALSE(canTap("Button_goFumo", panel));
  EXPECT_EQ(textOf("Label_fumoTimes", panel), "");
}

TEST_F(PaybackPanel, MissingTiersAndNumbersReadAsNothing) {
  // Neither a definition without tiers nor one with an object in place of the list gives a row.
  for (const char* json : {R"({"uniqueID": "5"})", R"({"uniqueID": "5", "paybackType": {"times": "3"}})"}) {
    ActivityFumo* panel = load(json);
    EXPECT_TRUE(all<ActivityCellReward>(panel).empty()) << json;
    panel->removeFromParent();
  }
  // Inside a list each entry does make a row, even the 7 that is no object; a count that is absent
  // reads as 0.
  ActivityFumo* panel = load(R"({"uniqueID": "5", "paybackType": [{"money": "lots"}, 7]})");
  EXPECT_EQ(all<ActivityCellReward>(panel).size(), 2u);
  EXPECT_THAT(texts(panel), testing::Contains(lang("x_fumo_get_str", 0)));
}

/// The enchant payback of the sandbox's calendar, in the hall, with the content behind https.
class EnchantPaybackHall : public GameTest {
protected:
  // Points the client at the https front before the game starts, so that the hall's files come
  // through it.
  EnchantPaybackHall() { setContentServer(m_front.url("/")); }

  ActivityFumo* openPayback() {
    openActivityHall(*this);
    return selectActivity<ActivityFumo>(*this, "Enchant Payback");
  }
  // The player has made 12 enchants, the number the panel must show once the server has answered.
  static PlayerSetup enchanter() {
    return veteran().with([](sandbox::Player& player) {
      player.set_enchant_activity(142);
      player.set_enchants(12);
    });
  }

  const certificates::Credentials m_authority = certificates::make({.isAuthority = true});
  const TrustedAuthority m_trust{m_authority};
  // Passes requests on to the sandbox's content. The callback is told each path, which these tests
  // have no use for. It stands after the authority it takes its certificate from.
  TlsSite m_front{certificates::forThisMachine(m_authority), forwardingTo(server().contentUrl(), [](const std::string&) {})};
};

TEST_F(EnchantPaybackHall, ShowsTheTiersAndTheCountAndLeadsToTheEnchantTab) {
  start(enchanter());
  ActivityFumo* panel = openPayback();
  ASSERT_TRUE(panel);
  EXPECT_EQ(textOf("Label_fumoTimes", panel), lang("activity_total_fumo_times", 12));
  // Two of the tiers' conditions and one reward; the panel shows other texts too, hence a
  // superset.
  const std::vector<std::string> tiers = {lang("x_fumo_get_str", 10), lang("x_fumo_get_str", 60), "50000"};
  EXPECT_THAT(texts(panel), testing::IsSupersetOf(tiers));
  shot("activity-enchant-payback");

  tap("Button_goFumo", panel);
  // The tap closes the hall and opens the forge, and the half second lets both happen before
  // either is checked.
  advance(0.5);
  EXPECT_FALSE(isOpen<ActivityLayer>());
  ASSERT_TRUE(isOpen<EquipStrengthLayer>());
  EXPECT_EQ(window<EquipStrengthLayer>()->currentTab(), EquipStrengthLayer::Tab::kFumo);
  expectFreshLoginAgrees();
}

TEST_F(EnchantPaybackHall, BelowTheEnchantLevelTheHallStaysOpenWithTheReason) {
  start(enchanter());
  ActivityFumo* panel = openPayback();
  ASSERT_TRUE(panel);
  // The level comes from the client's configuration, so the test holds when the table changes. The
  // player must have reached it to begin with, or lowering the level below would prove nothing.
  const int openingLevel = Config::getInstence()->getOpenLv(8);
  ASSERT_GE(profile().nLevel, openingLevel);
  // Lowers the level in the client's own data alone, after the panel has opened, so the refusal
  // must come at the tap.
  CGlobalUserInfo::GetInstance()->GetGlobalUserData()->nLevel = openingLevel - 1;
  tap("Button_goFumo", panel);
  EXPECT_EQ(dialogText(), lang("equip_fumo_lv_limit"));
  confirm();
  EXPECT_TRUE(isOpen<ActivityLayer>());
  EXPECT_FALSE(isOpen<EquipStrengthLayer>());
}

}  // namespace
