/*
 * Loads a notice panel from six small definitions in turn and checks when its single button is
 * offered. The button exists in each case and is merely hidden and closed to touch when not asked
 * for, so its place and the panel's height stay the same. Each round writes the file first, loads
 * a new panel from it and then clears the scene for the next.
 */
#include <filesystem>

#include "activity/ActivityManager.h"
#include "activity/ActivityNotice.h"
#include "data/TimeSyn.h"
#include "engine/core/Files.h"
#include "shell/Launch.h"
#include "tests/harness/StageTest.h"
#include "ui/UIDialogLayer.h"

namespace {

namespace files = engine::files;

constexpr time_t kMarchFirst = 1772323200;

class NoticePanel : public StageTest {
protected:
  ~NoticePanel() override { endApplication(); }
};

TEST_F(NoticePanel, ShowsItsButtonOnlyWhenTheDefinitionAsksAndStaysAtTheCommonHeight) {
  std::filesystem::create_directories(files::writablePath() + "Activitys");
  TimeSyn::getInstence()->setServerTime(static_cast<int>(kMarchFirst));
  // The results fit a string read by its leading number: "1st" counts as 1, while "0" and a
  // missing key leave the button hidden. An unquoted 1 is no string and does not count, and the
  // last text is cut off, so it is not valid JSON.
  for (const auto& [json, shown] : std::vector<std::pair<std::string, bool>>{{R"({"activeName": "News"})", false},
                                                                             {R"({"weixin": "0"})", false},
                                                                             {R"({"weixin": "1"})", true},
                                                                             {R"({"weixin": "1st"})", true},
                                                                             {R"({"weixin": 1})", false},
                                                                             {R"({"weixin": "1)", false}}) {
    SCOPED_TRACE(json);
    ASSERT_TRUE(files::writeAtomically(getActivityLocalPath("ClientActivity8.json"), json));
    ActivityNotice* panel = ActivityNotice::create();
    panel->setPosition({480, 600});
    scene()->addChild(panel);
    panel->loadJson("ClientActivity8.json", kMarchFirst, kMarchFirst + 60);
    panel->resetPostion();
    const std::vector<engine::Button*> buttons = all<engine::Button>(panel);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(isShown(buttons.front()), shown);
    EXPECT_EQ(buttons.front()->isTouchEnabled(), shown);
    EXPECT_EQ(buttons.front()->getPosition(), engine::Vec2(0, -202));
    EXPECT_EQ(panel->getContantHeight(), 262);
    // A definition that cannot be parsed opens an error dialog, which must not stay over the scene
    // after its round.
    for (UIDialogLayer* dialog : all<UIDialogLayer>()) dialog->removeFromParent();
    panel->removeFromParent();
  }
}

}  // namespace
