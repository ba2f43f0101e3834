/*
 * Tests what the activity panels share: reading a definition, showing name, dates and body,
 * registering for replies, and laying out reward rows. Definitions are written to the local
 * activity folder and loaded by file name, with the server time set beforehand because it decides
 * whether the panel registers. CountingPanel replaces the registration with a counter, which makes
 * that decision visible without a server. The reward rows are built directly and measured by the
 * positions and scales of their children.
 */
#include <filesystem>

#include "activity/ActivityBase.h"
#include "activity/ActivityManager.h"
#include "activity/ActivityRewards.h"
#include "data/Language.h"
#include "data/PetManager.h"
#include "data/TimeSyn.h"
#include "engine/core/Files.h"
#include "shell/Launch.h"
#include "tests/harness/StageTest.h"
#include "ui/UIDialogLayer.h"

namespace {

namespace files = engine::files;
using testing::ElementsAre;

/// 1 March 2026, 00:00 in the tests' time zone.
constexpr time_t kMarchFirst = 1772323200;
// Seconds in a day, for building ends that are exclusive: a run of seven days ends at kMarchFirst
// + 7 * kDay, the first second no longer in it.
constexpr time_t kDay = 24 * 60 * 60;

/// A panel that counts the registrations of its replies.
class CountingPanel : public ActivityBase {
public:
  static CountingPanel* create() { return engine::create<CountingPanel>(); }
  void registNetMsg() override { ++registrations; }
  int registrations = 0;
};

class PanelBase : public StageTest {
protected:
  // Runs before the StageTest part of the object is destroyed, so the application ends while the
  // fixture's base is still whole.
  ~PanelBase() override { endApplication(); }

  // Writes the definition under the name that loadJson is given later, for instance
  // ClientActivity1.json for id 1. A failed write ends only this helper; the test goes on.
  static void define(int id, std::string_view json) {
    std::filesystem::create_directories(files::writablePath() + "Activitys");
    ASSERT_TRUE(files::writeAtomically(getActivityLocalPath("ClientActivity" + std::to_string(id) + ".json"), json));
  }
  static void setNow(time_t now) { TimeSyn::getInstence()->setServerTime(static_cast<int>(now)); }
  std::string dialog() const {
    const auto* open = window<UIDialogLayer>();
    return open ? open->getMessage() : "";
  }
};

TEST_F(PanelBase, ShowsItsDatesWithTheExclusiveEndAndRegistersOnlyWhileItRuns) {
  define(1, R"({"activeName": "Spring Fair", "uniqueID": "12ab", "activeBody": "Flowers."})");
  const time_t end = kMarchFirst + 7 * kDay;
  // The four times lie on both sides of each edge: the start belongs to the run and the end does
  // not. The end is midnight of the eighth, so the dates read 3/1 to 3/7. The texts appear whether
  // or not the activity runs.
  for (const auto& [now, runs] :
       std::vector<std::pair<time_t, bool>>{{kMarchFirst - 1, false}, {kMarchFirst, true}, {end - 1, true}, {end, false}}) {
    SCOPED_TRACE(now);
    setNow(now);
    CountingPanel* panel = CountingPanel::create();
    scene()->addChild(panel);
    panel->loadJson("ClientActivity1.json", kMarchFirst, end);
    EXPECT_EQ(panel->shouldShow(), runs);
    EXPECT_EQ(panel->registrations, runs ? 1 : 0);
    // The id is read from the leading digits, so "12ab" gives 12.
    EXPECT_EQ(panel->getUniqueId(), 12);
    EXPECT_EQ(panel->getBaseInfo().name, "Spring Fair");
    const std::vector<std::string> shown = {"Spring Fair", lang("activity_date_str", 3, 1, 3, 7),
                                            lang("activity_info_str") + "Flowers."};
    EXPECT_THAT(texts(panel), testing::IsSupersetOf(shown));
  }
}

TEST_F(PanelBase, AMissingOrBrokenDefinitionIsToldAndRegistersNothing) {
  define(2, R"({"activeName": "Cut)");
  define(3, R"({"activeName": 4, "uniqueID": "none"})");
  setNow(kMarchFirst);
  // The first file does not exist and the second is cut off inside a string. Both lead to the same
  // message although the time lies within the run, so the dates are not what stops the
  // registration.
  for (const char* file : {"ClientActivity9.json", "ClientActivity2.json"}) {
    CountingPanel* panel = CountingPanel::create();
    panel->loadJson(file, kMarchFirst, kMarchFirst + kDay);
    EXPECT_EQ(dialog(), "Json Err !") << file;
    EXPECT_EQ(panel->registrations, 0);
    const char* text = panel->getJsonString(file);
    // For the missing file a null pointer and an empty string are both accepted; the broken one is
    // handed back as it was written.
    EXPECT_EQ(text ? std::string(text) : "", file == std::string("ClientActivity9.json") ? "" : R"({"activeName": "Cut)");
    // dialog() reads whatever dialog is open, so a leftover would pass for the message of the next
    // file.
    window<UIDialogLayer>()->removeFromParent();
  }

  // Keys that are missing or of another kind read as empty.
  CountingPanel* panel = CountingPanel::create();
  // This file is valid JSON with the wrong contents: a number for the name, and an id without
  // digits, which becomes 0. It is loaded without complaint and the panel registers as usual.
  panel->loadJson("ClientActivity3.json", kMarchFirst, kMarchFirst + kDay);
  EXPECT_EQ(dialog(), "");
  EXPECT_EQ(panel->getBaseInfo().name, "");
  EXPECT_EQ(panel->getUniqueId(), 0);
  EXPECT_EQ(panel->registrations, 1);
}

TEST_F(PanelBase, ABodyStartsAtTheTopOfItsViewShortOrLong) {
  // The lengths cover a text shorter than the view, one of about 3000 characters and one past the
  // limit. The limit of 10239 bytes includes the heading in front of the body, so the 20000
  // characters must be cut.
  for (const std::string& body : {std::string("Short."), std::string(3000, 'w') + " end", std::string(20000, 'x')}) {
    ActivityBase* panel = ActivityBase::create();
    panel->setActivityInfo("Fair", kMarchFirst, kMarchFirst + kDay, body);
    const auto labels = all<engine::Label>(panel);
    const engine::Label* text = nullptr;
    for (const engine::Label* label : labels) {
      if (label->getStringValue().starts_with(lang("activity_info_str"))) text = label;
    }
    ASSERT_TRUE(text);
    EXPECT_LE(text->getStringValue().size(), 10239u);
    const engine::ScrollView* scroll = nullptr;
    // Climbs from the label through its parents to the nearest ScrollView, because the label need
    // not be its direct child.
    for (const engine::Node* up = text->getParent(); up && !scroll; up = up->getParent()) {
      scroll = dynamic_cast<const engine::ScrollView*>(up);
    }
    const float viewHeight = 100;
    // A text lower than the view is placed at 100, a taller one at its own height.
    EXPECT_EQ(text->getPosition().y, std::max(text->getSize().height, viewHeight));
    ASSERT_TRUE(scroll);
    EXPECT_GE(scroll->getInnerContainerSize().height, viewHeight);
  }
}

TEST_F(PanelBase, RewardRowsPlaceTheirFramesAndBadgesAndMeasureTheirHeight) {
  ActivityReward* column = ActivityReward::create();
  EXPECT_EQ(column->getContentHeight(), 40);
  for (const float y : {-10.f, -85.f}) {
    engine::Widget* row = engine::Widget::create();
    row->setPosition({0, y});
    column->addChild(row);
  }
  // The lowest row counts: 85 down plus 40 for the row itself makes 125. An empty column already
  // measures 40.
  EXPECT_EQ(column->getContentHeight(), 125);

  auto* picture = engine::ImageView::create();
  auto* label = engine::Label::create();
  ActivityReward::setOneReward({reward_type_prop, 1, 5}, picture, label);
  EXPECT_EQ(label->getStringValue(), "x5");
  EXPECT_EQ(picture->getScale(), 0.4f);
  // For a pet the third value does not become an "x30" amount; it is turned into stars through
  // getStar.
  ActivityReward::setOneReward({reward_type_pet, 6004, 30}, picture, label);
  EXPECT_EQ(label->getStringValue(), lang("x_star_cn", PetManager::getInstence()->getStar(30)));

  const std::vector<RewardItem> rewards = {{reward_type_prop, 1, 5}, {reward_type_prop, 2, 6}, {reward_type_pet, 6004, 30}};
  for (const auto& [state, badges] : std::vector<std::pair<ActivityCellEnum, size_t>>{
           {kCellNoBadge, 0}, {kCellNotCompleted, 1}, {kCellSentToMailbox, 1}, {static_cast<ActivityCellEnum>(7), 0}}) {
    // The cell's children are told apart by their geometry: frames by the scale of 0.6, where the
    // reward pictures use 0.4, and the badge by its fixed place. Frames stand 58 units apart. The
    // state cast from 7 gets no badge, like kCellNoBadge.
    ActivityCellReward* cell = ActivityCellReward::create(rewards, "Day 1", state, "3/5");
    std::vector<float> frames;
    size_t found = 0;
    for (const auto& child : cell->getChildren()) {
      const auto* image = dynamic_cast<const engine::ImageView*>(child.get());
      if (image && image->getScale() == 0.6f) frames.push_back(image->getPosition().x);
      if (child->getPosition() == engine::Vec2{420, -61}) ++found;
    }
    EXPECT_THAT(frames, ElementsAre(45, 103, 161));
    EXPECT_EQ(found, badges) << state;
    EXPECT_EQ(cell->getDesEx()->getStringValue(), "3/5");
  }
}

}  // namespace
