/*
 * Exercises the activity hall as a whole, from the tap on the town's button through the download
 * of its files to the row of activities and their panels. The client gets its content from an
 * https front, which passes requests on to the sandbox, notes their paths and can serve another
 * text in place of the real one. Most tests open the hall, read the paths noted so far and compare
 * the rows on the screen. Files stored by one opening serve the next, so the order of openings
 * within a test matters. The site answers on its own threads, and what it shares with the test is
 * guarded by one mutex.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "activity/ActivityLayer.h"
#include "activity/LuaLayer.h"
#include "data/Language.h"
#include "engine/core/Files.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Texture.h"
#include "engine/ui/ScrollView.h"
#include "net/msg/active.pb.h"
#include "tests/harness/TlsSite.h"
#include "tests/harness/game/GameTest.h"
#include "ui/RadioButton.h"
#include "ui/UIDialogLayer.h"

namespace {

namespace files = engine::files;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The town's activity button, against the sandbox's calendar, with the content behind https. On the sandbox's Monday at noon
/// the town notice and the festival run, the voyage begins the next day, and the weekend market is too far off to be listed.
class Hall : public GameTest {
protected:
  // The address must be set before the hall first opens, or the files would not pass through the
  // front and no path would be noted.
  Hall() { setContentServer(m_front.url("/")); }

  ActivityLayer* openHall() {
    tap("Button_huodong");
    // A failed download leaves a dialog and no panel, so either one ends the wait; waiting for the
    // panel alone would run out in the tests that break a file.
    EXPECT_TRUE(advanceUntil([this] { return !isWaiting() && (widget("Panel_neirong") || !dialogText().empty()); }));
    advance(kSettleSeconds);
    return window<ActivityLayer>();
  }
  void closeHall() {
    tap("Button_close", window<ActivityLayer>());
    frame(2);
  }
  // Returns the activity files asked for since the last call and forgets them, along with all
  // other paths. A call whose result is dropped serves to start afresh.
  std::vector<std::string> fetched() {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> paths;
    for (const std::string& path : m_seen) {
      if (path.starts_with("/activities/") || path.starts_with("/scripts/")) paths.push_back(path);
    }
    m_seen.clear();
    return paths;
  }
  std::vector<ActivityBase*> panels() { return all<ActivityBase>(); }
  std::vector<std::string> rowNames() {
    std::vector<std::string> names;
    // The first text in a cell is the activity's name.
    for (const auto* cell : all<ActivityItemCell>()) names.push_back(texts(const_cast<ActivityItemCell*>(cell)).front());
    return names;
  }

  /// The front serves this in place of what the sandbox has at the path; nothing gives the sandbox's back.
  void serveInstead(const std::string& path, std::optional<std::string> body) {
    const std::lock_guard lock(m_mutex);
    // An empty text is not the same as none: it replaces the file with an empty one, while nullopt
    // ends the replacement.
    if (body) m_instead[path] = std::move(*body);
    if (!body) m_instead.erase(path);
  }

  const certificates::Credentials m_authority = certificates::make({.isAuthority = true});
  const TrustedAuthority m_trust{m_authority};
  std::mutex m_mutex;
  std::vector<std::string> m_seen;
  std::map<std::string, std::string> m_instead;
  // Comes last because its threads use the mutex, the list and the map: being destroyed first, it
  // has stopped before they go.
  TlsSite m_front{certificates::forThisMachine(m_authority), [this](httplib::Server& site) {
                    forwardingTo(server().contentUrl(), [this](const std::string& path) {
                      const std::lock_guard lock(m_mutex);
                      m_seen.push_back(path);
                    })(site);
                    // Runs before the forwarding. A path without a replacement is left unhandled
                    // and goes on to the sandbox, where the callback above notes it; a replaced
                    // one ends here and must be noted here, so each request is noted once. The
                    // lock is released on return, before the callback takes it again.
                    site.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
                      const std::lock_guard lock(m_mutex);
                      const auto found = m_instead.find(request.path);
                      if (found == m_instead.end()) return httplib::Server::HandlerResponse::Unhandled;
                      m_seen.push_back(request.path);
                      response.set_content(found->second, "text/plain");
                      return httplib::Server::HandlerResponse::Handled;
                    });
                  }};
};

TEST_F(Hall, OpensFromTheTownFetchesItsFilesOnceAndShowsEachActivity) {
  start(veteran());
  ActivityLayer* hall = openHall();
  ASSERT_TRUE(hall);
  // Must be read before the hall opens a second time, so that the later call tells what the second
  // opening fetched.
  const std::vector<std::string> first = fetched();
  EXPECT_THAT(first, testing::IsSupersetOf({"/scripts/Activity30.lua", "/activities/ClientActivity101.json",
                                            "/activities/ClientActivity102.json", "/activities/ClientActivity104.json"}));
  EXPECT_THAT(first, testing::Not(testing::Contains("/scripts/Activity51.lua"))) << "a packaged script is not fetched";
  const std::vector<std::string> rows = rowNames();
  EXPECT_THAT(rows, testing::IsSupersetOf({"Town Notice", "Fern Festival", "Sea Voyage"}));
  EXPECT_EQ(rowNames().back(), "Sea Voyage") << "the one that begins last";
  EXPECT_THAT(textOf("Label_riqi"), "Today: 2026/6/15");
  EXPECT_THAT(texts(hall), testing::Contains("From 6/15 to 6/21"));
  shot("activity-hall");

  // The last activity lies beyond the edge of the hall, so the row is dragged left, at most 12
  // times, until its button can be tapped.
  RadioButton* voyage = all<ActivityItemCell>().back()->button();
  for (int drags = 0; drags < 12 && !canTap(voyage); ++drags) drag("ScrollView_xiangmu", {-300, 0});
  tap(voyage);
  EXPECT_THAT(texts(widget("Panel_neirong")), testing::Contains("From 6/16 to 6/20"));
  shot("activity-hall-voyage");
  closeHall();
  EXPECT_FALSE(isOpen<ActivityLayer>());

  // The files are on disk now, and the same rows must come up without a request for any of them.
  ASSERT_TRUE(openHall());
  EXPECT_THAT(fetched(), IsEmpty()) << "every file was found where the first opening left it";
  EXPECT_EQ(rowNames(), rows);
  closeHall();
  expectFreshLoginAgrees();
}

/// The tag that says whether an activity runs now sits on its button's upper left corner, where the activity's picture must
/// leave the button's plain ground: there, with the tag taken away, the button shows what it shows at its right side.
TEST_F(Hall, TheTagOfAnActivityHidesNothingOfItsPicture) {
  start(veteran());
  ASSERT_TRUE(openHall());
  int looked = 0;
  for (ActivityItemCell* cell : all<ActivityItemCell>()) {
    if (!canTap(cell->button())) continue;  // beyond the end of the row as it stands
    engine::ImageView* tag = nullptr;
    // A cell has several images; the tag is the one whose texture path begins with this prefix.
    for (const auto& child : cell->getChildren())
      if (auto* image = dynamic_cast<engine::ImageView*>(child.get());
          image && image->getTexturePath().starts_with("fanyi/HDUI_biaoqian"))
        tag = image;
    ASSERT_TRUE(tag);
    const std::string name = texts(cell).front();
    const engine::Widget* normal = cell->button()->getNoamlImg();
    const engine::Rect face = normal->toWorld().apply(normal->localBounds());
    // The part of the tag that lies over the button, in world coordinates, because colours are
    // read from the screen.
    const engine::Rect under = tag->toWorld().apply(tag->localBounds()).intersection(face);
    constexpr float kRim = 18;  // the button's rounded frame
    // The colours come from the drawn picture, so a frame has to pass before the button shows
    // without its tag.
    tag->setVisible(false);
    frame();
    // Samples every third point, from the rim inwards, and stops 7 short of the button's top to
    // stay off its edge.
    for (float y = under.minY() + 1; y < std::min(under.maxY(), face.maxY() - 7); y += 3) {
      // The ground is taken at the same height as the points compared with it, so a shade that
      // changes from top to bottom does no harm.
      const engine::Color ground = colorAt({face.maxX() - kRim, y});
      for (float x = face.minX() + kRim; x < under.maxX(); x += 3) {
        const engine::Color seen = colorAt({x, y});
        // The differences of the three channels are added up and must stay below 24: 8, 8 and 7
        // still pass, 8 in each do not.
        EXPECT_TRUE(std::abs(seen.r - ground.r) + std::abs(seen.g - ground.g) + std::abs(seen.b - ground.b) < 24)
            << name << "'s picture shows under its tag at (" << x - face.minX() << ", " << face.maxY() - y << ")";
      }
    }
    tag->setVisible(true);
    ++looked;
  }
  // Buttons out of reach are skipped, so without this the test could pass having looked at none.
  EXPECT_GE(looked, 3);
}

/// The hall's sheet is decoded by the background thread while the town stands, not in the frame of the tap on its button.
TEST_F(Hall, TheTownHasTheHallsPicturesDecodedAhead) {
  start(veteran());
  // Takes hold of the sheet without opening the hall, so the tap on its button cannot be what
  // decodes it.
  const std::shared_ptr<engine::Texture> sheet = engine::Picture::load("task/HD_biaotou.png").texture;
  ASSERT_TRUE(sheet);
  advance(kSettleSeconds);
  // Waits for the background thread to finish what it was given; asking earlier would depend on
  // its speed.
  engine::Texture::awaitPrepared();
  EXPECT_TRUE(sheet->isDecoded());
}

TEST_F(Hall, AScriptThatFailsLeavesItsActivityWithTheCommonPanel) {
  const std::filesystem::path script = files::writablePath() + "lua/Activity30.lua";
  start(veteran());
  std::filesystem::create_directories(script.parent_path());
  // The script is sound as a file: it compiles and returns a table, and fails only when its create
  // function is called. Planted before the hall opens, it is found on disk and not fetched.
  ASSERT_TRUE(files::writeAtomically(script, "return {create = function() error('the ship has sunk') end}"));
  ASSERT_TRUE(openHall());
  EXPECT_THAT(fetched(), testing::Not(testing::Contains("/scripts/Activity30.lua")));
  EXPECT_THAT(logText(), testing::HasSubstr("the ship has sunk"));
  // The voyage keeps its place in the row although its script gave it no panel.
  EXPECT_EQ(rowNames().back(), "Sea Voyage");
}

TEST_F(Hall, AFileThatIsEmptyOrThatABoundStopsIsAFailedTransferAndIsFetchedAgain) {
  // The first script must be stopped by a bound on running time, the second by one on memory: each
  // round of its loop keeps a new text of 2^20 characters, with a number added so that no two are
  // equal. The empty files show that a transfer that brings nothing counts as failed too.
  const struct {
    const char* fault;
    std::string path;
    const char* body;
  } cases[] = {
      {"a script that never returns", "/scripts/Activity30.lua", "while true do end"},
      {"a script that takes all memory", "/scripts/Activity30.lua",
       "local hoard = {} while true do hoard[#hoard + 1] = ('x'):rep(2 ^ 20) .. #hoard end"},
      {"an empty script", "/scripts/Activity30.lua", ""},
      {"an empty definition", "/activities/ClientActivity101.json", ""},
  };
  start(veteran());
  for (const auto& [fault, path, body] : cases) {
    SCOPED_TRACE(fault);
    // Works out where the client keeps the file: /scripts/Activity30.lua is stored as
    // lua/Activity30.lua, and definitions go to Activitys/.
    const std::string stored = files::writablePath() + (path.starts_with("/scripts/") ? "lua/" : "Activitys/") +
                               std::filesystem::path(path).filename().string();
    // The copy left by the round before must go, or the hall would find it and not ask for the
    // broken one.
    std::filesystem::remove(stored);
    serveInstead(path, body);
    // Drops the paths of earlier openings, so that the check below speaks of this one.
    fetched();
    ASSERT_TRUE(openHall());
    EXPECT_THAT(fetched(), testing::Contains(path));
    EXPECT_EQ(dialogText(), lang("Activity_json_load_failed"));
    EXPECT_THAT(panels(), IsEmpty()) << "the files are not all present";
    EXPECT_FALSE(std::filesystem::exists(stored));
    // The dialog is dismissed before the hall behind it is closed.
    confirm();
    closeHall();
    EXPECT_FALSE(isOpen<ActivityLayer>());

    // From here the sandbox's own file is served. Nothing is removed from disk, so the new request
    // shows that the failed opening left no copy behind.
    serveInstead(path, std::nullopt);
    ASSERT_TRUE(openHall());
    EXPECT_THAT(fetched(), testing::Contains(path));
    EXPECT_EQ(dialogText(), "");
    EXPECT_EQ(rowNames().back(), "Sea Voyage");
    EXPECT_TRUE(std::filesystem::exists(stored));
    closeHall();
  }
  expectFreshLoginAgrees();
}

TEST_F(Hall, AListIsSortedByBeginAndThenId) {
  start(veteran());
  // The hall asks for the calendar when it opens; left unanswered, the sandbox's list cannot
  // replace the one pushed below.
  server().ignore(game_cmd::CGetCurActive);
  ActivityLayer* hall = ActivityLayer::create();
  hall->AddSelfToScene();
  pro_active::SGetCurActive list;
  // Chosen so that a wrong order shows: by id alone it would be 3, 5, 9, and by begin with ties
  // left as they arrived 9, 5, 3. The right one is 9, 3, 5.
  for (const auto& [id, begin] : {std::pair{5, 100}, {3, 100}, {9, 50}}) {
    auto& active = *list.add_active_data();
    active.set_active_id(id);
    active.set_active_type(1);
    active.set_begin_time(begin);
    active.set_end_time(begin + 10);
  }
  // Lets the new layer settle into the scene before the list arrives, and the frames after the
  // push let it take the list in.
  frame(2);
  server().push(game_cmd::SGetCurActive, list);
  frame(4);
  std::vector<int> ids;
  for (ActivityInfo* info : hall->getActivityInfos()) ids.push_back(info->getId());
  EXPECT_THAT(ids, ElementsAre(9, 3, 5));
}

}  // namespace
