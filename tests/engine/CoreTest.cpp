/*
 * Exercises the engine's core: reference counting and autorelease pools, notifications, file
 * lookup, settings and property lists. Both suites are aliases of one stage fixture, which
 * supplies the frames that drain the outer autorelease pool and the home folder that test files
 * are written to. Object tests hold weak pointers and check them once a pool or a frame has ended.
 * File tests write a small tree, read it back through the engine, and compare results, log text or
 * the list of reported misses.
 */
#include <sys/stat.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Notifications.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Settings.h"
#include "tests/harness/StageTest.h"

using namespace engine;
using namespace testing;

namespace {

using Objects = StageTest;
using Files = StageTest;

// The object dies when the inner pool ends, so the address of sawNull has to be stored before
// that. Members outlive the destructor's body, so self can still be read there, and it must have
// been cleared before the body began.
TEST_F(Objects, AWeakPointerIsNullAlreadyInTheDestructor) {
  struct Witness : Ref {
    WeakPtr<Witness> self = this;
    bool* sawNull = nullptr;
    ~Witness() override { *sawNull = !self; }
  };
  bool sawNull = false;
  {
    const AutoreleasePool pool;
    create<Witness>()->sawNull = &sawNull;
  }
  EXPECT_TRUE(sawNull);
}

// The outer node belongs to the surrounding pool, which the frame drains, so it outlives the inner
// scope. The kept node loses only the pool's reference: its count is 1, held by the RefPtr.
TEST_F(Objects, APoolReleasesOnlyWhatWasAutoreleasedWithinIt) {
  const WeakPtr<Node> outer = Node::create();
  WeakPtr<Node> inner;
  RefPtr<Node> kept;
  {
    const AutoreleasePool pool;
    inner = Node::create();
    kept = Node::create();
  }
  EXPECT_TRUE(outer);
  EXPECT_FALSE(inner);
  EXPECT_EQ(kept->referenceCount(), 1);
  frame();
  EXPECT_FALSE(outer);
}

// Two objects end here but the hook counts one: the refused node was never marked as seen by a
// script, the other was. The counter is static so that the lambda needs no capture, and the hook
// is cleared before the test returns so that later objects do not reach it.
TEST_F(Objects, AFailedInitGivesNullAndOnlyScriptObjectsReportTheirEnd) {
  struct Refusing : Node {
    bool init() override { return false; }
  };
  static int ends = 0;
  engine::Ref::setDestructionHook([](engine::Ref*) { ++ends; });
  EXPECT_EQ(create<Refusing>(), nullptr);
  Node::create()->markSeenByScript();
  frame();
  engine::Ref::setDestructionHook(nullptr);
  EXPECT_EQ(ends, 1);
}

// Covers two ways to drop out. The first observer removes the second while the post is still going
// round, and the third observer's node is held by nothing but the pool, so it dies in the frame
// before the post.
TEST_F(Objects, NotificationsSkipObserversThatHaveGoneOrLeft) {
  std::string heard;
  const RefPtr<Node> first = Node::create();
  const RefPtr<Node> leaving = Node::create();
  notifications::observe(first, "news", [&] {
    heard += "first ";
    notifications::forget(leaving, "news");
  });
  notifications::observe(leaving, "news", [&] { heard += "leaving "; });
  notifications::observe(Node::create(), "news", [&] { heard += "gone "; });
  frame();
  notifications::post("gossip");
  notifications::post("news");
  EXPECT_EQ(heard, "first ");
}

TEST_F(Files, TheFirstSearchPathThatHasTheFileWins) {
  home().write("a/both.txt", "a");
  home().write("b/both.txt", "b");
  // The explicit length keeps the zero byte: built from the literal alone, the string would stop
  // after "x", and the read could not be shown to return all three bytes.
  home().write("b/one.txt", std::string("x\0y", 3));
  files::setSearchPaths({home().path() + "a", home().path() + "b"});
  EXPECT_EQ(files::read("both.txt"), "a");
  EXPECT_EQ(files::read("one.txt"), std::string("x\0y", 3));
  EXPECT_EQ(files::read("none.txt"), std::nullopt);
  EXPECT_FALSE(files::exists(home().path() + "a"));
}

TEST_F(Files, AFoundNameIsLookedForAgainOnlyWhenSomethingMayHideIt) {
  home().write("a/kept.txt", "");
  home().write("b/hidden.txt", "b");
  home().write("b/moved.txt", "b");
  files::setSearchPaths({home().path() + "a", home().path() + "b"});
  EXPECT_EQ(files::read("hidden.txt"), "b");
  EXPECT_EQ(files::read("moved.txt"), "b");
  EXPECT_EQ(files::read("late.txt"), std::nullopt);

  // Written here: it hides the other at once. Put there otherwise: found once this is told.
  ASSERT_TRUE(files::writeAtomically(home().path() + "a/hidden.txt", "a"));
  EXPECT_EQ(files::read("hidden.txt"), "a");
  home().write("a/moved.txt", "a");
  // The harness writes this file without going through the engine's file functions, so the place
  // remembered for moved.txt still holds and the copy in b is read until the memory is dropped.
  EXPECT_EQ(files::read("moved.txt"), "b");
  files::forgetWhereFilesLie();
  EXPECT_EQ(files::read("moved.txt"), "a");
  // What was not found is looked for again.
  home().write("b/late.txt", "late");
  EXPECT_EQ(files::read("late.txt"), "late");

  // Setting the paths anew also drops remembered places: hidden.txt was last found in a, yet b now
  // comes first and wins.
  files::setSearchPaths({home().path() + "b", home().path() + "a"});
  EXPECT_EQ(files::read("hidden.txt"), "b");
  EXPECT_EQ(files::fullPath("moved.txt"), home().path() + "b/moved.txt");
}

TEST_F(Files, SettingsSurviveARestartAndAreReplacedWhole) {
  // Waits for pending writes before looking at the file, or the number could belong to the file
  // from before the last change. A store that writes a new file and moves it over the old one
  // changes the inode; one that overwrites in place would keep it.
  const auto inode = [] {
    settings().awaitWritten();
    struct stat status = {};
    ::stat(settings().path().c_str(), &status);
    return status.st_ino;
  };
  settings().setInt("server_id", -3);
  const auto before = inode();
  settings().setString("1 odd <key>", " \"a\" & b\n");
  EXPECT_NE(inode(), before);
  settings().setBool("music", false);
  ASSERT_TRUE(settings().awaitWritten());

  const Settings restarted(settings().path());
  EXPECT_EQ(restarted.getInt("server_id"), -3);
  EXPECT_EQ(restarted.getString("1 odd <key>"), " \"a\" & b\n");
  EXPECT_FALSE(restarted.getBool("music", true));
  EXPECT_TRUE(restarted.getBool("absent", true));
  // A file cut off in the middle of an attribute yields no values, so the caller's default of 7
  // comes back, and the log names the file.
  EXPECT_EQ(Settings(home().write("torn.xml", "<settings><setting key=\"a\" val")).getInt("a", 7), 7);
  EXPECT_THAT(logText(), HasSubstr("torn.xml"));
}

// The folder does not exist at first, so waiting and flushing both report failure, but the values
// stay in the store. Once the folder is there, the next wait writes them, with the last of the 50
// rounds. The final change is followed by no wait, so the store's destructor has to write it.
TEST_F(Files, SettingsAreWrittenBehindTheCallerAndInFullAsTheStoreGoes) {
  const std::string path = home().path() + "later/" + Settings::kFileName;
  {
    Settings store(path);
    for (int round = 1; round <= 50; ++round) store.setInt("round", round);
    store.setString("last", "set");
    EXPECT_FALSE(store.awaitWritten());
    EXPECT_THAT(logText(), HasSubstr(path + ": cannot be written"));
    EXPECT_FALSE(store.flush());

    std::filesystem::create_directories(home().path() + "later");
    EXPECT_TRUE(store.awaitWritten());
    EXPECT_EQ(Settings(path).getInt("round"), 50);
    store.setString("last", "as it went");
  }
  const Settings restarted(path);
  EXPECT_EQ(restarted.getInt("round"), 50);
  EXPECT_EQ(restarted.getString("last"), "as it went");
}

TEST_F(Files, APropertyListIsReadOrRefusedWithItsLine) {
  const auto list = PropertyList::load(home().write(
      "good.xml",
      "<plist><dict><key>n</key><integer>12</integer><key>a</key><array><true/><string> </string></array></dict></plist>"));
  ASSERT_TRUE(list);
  EXPECT_EQ((*list)["n"].asInt(), 12);
  EXPECT_TRUE((*list)["a"].items().at(0).asBool());
  EXPECT_EQ((*list)["a"].items().at(1).asString(), " ");
  // Looking up an absent key gives an empty value that can itself be indexed, so a chain of
  // lookups ends in 0 without checks in between.
  EXPECT_EQ((*list)["no"]["such"].asInt(), 0);

  allowMissing("bad");
  EXPECT_FALSE(PropertyList::load(home().write("bad1.xml", "<plist>\n<dict>\n<key>k</key>\n</dict></plist>")));
  EXPECT_FALSE(PropertyList::load(home().write("bad2.xml", "<plist>\n<dict></array>")));
  EXPECT_THAT(missing(), ElementsAre(HasSubstr("bad1.xml:3: key \"k\" has no value"), HasSubstr("bad2.xml:2: ")));
}

}  // namespace
