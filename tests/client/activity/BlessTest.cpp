#include <filesystem>

#include "Public/PicturePaths.h"
#include "activity/ActivityBless.h"
#include "activity/ActivityLayer.h"
#include "activity/ActivityManager.h"
#include "data/PetManager.h"
#include "data/SkillManager.h"
#include "data/TimeSyn.h"
#include "engine/core/Files.h"
#include "shell/Launch.h"
#include "shop/BlessLayer.h"
#include "tests/client/activity/HallTaps.h"
#include "tests/harness/StageTest.h"
#include "tests/harness/game/GameTest.h"
#include "ui/RadioButton.h"
#include "ui/UIDialogLayer.h"
#include "ui/tips/QorTip.h"

namespace {

namespace files = engine::files;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The sample calendar's prayer week features this pet, whose three skills are these.
constexpr int kPrayerPet = 6002;
constexpr int kPrayerSkills[] = {1015, 1012, 1013};

std::string skillPicture(int skillId) {
  return getSkillSmallPath(SkillManager::getInstence()->getSkillConfig(skillId)->skill_icon);
}

/// The prayer week and the guardian spotlight in the hall, on the sandbox's Monday, while both run.
class PrayerPanels : public GameTest {
protected:
  void openHall() { openActivityHall(*this); }
  template <class Panel>
  Panel* show(std::string_view row) {
    selectActivity<Panel>(*this, std::string(row));
    for (Panel* panel : all<Panel>()) {
      if (isShown(panel) && typeid(*panel) == typeid(Panel)) return panel;
    }
    ADD_FAILURE() << "no panel shows " << row;
    return nullptr;
  }
};

TEST_F(PrayerPanels, ThePrayerWeekShowsItsPetAndPriceAndItsButtonLeadsToThePrayerDraw) {
  start(veteran());
  openHall();
  ActivityBless* panel = show<ActivityBless>("Prayer Week");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->petPicture()->getTexturePath(), getPetBodyPath(kPrayerPet));
  for (int slot = 0; slot < ActivityBless::kSkillIcons; ++slot) {
    EXPECT_EQ(panel->skillIcon(slot)->getTag(), kPrayerSkills[slot]) << slot;
    EXPECT_EQ(panel->skillIcon(slot)->getTexturePath(), skillPicture(kPrayerSkills[slot])) << slot;
  }
  const std::vector<std::string> shown = texts(panel);
  for (const char* text : {"VIP needed:", "VIP3", "Price:", "280", "Skills"}) EXPECT_THAT(shown, Contains(text));
  shot("activity-prayer-week");

  // A skill's tip stays while the finger does.
  press(centerOf(panel->skillIcon(1)));
  EXPECT_TRUE(isOpen<QorTip>());
  release();
  EXPECT_FALSE(isOpen<QorTip>());

  tap(panel->goButton());
  advance(kSettleSeconds);
  EXPECT_FALSE(isOpen<ActivityLayer>());
  EXPECT_TRUE(isOpen<BlessLayer>());
  expectFreshLoginAgrees();
}

TEST_F(PrayerPanels, TheSpotlightShowsItsPetWithEmptyValuesAndAButtonThatDoesNotReact) {
  start(veteran());
  openHall();
  ActivityFbGodPet* panel = show<ActivityFbGodPet>("Guardian Spotlight");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->petPicture()->getTexturePath(), getPetBodyPath(6224));
  EXPECT_EQ(panel->skillIcon(0)->getTag(), 1085);
  const std::vector<std::string> shown = texts(panel);
  EXPECT_THAT(shown, Contains("VIP needed:"));
  EXPECT_THAT(shown, Not(Contains(testing::MatchesRegex("VIP[0-9]+"))));
  shot("activity-guardian-spotlight");

  press(centerOf(panel->goButton()));
  release();
  advance(kSettleSeconds);
  EXPECT_TRUE(isOpen<ActivityLayer>());
  EXPECT_FALSE(isOpen<BlessLayer>());
  expectFreshLoginAgrees();
}

/// 1 March 2026, 00:00 in the tests' time zone.
constexpr time_t kMarchFirst = 1772323200;
constexpr time_t kWeek = 7 * 24 * 60 * 60;

/// A prayer panel on its own, from definitions written in place.
class PrayerPanel : public StageTest {
protected:
  PrayerPanel() {
    PetManager::getInstence()->loadJsonFiles();
    SkillManager::getInstence()->loadJsonFile();
  }
  ~PrayerPanel() override { endApplication(); }

  ActivityBless* load(std::string_view json, time_t now) {
    std::filesystem::create_directories(files::writablePath() + "Activitys");
    EXPECT_TRUE(files::writeAtomically(getActivityLocalPath("ClientActivity7.json"), json));
    TimeSyn::getInstence()->setServerTime(static_cast<int>(now));
    ActivityBless* panel = ActivityBless::create();
    scene()->addChild(panel);
    panel->loadJson("ClientActivity7.json", kMarchFirst, kMarchFirst + kWeek);
    return panel;
  }
  std::string dialog() const {
    const auto* open = window<UIDialogLayer>();
    return open ? open->getMessage() : "";
  }
};

TEST_F(PrayerPanel, ADefinitionWithoutAPetSaysSoAndOneWithoutAPriceShowsNone) {
  ActivityBless* panel = load(R"({"activeName": "Prayer", "vipNeed": "3", "diamondCost": "150 diamonds"})", kMarchFirst);
  EXPECT_EQ(dialog(), "json not has member petID");
  EXPECT_EQ(panel->petPicture()->getTexturePath(), "");
  EXPECT_THAT(texts(panel), testing::IsSupersetOf({"VIP3", "150"}));
  // Icons without a skill have no tip to show.
  window<UIDialogLayer>()->removeFromParent();
  press(centerOf(panel->skillIcon(0)));
  EXPECT_FALSE(isOpen<QorTip>());
  release();

  panel = load(R"({"activeName": "Prayer", "petID": "6002x"})", kMarchFirst);
  EXPECT_EQ(panel->petPicture()->getTexturePath(), getPetBodyPath(kPrayerPet));
  const std::vector<std::string> shown = texts(panel);
  EXPECT_THAT(shown, Not(Contains(testing::MatchesRegex("VIP[0-9]+"))));
  EXPECT_THAT(shown, Not(Contains(testing::MatchesRegex("[0-9]+"))));
}

TEST_F(PrayerPanel, AfterItsWeekTheButtonLeadsNowhere) {
  ActivityBless* panel = load(R"({"activeName": "Prayer", "petID": "6002"})", kMarchFirst + kWeek);
  EXPECT_FALSE(panel->goButton()->isTouchEnabled());
  panel->qifuBtnTouch();
  frame(2);
  EXPECT_FALSE(isOpen<BlessLayer>());
}

}  // namespace
