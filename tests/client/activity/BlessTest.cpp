/*
 * Checks the panels of the prayer week and the guardian spotlight. `PrayerPanels` opens the hall
 * as a player does and compares what is shown with the game's own tables. `PrayerPanel` puts a
 * single `ActivityBless` on a bare stage and feeds it a definition and a server time of the test's
 * choosing, which reaches missing fields and a week that is over.
 */
#include <filesystem>

#include <fmt/format.h>

#include "Public/PicturePaths.h"
#include "activity/ActivityBless.h"
#include "activity/ActivityLayer.h"
#include "activity/ActivityManager.h"
#include "data/DataTable.h"
#include "data/PetManager.h"
#include "data/SkillManager.h"
#include "data/TimeSyn.h"
#include "engine/core/Files.h"
#include "engine/scene/Picture.h"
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

/// What the prayer draw features: the prayer week's panel must offer the same pet on the same terms.
struct Featured {
  int pet = 0;
  int vip = 0;
  int price = 0;
};
// Reads the first row of the prayer draw's table, so the expected pet, VIP level and price follow
// that table instead of being fixed here.
Featured prayerDrawsPet() {
  const DataTable table("AllData/st_qifu.json");
  const JsonRow row = table[0];
  return {row.integer("pet_id"), row.integer("need_vip"), row.integer("cost")};
}
// The order is that of the icons: slot 0 shows the final skill, slots 1 and 2 the other two. The
// pet must be in the table, as the result is dereferenced at once.
std::vector<int> skillsOf(int petId) {
  const PetConfig& pet = *PetManager::getInstence()->getPetConfig(petId);
  return {pet.final_skill, pet.skill1, pet.skill2};
}

std::string skillPicture(int skillId) {
  return getSkillSmallPath(SkillManager::getInstence()->getSkillConfig(skillId)->skill_icon);
}

/// The prayer week and the guardian spotlight in the hall, on the sandbox's Monday, while both run.
class PrayerPanels : public GameTest {
protected:
  void openHall() { openActivityHall(*this); }
  template <class Panel>
  Panel* show(std::string_view row) {
    // Several panels can exist at once, so the one on show is searched for. `typeid` asks for the
    // exact class, so a shown panel of a class derived from `Panel` does not count. Without a
    // match the failure is recorded and null returned, which the tests assert on.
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
  const Featured featured = prayerDrawsPet();
  EXPECT_EQ(panel->petPicture()->getTexturePath(), getPetBodyPath(featured.pet));
  const std::vector<int> skills = skillsOf(featured.pet);
  for (int slot = 0; slot < ActivityBless::kSkillIcons; ++slot) {
    // The icon's tag holds its skill id, so the skill and its picture are checked separately.
    EXPECT_EQ(panel->skillIcon(slot)->getTag(), skills[static_cast<std::size_t>(slot)]) << slot;
    EXPECT_EQ(panel->skillIcon(slot)->getTexturePath(), skillPicture(skills[static_cast<std::size_t>(slot)])) << slot;
  }
  const std::vector<std::string> shown = texts(panel);
  for (const std::string& text : {std::string("VIP needed:"), fmt::format("VIP{}", featured.vip), std::string("Price:"),
                                  std::to_string(featured.price), std::string("Skills")})
    EXPECT_THAT(shown, Contains(text));
  shot("activity-prayer-week");

  // A skill's tip stays while the finger does.
  press(centerOf(panel->skillIcon(1)));
  // Press and release are separate steps here, because the tip has to be seen between them.
  EXPECT_TRUE(isOpen<QorTip>());
  release();
  EXPECT_FALSE(isOpen<QorTip>());

  // The button must do both: close the hall and open the prayer draw.
  tap(panel->goButton());
  advance(kSettleSeconds);
  EXPECT_FALSE(isOpen<ActivityLayer>());
  EXPECT_TRUE(isOpen<BlessLayer>());
  expectFreshLoginAgrees();
}

TEST_F(PrayerPanels, TheTermsOfThePrayerStandWellInsideTheirBoard) {
  start(veteran());
  openHall();
  ActivityBless* panel = show<ActivityBless>("Prayer Week");
  ASSERT_TRUE(panel);
  frame();
  // Found by the path of its picture among the panel's direct children.
  const engine::Node* board = nullptr;
  for (const auto& child : panel->getChildren())
    if (auto* image = dynamic_cast<const engine::ImageView*>(child.get());
        image && image->getTexturePath() == "task/JC_imgPan03.png")
      board = image;
  ASSERT_TRUE(board);
  const engine::Rect inside = drawnBox(board, "task/JC_imgPan03.png");
  // The board's border and rounded corners take the outermost points; a line there sits on the edge.
  constexpr float kMargin = 10;
  for (const auto& line : board->getChildren()) {
    // Brought into world coordinates, because a line's own bounds are relative to itself and could
    // not be compared with the board's box.
    const engine::Rect box = line->toWorld().apply(line->localBounds());
    const std::vector<std::string> words = texts(line.get());
    // Names the line in a failure message by its first text.
    const std::string what = words.empty() ? "a picture" : words.front();
    // With `inside.minY()` at 100, a line's `minY()` must be at least 110.
    EXPECT_GE(box.minY(), inside.minY() + kMargin) << what;
    EXPECT_GE(box.minX(), inside.minX() + kMargin) << what;
    EXPECT_LE(box.maxX(), inside.maxX() - kMargin) << what;
  }
}

/// The hall builds its panels as it opens; the spotlight's pictures are decoded before the player chooses it.
TEST_F(PrayerPanels, TheSpotlightsPicturesAreDecodedBeforeItIsChosen) {
  start(veteran());
  openHall();
  // Waits for textures in preparation, so the check below does not run ahead of a decode in
  // progress.
  engine::Texture::awaitPrepared();
  for (const std::string& picture : {getPetBodyPath(6224), skillPicture(1085)}) {
    const std::shared_ptr<engine::Texture> texture = engine::Picture::load(picture).texture;
    ASSERT_TRUE(texture) << picture;
    EXPECT_TRUE(texture->isDecoded()) << picture;
  }
  // Chosen last: if it came before the check, the choice itself could have caused the decoding.
  EXPECT_TRUE(show<ActivityFbGodPet>("Guardian Spotlight"));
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
  // `MatchesRegex` has to match the whole text, so the label "VIP needed:" is allowed, while a
  // value such as "VIP3" would fail.
  EXPECT_THAT(shown, Not(Contains(testing::MatchesRegex("VIP[0-9]+"))));
  shot("activity-guardian-spotlight");

  press(centerOf(panel->goButton()));
  release();
  advance(kSettleSeconds);
  // The hall still open and no prayer draw on top show that the touch had no effect.
  EXPECT_TRUE(isOpen<ActivityLayer>());
  EXPECT_FALSE(isOpen<BlessLayer>());
  expectFreshLoginAgrees();
}

/// 1 March 2026, 00:00 in the tests' time zone.
constexpr time_t kMarchFirst = 1772323200;
// In seconds, like the start time that it is added to.
constexpr time_t kWeek = 7 * 24 * 60 * 60;

/// A prayer panel on its own, from definitions written in place.
class PrayerPanel : public StageTest {
protected:
  // The panel looks up pets and skills while it loads a definition, so both tables must be there
  // before `load`.
  PrayerPanel() {
    PetManager::getInstence()->loadJsonFiles();
    SkillManager::getInstence()->loadJsonFile();
  }
  // Runs before the base class is torn down, as a derived destructor's body comes first.
  ~PrayerPanel() override { endApplication(); }

  // The file is written and the server clock set before `loadJson`, which needs both. The week
  // always starts at `kMarchFirst`; `now` decides whether the panel is loaded within it or after
  // it.
  ActivityBless* load(std::string_view json, time_t now) {
    std::filesystem::create_directories(files::writablePath() + "Activitys");
    EXPECT_TRUE(files::writeAtomically(getActivityLocalPath("ClientActivity7.json"), json));
    TimeSyn::getInstence()->setServerTime(static_cast<int>(now));
    ActivityBless* panel = ActivityBless::create();
    scene()->addChild(panel);
    panel->loadJson("ClientActivity7.json", kMarchFirst, kMarchFirst + kWeek);
    return panel;
  }
  // Empty when no dialog is open, so tests can compare the text without asking first.
  std::string dialog() const {
    const auto* open = window<UIDialogLayer>();
    return open ? open->getMessage() : "";
  }
};

TEST_F(PrayerPanel, ADefinitionWithoutAPetSaysSoAndOneWithoutAPriceShowsNone) {
  // Without "petID" the panel reports the missing member but still reads the rest: "3" shows as
  // VIP3, and of "150 diamonds" the leading 150 is shown.
  ActivityBless* panel = load(R"({"activeName": "Prayer", "vipNeed": "3", "diamondCost": "150 diamonds"})", kMarchFirst);
  EXPECT_EQ(dialog(), "json not has member petID");
  EXPECT_EQ(panel->petPicture()->getTexturePath(), "");
  EXPECT_THAT(texts(panel), testing::IsSupersetOf({"VIP3", "150"}));
  // Icons without a skill have no tip to show.
  window<UIDialogLayer>()->removeFromParent();
  press(centerOf(panel->skillIcon(0)));
  EXPECT_FALSE(isOpen<QorTip>());
  release();

  // A pet id is read up to its first non-digit, so "6002x" gives pet 6002. With no VIP level and
  // no price, no number may appear, not even a 0.
  panel = load(R"({"activeName": "Prayer", "petID": "6002x"})", kMarchFirst);
  EXPECT_EQ(panel->petPicture()->getTexturePath(), getPetBodyPath(6002));
  const std::vector<std::string> shown = texts(panel);
  EXPECT_THAT(shown, Not(Contains(testing::MatchesRegex("VIP[0-9]+"))));
  EXPECT_THAT(shown, Not(Contains(testing::MatchesRegex("[0-9]+"))));
}

TEST_F(PrayerPanel, AfterItsWeekTheButtonLeadsNowhere) {
  // Loaded exactly at the end time, which shows that the end no longer belongs to the week.
  ActivityBless* panel = load(R"({"activeName": "Prayer", "petID": "6002"})", kMarchFirst + kWeek);
  EXPECT_FALSE(panel->goButton()->isTouchEnabled());
  // Called directly, because a button with touch disabled would not pass a tap on: the handler
  // must refuse by itself as well.
  panel->qifuBtnTouch();
  frame(2);
  EXPECT_FALSE(isOpen<BlessLayer>());
}

}  // namespace
