/*
 * Tests updating the game's files: planning from version.xml, downloading, unpacking and going on
 * to the login. A test usually serves packages with serve(), lists them with announce(), opens the
 * title and calls runUpdate(), then compares the stored files, the version setting and the dialog.
 * Two tests call unpackPackage() directly, to fail it by a file size limit or to kill it between
 * two renames. The rule behind most checks is that a package is applied whole or changes nothing,
 * and that the version rises just for those applied.
 */
#include <fmt/core.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "MD5Check/MD5Checksum.h"
#include "data/JsonFile.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "login/update/CCUpdateLayer.h"
#include "login/update/Unpacking.h"
#include "tests/client/login/Archives.h"
#include "tests/client/login/LoginTest.h"

using namespace engine;
using namespace std::string_literals;
using namespace testing;
namespace fs = std::filesystem;

namespace {

// Passed as the declared size, so that this limit cannot be the one to refuse an archive.
constexpr std::uint64_t kAnySize = UINT64_MAX;

// The value goes in without escaping, so it must not contain characters such as & or <.
std::string entry(const std::string& key, const std::string& value) {
  return fmt::format("<key>{}</key><string>{}</string>", key, value);
}

// Announces a version by two entries, its folder and its size. folder(2, 1024) says that version 2
// lies in "v2" and takes 1024 kilobytes.
std::string folder(int version, int kilobytes = 1) {
  return entry(std::to_string(version), fmt::format("v{}", version)) +
         entry(fmt::format("size_{}", version), std::to_string(kilobytes));
}

// Uses the version number as the size too, so a total shows which entries were counted: 14 and 15
// add 29 kilobytes.
std::string extras(const std::vector<int>& versions, const std::string& url) {
  std::string list;
  for (const int version : versions)
    list += "<dict>" + entry("version_id", std::to_string(version)) + entry("url", url) + entry("size", std::to_string(version)) +
            "</dict>";
  return "<key>updates</key><array>" + list + "</array>";
}

std::string nameTable(const std::string& name) {
  std::string table = R"([{"name": ")" + name + R"("}])";
  // Shifts each byte by a fixed amount, the form in which the client expects its tables.
  for (char& byte : table) byte = static_cast<char>(byte + kTableScramble);
  return table;
}

// The text must contain `what`, or replace() throws. Putting in the same number of bytes keeps the
// offsets inside an archive right.
std::string replaced(std::string text, std::string_view what, std::string_view with) {
  return text.replace(text.find(what), what.size(), with);
}

// Some architectures, such as 64-bit ARM, have no plain rename call, and the C library uses one of
// the other two there.
bool isRename(unsigned long long call) {
#ifdef SYS_rename
  if (call == SYS_rename) return true;
#endif
  return call == SYS_renameat || call == SYS_renameat2;
}

/// Unpacks in a child process, and kills it with SIGKILL as it begins its `renames`th rename, which the kernel reports to this
/// process as the child's tracer. So the kill falls at the same place on every run. Returns whether it fell there.
bool unpackKilledAtRename(const std::string& archive, const std::string& storage, int renames) {
  const pid_t child = ::fork();
  // The child accepts this process as its tracer and then stops itself, so the options are set
  // before the unpacking starts. _exit() ends it without running the exit handlers it inherited
  // from the parent.
  if (child == 0) {
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    unpackPackage(archive, storage, kAnySize);
    ::_exit(0);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return false;
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  for (int seen = 0, signal = 0; ::ptrace(PTRACE_SYSCALL, child, nullptr, signal) == 0;) {
    // A child that finishes before the wanted rename is no longer stopped, so it ends up here and
    // the result is false.
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return false;
    // PTRACE_O_TRACESYSGOOD sets bit 0x80 for stops at system calls, which tells them from a real
    // SIGTRAP. Other signals are handed on to the child when it resumes.
    const bool isCall = WSTOPSIG(status) == (SIGTRAP | 0x80);
    signal = isCall ? 0 : WSTOPSIG(status);
    __ptrace_syscall_info call = {};
    if (!isCall || ::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) <= 0) continue;
    // A call stops the child on entry and again on exit, so just entries count. On entry the
    // rename has not happened yet: with `renames` at 2, the first file is in place and the second
    // is not.
    if (call.op == PTRACE_SYSCALL_INFO_ENTRY && isRename(call.entry.nr) && ++seen == renames) {
      ::kill(child, SIGKILL);
      return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
  }
  return false;
}

class Update : public LoginTest {
protected:
  void announce(const std::string& entries) {
    server().content().write("version.xml",
                             "<plist><dict>" + entry("assets_url", server().contentUrl()) + entries + "</dict></plist>");
  }
  void serve(int version, const std::string& archive) {
    server().content().write(fmt::format("v{}/vtest.zip", version), archive);
  }

  /// From the title to the first frame of the update screen.
  void beginUpdate() {
    pressStart();
    // The weak pointer turns null once the button is destroyed with its dialog, which shows that
    // the press was taken.
    const WeakPtr<Widget> button = widget("Button_sure");
    ASSERT_TRUE(button);
    press(centerOf(button));
    release();
    ASSERT_TRUE(advanceUntil([&] { return !button; }, 1));
  }
  // Returns after failed updates as well as successful ones; the extra seconds let the dialog or
  // the next screen come up.
  void runUpdate() {
    beginUpdate();
    ASSERT_TRUE(awaitWorker([this] { return !isOpen<CCUpdateLayer>(); }));
    advance(kSettleSeconds);
  }

  static int gameVersion() { return settings().getInt(kGameVersionKey); }
  static std::string stored(const std::string& name) { return files::writablePath() + name; }
  static void store(const std::string& name, std::string_view bytes) {
    fs::create_directories(fs::path(stored(name)).parent_path());
    ASSERT_TRUE(files::writeAtomically(stored(name), bytes));
  }
  /// The writable directory, but for what every attempt rewrites.
  static auto resources() {
    // The settings are written behind the game.
    awaitSettingsWritten();
    auto contents = contentsOf(files::writablePath());
    for (const char* name : {Settings::kFileName, kVersionFile, kTempPackageFile, "file.log"}) contents.erase(name);
    return contents;
  }
};

TEST_F(Update, TwoPackedUpdatesAreAppliedInOrderAndTheirTablesWin) {
  const TemporaryFolder before, after;
  const auto pack = [&](int version) {
    const auto command = fmt::format("{} --update {} {} {}v{}/vtest.zip", TESSAN_PACK, before.path(), after.path(),
                                     server().content().path(), version);
    ASSERT_EQ(std::system(command.c_str()), 0);
  };
  // The tool packs what `after` has and `before` lacks. same.txt is in both, so it must not be in
  // the package, which the check for it further down confirms.
  before.write("same.txt", "same");
  after.write("same.txt", "same");
  after.write("AllData/name1.nosj", nameTable("Old"));
  after.write("AllData/name2.nosj", nameTable("Second"));
  pack(2);
  // Now name2 is known to both sides, so version 3 carries name1 alone. "NewSecond" can then come
  // about just when 3 is laid over 2; the other order would give "OldSecond".
  before.write("AllData/name2.nosj", nameTable("Second"));
  after.write("AllData/name1.nosj", nameTable("New"));
  pack(3);
  announce(folder(2) + folder(3));

  // With an empty mask a folder gets exactly the permissions asked for, so the check on AllData
  // shows what the client itself requests. The second umask() call puts the old mask back and
  // proves that the update left it alone.
  const mode_t mask = ::umask(0);
  openTitle();
  beginUpdate();
  ASSERT_TRUE(awaitWorker([this] { return textOf("Labelupdate") == "100%"; }));
  shot("login-update");
  ASSERT_TRUE(awaitWorker([this] { return canTap(kConfirmRole); }));
  EXPECT_EQ(::umask(mask), 0);

  EXPECT_THAT(textOf(kNameField), StartsWith("NewSecond"));
  EXPECT_EQ(gameVersion(), 3);
  EXPECT_EQ(fs::status(stored("AllData")).permissions(), fs::perms::owner_all);
  for (const char* name : {"same.txt", kTempPackageFile, kStagingFolder}) EXPECT_FALSE(fs::exists(stored(name))) << name;
  // The installed version is now 3, so the same announcement must not offer anything.
  openTitle();
  pressStart();
  EXPECT_EQ(dialogText(), "");
}

TEST_F(Update, ThePlanStartsAfterTheInstalledVersionAndOnlyRises) {
  // First case: with nothing installed the plan starts at 2 and stops at the gap before 4, which
  // leaves 1024 KB. Second: the empty folder for 3 ends it, and 1025 KB is shown as megabytes.
  // Third: after 11 come 12 with 200 and the extras 14 and 15; 12 and 13 do not rise above what
  // came before, so the total is 229. Fourth: the sum of 4000000000 KB does not fit a signed
  // 32-bit number.
  const struct {
    int installed;
    std::string entries;
    const char* size;
  } cases[] = {{0, folder(1, 500) + folder(2, 1024) + folder(4), "1024.0 KB"},
               {0, folder(2, 1025) + entry("3", "") + folder(4, 9000), "1.0 MB"},
               {11, folder(11, 100) + folder(12, 200) + extras({12, 14, 13, 15}, "x.zip"), "229.0 KB"},
               {0, entry("code_version", "300") + folder(2, 2000000000) + folder(3, 2000000000), "3906250.0 MB"}};
  for (const auto& [installed, entries, size] : cases) {
    settings().setInt(kGameVersionKey, installed);
    announce(entries);
    openTitle();
    pressStart();
    EXPECT_THAT(dialogText(), HasSubstr(size));
  }
  cancel();
  EXPECT_TRUE(director().hasEnded());
}

TEST_F(Update, TheLoginWaitsForAReadableVersionFileAndANewEnoughClient) {
  allowMissing(kVersionFile);
  openTitle();
  server().failPath("/version.xml");
  pressStart();
  dismiss("version_file_cannot_download");
  server().behave();
  // A page that downloads well but is no version file counts as a failed download.
  server().content().write("version.xml", "<html>Please sign in to this network</html>");
  pressStart();
  dismiss("version_file_cannot_download");

  // The plan test above passes with 300, so 301 is the first code version that asks for a newer
  // client. Instead of logging in, the player is sent to the download page.
  announce(entry("code_version", "301"));
  pressStart();
  dismiss("download");
  EXPECT_THAT(javaCall("openURL"), HasSubstr("/apk.php?platform=120"));
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CLogin)));
}

TEST_F(Update, AHostileOrDamagedArchiveChangesNothing) {
  const TemporaryFolder outside;
  outside.write("victim", "safe");
  store("kept.txt", "old");
  store("folder/inner.txt", "old");
  // Both links lead out of the writable directory, one to a folder and one to a file, so an entry
  // written through either would show up in `outside`.
  fs::create_directory_symlink(outside.path(), stored("door"));
  fs::create_symlink(outside.path() + "victim", stored("trap"));
  const std::string escape = fs::relative(outside.path() + "victim", files::writablePath());

  // Valid entries come before the one in question, so an archive applied in part would leave a new
  // kept.txt or a folder "fresh" behind.
  const auto with = [](const std::string& name, const ClaimedSizes& claims = {}) {
    return zipOf({{"kept.txt", "new"}, {"fresh/", ""}, {name, "payload"}}, claims);
  };
  const std::string sound = with("last.txt");
  // These damage the archive itself. "paylode" is as long as "payload", so just the checksum is
  // wrong, and cutting 30 bytes removes the closing record, which takes 22.
  std::vector<std::pair<std::string, std::string>> archives = {
      {"an entry longer than it claims", with("last.txt", {{"last.txt", 3}})},
      {"a wrong checksum", replaced(sound, "payload", "paylode")},
      {"a damaged header", std::string(sound).replace(sound.rfind("PK\3\4"), 2, "XX")},
      {"a missing end", sound.substr(0, sound.size() - 30)},
      {"no bytes", ""}};
  // These names climb out, are absolute, use a backslash, are too long, hit the client's own
  // files, pass through a link or clash with a file or folder that exists. The s suffix keeps what
  // follows the zero byte in one of them.
  for (const std::string& name :
       {escape, outside.path() + "victim", "fresh/../../x"s, "fresh\\x"s, std::string(512, 'n'), "fresh/" + std::string(300, 'n'),
        "UserDefault.xml\0x"s, "UserDefault.xml"s, ".//login_info.json"s, std::string(kTempPackageFile), "door/victim"s, "door/"s,
        "trap"s, "nowhere/x"s, "folder"s, "kept.txt/"s, "fresh"s, ""s})
    archives.emplace_back(name, with(name));

  announce(folder(2));
  openTitle();
  // Taken after the title has opened, so that files written by the launch do not count as changes.
  const auto before = resources();
  for (const auto& [fault, archive] : archives) {
    SCOPED_TRACE(fault);
    serve(2, archive);
    forgetLog();
    runUpdate();
    EXPECT_THAT(dialogText(),
                AllOf(StartsWith(lang("download_err_uncompress")), EndsWith(CMD5Checksum::GetMD5OfString(archive))));
    EXPECT_EQ(resources(), before);
    EXPECT_THAT(contentsOf(outside.path()), ElementsAre(Pair("victim", "safe")));
    EXPECT_EQ(gameVersion(), 0);
    confirm();
    EXPECT_TRUE(director().hasEnded());
    openTitle();
  }

  // The common part of the archives is accepted by itself, so the refusals above were due to the
  // one thing changed in each.
  serve(2, sound);
  runUpdate();
  EXPECT_EQ(files::read("kept.txt"), "new");
  EXPECT_EQ(gameVersion(), 2);
}

TEST_F(Update, APackageMustUnpackWithinWhatItDeclaresAndLeaveTheDiskItsSpareRoom) {
  store("kept.txt", "old");
  struct statvfs disk = {};
  ASSERT_EQ(::statvfs(files::writablePath().c_str(), &disk), 0);
  // Widened before multiplying, so that the byte count of a large disk cannot overflow a narrower
  // type.
  const std::uint64_t available = std::uint64_t{disk.f_bavail} * disk.f_frsize;
  const std::uint64_t spare = spareRoomOf(std::uint64_t{disk.f_blocks} * disk.f_frsize);
  ASSERT_GT(spare, 0u);
  // Entries of one byte each that claim this much between them, which is what the check before unpacking reads.
  const auto claiming = [](std::uint64_t total) {
    ArchiveEntries entries = {{"kept.txt", "new"}};
    ClaimedSizes claims;
    for (std::uint64_t left = total; left > 0;) {
      // A claimed size has 32 bits, so a larger total is spread over several entries of at most 4
      // GiB less one byte.
      const auto claim = static_cast<std::uint32_t>(std::min<std::uint64_t>(left, UINT32_MAX));
      entries.emplace_back("part" + std::to_string(entries.size()), "x");
      claims[entries.back().first] = claim;
      left -= claim;
    }
    return zipOf(entries, claims);
  };
  // Rounds down and adds two, so the declared size is above what is claimed: 1500 bytes give 3 KB,
  // or 3072 bytes. That leaves the refusal to the check of the disk.
  const auto kilobytesFor = [](std::uint64_t bytes) { return static_cast<int>(bytes / 1024 + 2); };
  // The first archive unpacks to 1500 bytes but declares 1024. The second declares enough but
  // claims more than is free. The third would fit but leave just half of the spare room. The
  // logged words show which check refused it.
  const struct {
    const char* fault;
    std::string archive;
    int declaredKilobytes;
    const char* logged;
  } cases[] = {
      {"entries that add up to more than the description declares", zipOf({{"kept.txt", std::string(1500, 'n')}}), 1,
       "more than the 1024 that its description declares"},
      {"more than the disk holds", claiming(available + UINT32_MAX), kilobytesFor(available + UINT32_MAX), "that are free"},
      {"less than the spare room left free", claiming(available - spare / 2), kilobytesFor(available), "kept spare"},
  };
  openTitle();
  const auto before = resources();
  for (const auto& [fault, archive, declaredKilobytes, logged] : cases) {
    SCOPED_TRACE(fault);
    announce(folder(2, declaredKilobytes));
    serve(2, archive);
    forgetLog();
    runUpdate();
    // Refused before a byte of it is unpacked.
    EXPECT_THAT(logText(), AllOf(HasSubstr(logged), Not(HasSubstr("can not read zip file"))));
    EXPECT_THAT(dialogText(),
                AllOf(StartsWith(lang("download_err_uncompress")), EndsWith(CMD5Checksum::GetMD5OfString(archive))));
    EXPECT_EQ(resources(), before);
    EXPECT_EQ(gameVersion(), 0);
    confirm();
    openTitle();
  }

  announce(folder(2, 2));
  // Three bytes of "new" and 2045 of filler make 2048, exactly the 2 KB announced.
  serve(2, zipOf({{"kept.txt", "new"}, {"filler", std::string(2048 - 3, 'f')}}));
  runUpdate();
  EXPECT_EQ(files::read("kept.txt"), "new") << "a package may unpack to all that it declares";
  EXPECT_EQ(gameVersion(), 2);
}

TEST_F(Update, AFullDiskLeavesTheOldFiles) {
  const TemporaryFolder downloads, storage;
  storage.write("small", "old");
  const std::string archive = downloads.write("a.zip", zipOf({{"small", "new"}, {"large", std::string(20000, 'x')}}));
  rlimit usual;
  ::getrlimit(RLIMIT_FSIZE, &usual);
  // Writing past 10000 bytes now fails, as it would on a full disk: "small" fits but the 20000
  // bytes of "large" do not. The hard limit stays as it was, so the usual one can be restored.
  const rlimit tight{10000, usual.rlim_max};
  // The default action of this signal would end the test process; ignored, it lets the write
  // return an error.
  std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &tight);
  const bool isUnpacked = unpackPackage(archive, storage.path(), kAnySize);
  ::setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_FALSE(isUnpacked);
  // "small" unpacked without trouble, yet it must not replace the old file, and no staging folder
  // may remain.
  EXPECT_THAT(contentsOf(storage.path()), ElementsAre(Pair("small", "old")));
}

TEST_F(Update, AnEmptyPackageCountsAndAnErrorPageShowsItsDigest) {
  serve(2, zipOf({}));
  server().failPath("/v3/vtest.zip");
  announce(folder(2) + folder(3));
  openTitle();
  runUpdate();
  // Version 2 had no files but was applied, and it stays counted although version 3 fails after
  // it.
  EXPECT_EQ(gameVersion(), 2);
  EXPECT_THAT(dialogText(), EndsWith("\tMD5:930f0fddc1a55d37c0b3f2fc6288eb27"));
  shot("login-update-damaged");
}

TEST_F(Update, ADownloadThatCannotStartIsReported) {
  // A valid archive, so what stands in the way of the first address is its scheme and not the
  // content.
  const std::string local = home().write("local.zip", zipOf({{"x", "x"}}));
  for (const std::string& url :
       {"file://" + local, "http://example.invalid/a.zip"s, server().contentUrl() + "a.rar", "http://127.0.0.1:1/a.zip"s}) {
    announce(extras({2}, url));
    openTitle();
    runUpdate();
    dismiss("download_err_network");
    EXPECT_TRUE(director().hasEnded());
  }
  fs::remove(stored(kTempPackageFile));
  // A folder at this path keeps the download from creating its file. The address is still the last
  // one of the loop, but the dialog now names the file as the cause.
  fs::create_directory(stored(kTempPackageFile));
  openTitle();
  runUpdate();
  dismiss("download_err_createfile");
  EXPECT_EQ(gameVersion(), 0);
}

TEST_F(Update, TheNextStartFinishesOneThatWasKilledHalfWay) {
  serve(2, zipOf({{"first", "2"}}));
  serve(3, zipOf({{"a", "3"}, {"b", "3"}}));
  announce(folder(2) + folder(3));
  openTitle();
  beginUpdate();
  // By the time this setting names version 3, its package is stored and version 2 has been
  // applied.
  ASSERT_TRUE(awaitWorker([] { return settings().getString(kMainCodeKeys.downloaded).ends_with("v3/version.txt"); }));
  quit();
  // Whatever the stopped worker placed goes, so that the kill alone decides what is in place.
  fs::remove(stored("a"));
  fs::remove(stored("b"));
  // The first rename puts "a" in place, and the kill comes as the second begins. That leaves a
  // half-applied package with its staging folder still there.
  ASSERT_TRUE(unpackKilledAtRename(stored(kTempPackageFile), files::writablePath(), 2));
  EXPECT_THAT(resources(), AllOf(Contains(Pair("a", "3")), Not(Contains(Key("b"))), Contains(Key(kStagingFolder))));
  EXPECT_EQ(gameVersion(), 2);

  // With both packages gone from the server, finishing is possible just from the one already
  // stored on the device.
  fs::remove_all(server().content().path() + "v2");
  fs::remove_all(server().content().path() + "v3");
  openTitle();
  // Opening the title clears the staging folder, before the update itself is started again.
  EXPECT_THAT(resources(), Not(Contains(Key(kStagingFolder))));
  runUpdate();
  EXPECT_EQ(gameVersion(), 3);
  EXPECT_THAT(resources(), AllOf(Contains(Pair("first", "2")), Contains(Pair("b", "3")), Not(Contains(Key(kStagingFolder)))));
  EXPECT_TRUE(canTap(kConfirmRole));
}

TEST_F(Update, ANewerInstallationClearsTheDownloadsAndTheirVersionOnce) {
  const TemporaryFolder outside;
  outside.write("victim", "safe");
  fs::create_directory_symlink(outside.path(), stored("door"));
  for (const char* name :
       {"AllData/x.nosj", "mixed/x.png", "mixed/version.xml", "Activitys/a.lua", "other.zip", kTempPackageFile})
    store(name, "x");
  store("info.xml", "<plist><dict>" + entry("game_version", "0") + "</dict></plist>");
  // A stored number of 0 makes the next launch take itself for a newer installation, which
  // triggers the clearing.
  settings().setInt("zv_assets_version", 0);
  settings().setInt(kGameVersionKey, 7);
  settings().setString(kMainCodeKeys.downloaded, "v8");

  launch();
  // What survives shows the rules: a folder stays if something in it is kept, as "mixed" does for
  // its version.xml, while the emptied AllData goes. The link "door" goes as well, but the folder
  // it leads to keeps its file.
  EXPECT_THAT(resources(),
              ElementsAre(Key("Activitys"), Key("Activitys/a.lua"), Key("mixed"), Key("mixed/version.xml"), Key("other.zip")));
  // Checked by itself because resources() leaves this file out.
  EXPECT_FALSE(fs::exists(stored(kTempPackageFile)));
  EXPECT_THAT(contentsOf(outside.path()), SizeIs(1));
  EXPECT_EQ(gameVersion(), 0);
  EXPECT_EQ(settings().getString(kMainCodeKeys.downloaded), "");

  // The first launch recorded the new number, so a file that arrives afterwards survives the
  // second.
  store("later.png", "x");
  launch();
  EXPECT_TRUE(fs::exists(stored("later.png")));
}

}  // namespace
