/*
 * Checks the Lua host from start to shutdown: which start script runs, what a script may load, how
 * a runaway call is stopped, and how scripts trade messages with the server. The host starts on
 * first use, so a test that needs its own start script calls download() before the first run().
 * The ScriptHost tests work without a connection, while the ScriptsOnline tests connect first when
 * they exchange messages and read what arrives through the test's server.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/JsonFile.h"
#include "data/Language.h"
#include "engine/core/Files.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/Widget.h"
#include "net/msg/verify.pb.h"
#include "tests/client/scripts/ScriptTest.h"
#include "tests/client/shell/ShellTest.h"

namespace {

namespace files = engine::files;
using testing::ElementsAre;
using testing::HasSubstr;

/// Puts a file where the client's downloads go.
void download(const std::string& name, std::string_view bytes) {
  const std::filesystem::path path = files::writablePath() + name;
  // A name may carry folders, as lua/AllData/st_test.nosj does, and they may not exist yet.
  std::filesystem::create_directories(path.parent_path());
  ASSERT_TRUE(files::writeAtomically(path, bytes));
}

using ScriptHost = ScriptTest;

TEST_F(ScriptHost, ADownloadedStartScriptWinsRunsOnceAndMayAskForItsHost) {
  // Asking for the host from inside its own start script must not start it a second time. The
  // error comes last, so the count set before it has to survive.
  download("lua/hello.lua", "starts = (starts or 0) + 1; LuaLayer:getInstence(); error('late mistake')");
  run("same(starts, 1)");
  EXPECT_THAT(logText(), HasSubstr("hello.lua:1: late mistake"));

  LuaLayer::Purge();
  // The second call finds no host and must do nothing. The next run() then starts a new state,
  // where the count is 1 again and not 2.
  LuaLayer::Purge();
  run("same(starts, 1)");
}

TEST_F(ScriptHost, AStateBuiltAheadIsBoundAndStartedByTheFirstAskAlone) {
  download("lua/hello.lua", "starts = (starts or 0) + 1");
  const std::vector<std::string> paths = files::searchPaths();
  LuaLayer::buildAhead();
  // A second call before the host is asked for must not lead to a second start; the count below
  // stays 1.
  LuaLayer::buildAhead();
  // The script folders join the search paths as the host starts, and not before.
  EXPECT_EQ(files::searchPaths(), paths);
  run("same(starts, 1) same(type(LuaLayer:getInstence()), 'userdata') same(type(pb.read_tag), 'function')");
  run("same(type(onTap), 'function') same(type(Widget), 'table')");

  LuaLayer::buildAhead();  // a host is there: nothing is built
  run("same(starts, 1)");
}

/// A widget that a test taps without a touch.
class Tappable : public engine::Widget {
public:
  static Tappable* create() { return engine::create<Tappable>(); }
  // Calls the listener directly with the final touch event, so a listener has to be set first,
  // here through the script's onTap().
  void tap() { touchListener()(this, engine::TouchEvent::Ended); }
};

TEST_F(ScriptHost, AStateBuiltApartLeavesTheCurrentOneItsTaps) {
  constexpr int kButtonTag = 4242;
  Tappable* button = Tappable::create();
  // The tag is how the script finds this button, since no C++ pointer is handed to it.
  scene()->addChild(button, 0, kButtonTag);
  run("local button = tolua.cast(director():getRunningScene():getChildByTag(" + std::to_string(kButtonTag) + "), 'Widget')" +
      "onTap(button, function() taps = (taps or 0) + 1 end)");

  std::unique_ptr<engine::ScriptEngine> apart;
  // Built on another thread and joined at once, so that apart is set before the test goes on.
  std::thread([&apart] { apart = engine::ScriptEngine::buildApart(); }).join();
  button->tap();
  // The first tap comes while both states exist and the second after the other one is destroyed.
  // Both must reach the function in the current state, so taps ends at 2.
  apart.reset();
  button->tap();
  run("same(taps, 2)");
}

TEST_F(ScriptHost, ScriptsAreTextAndStayInsideTheGame) {
  // Bytecode starts with an escape character; LuaJIT would otherwise complain about the rest.
  download("lua/compiled.lua", "\x1bLJ");
  // This lands beside the lua folder and not in it, so neither its full path nor a step up with
  // ../ may open it.
  download("outside.lua", "return 1");
  run("home = '" + files::writablePath() + "'");
  // Asking for mode "b" must not let bytecode in, while text still loads and runs. The chain of or
  // gives nil just when none of the listed functions is there.
  run(R"(
    local bytecode = string.dump(function() end)
    same(load(bytecode), nil) same(loadstring(bytecode, "x", "b"), nil)
    same(load("return ...")(4), 4)
    fails("wrong mode", require, "compiled")
    fails("wrong mode", dofile, "compiled.lua")
    fails("cannot open", dofile, home .. "outside.lua")
    fails("cannot open", dofile, "../outside.lua")

    for _, name in ipairs {"io", "ffi", "jit"} do
      same(_G[name], nil)
      fails("not found", require, name)
    end
    same(os.execute or os.remove or os.exit or require("os").getenv or require("debug").getregistry or package.loadlib, nil)
  )");
  EXPECT_FALSE(LuaLayer::getInstence()->scripts().executeScriptFile("compiled.lua"));
  EXPECT_THAT(logText(), HasSubstr("wrong mode"));
}

TEST_F(ScriptHost, ACallThatRunsPastItsTimeOrMemoryIsStoppedEvenInsideItsOwnPcall) {
  // A pcall in an endless loop would swallow an ordinary error and go on, so the stop has to get
  // past it. In the second case the inner table is dropped after each memory error, which leaves
  // the time limit to end the call. In the third the global hoard keeps its memory and nothing
  // catches the error. Appending the count makes the strings differ, since Lua would store equal
  // ones once.
  const struct {
    const char* source;
    const char* logged;
  } cases[] = {
      {"while true do pcall(function() while true do end end) end", "greedy:1: stopped after 2000 ms"},
      {"while true do pcall(function() local t = {} while true do t[#t + 1] = ('x'):rep(2 ^ 20) .. #t end end) end",
       "greedy:1: stopped after 2000 ms"},
      {"hoard = {} while true do hoard[#hoard + 1] = ('x'):rep(2 ^ 20) .. #hoard end", "greedy: not enough memory"},
  };
  engine::ScriptEngine& scripts = LuaLayer::getInstence()->scripts();
  for (const auto& [source, logged] : cases) {
    SCOPED_TRACE(source);
    // The first two cases expect the same text, so a line left in the log would let the second
    // pass unearned.
    forgetLog();
    EXPECT_FALSE(scripts.executeString(source, "@greedy"));
    EXPECT_THAT(logText(), HasSubstr(logged));
    // The next call has its own time, and has the memory back once nothing holds it.
    run("hoard = nil");
    // Sixty-four strings of 1 MiB must fit again, which shows that the hoard was given back.
    run("local t = {} for i = 1, 64 do t[i] = ('y'):rep(2 ^ 20) .. i end same(#t, 64)");
  }
}

TEST_F(ScriptHost, LoadJsonWritesRowsOverWhatIsThere) {
  // An entry's place decides its row: the first replaces "a" and the third replaces "c". The 7 is
  // not an object, so "b" stays, and "d" has no entry.
  std::string table = R"([{"text": "12", "number": 12}, 7, {"number": -3}])";
  // The file holds each byte shifted by kTableScramble and ends in .nosj, though the script asks
  // for .json.
  for (char& byte : table) byte = static_cast<char>(byte + kTableScramble);
  download("lua/AllData/st_test.nosj", table);
  allowMissing("st_absent");
  // The first call fails because c_table_data does not exist yet. A file that is absent leaves the
  // table as it was. The last call comes from a coroutine and must still write to the same global
  // table.
  run(R"(
    local host = LuaLayer:getInstence()
    fails("table expected", host.loadJson, host, "AllData/st_test.json")
    c_table_data = {"a", "b", "c", "d"}
    host:loadJson("AllData/st_absent.json")
    same(c_table_data[1], "a")
    coroutine.wrap(host.loadJson)(host, "AllData/st_test.json")
    same(c_table_data[1].text, "12") same(c_table_data[1].number, 12)
    same(c_table_data[2], "b") same(c_table_data[3].number, -3) same(c_table_data[4], "d")
  )");
  EXPECT_THAT(logText(), HasSubstr("!!!!"));
}

class ScriptsOnline : public ShellTest {
protected:
  static void run(std::string_view source) { EXPECT_TRUE(LuaLayer::getInstence()->scripts().executeString(source)); }
};

TEST_F(ScriptsOnline, AScriptDecodesAMessageAndAnswersIt) {
  connect();
  // Fields go by number, and a received field is a list of values: verified[4][1] is ext and
  // verified[1][1] is ret. The answer has "a\0b" plus "!" in field 1 and 0 - 1 = -1 in field 3.
  run(R"(local messages = require "messages"
         messages.on(2700, function(verified) messages.send(2701, {verified[4][1] .. "!", [3] = verified[1][1] - 1}) end))");
  pro_verify::SVerify news;
  news.set_ret(0);
  news.set_ext(std::string("a\0b", 3));
  server.write(Peer::frame(2700, news.SerializeAsString()));
  frame();

  pro_verify::CVerify expected;
  expected.set_pf_key(std::string("a\0b!", 4));
  expected.set_platform(-1);
  EXPECT_THAT(server.receive(), ElementsAre(Peer::Frame{2701, expected.SerializeAsString()}));
}

TEST_F(ScriptsOnline, AScriptsRequestWaitsForItsReplyUnlessToldNotTo) {
  connect();
  // The length 2 sends "ab" out of 'abc', and the false means that no reply is awaited, so the
  // timeout passes without a dialog. The later call leaves that argument out and does wait.
  run("MsgPool:getInstence():sendMsgData(2701, 'abc', 2, false)");
  passSeconds(MsgPool::kReplyTimeoutSeconds + 1);
  EXPECT_THAT(dialogs(), testing::IsEmpty());
  run("MsgPool:getInstence():sendMsgData(2703, '', 0)");
  passSeconds(MsgPool::kReplyTimeoutSeconds + 1);
  EXPECT_THAT(dialogs(), testing::SizeIs(1));
  EXPECT_THAT(server.receive(), ElementsAre(Peer::Frame{2701, "ab"}, Peer::Frame{2703}));
}

TEST_F(ScriptsOnline, TheGameOutlivesAScriptError) {
  connect();
  // The handler raises a table instead of a string, so the error report cannot count on having
  // text.
  run("function onHandleMsg() print('heard', MsgPool:getInstence():getCurrCmd()) error({}) end");
  GAME_SEND(game_cmd::CFinal, nullptr, true);
  // Both messages arrive in one write, and the error raised for the first must not keep the second
  // from being dealt with.
  server.write(Peer::frame(2700, "") + Peer::frame(2702, ""));
  EXPECT_EQ(dealt().size(), 2);
  EXPECT_FALSE(isSpinning());
  LuaLayer::getInstence()->callLua("undefined");
  EXPECT_THAT(logText(), AllOf(HasSubstr("heard\t2700"), HasSubstr("heard\t2702"), HasSubstr("undefined is not a function")));
  // Two errors come from the handler, one for each message, and the third from calling the
  // undefined function.
  EXPECT_EQ(timesLogged("[lua error]"), 3);
}

TEST_F(ScriptsOnline, TheSampleScriptsAnswerEveryCallOfTheClient) {
  LuaLayer& host = *LuaLayer::getInstence();
  host.callLua("EnterMain");
  host.OncloseWaiting();
  host.callLuaHandleMsg();
  EXPECT_THAT(dialogs(), testing::IsEmpty());

  // Ten calls must give ten dialogs with the same text, so a call that stays silent or answers
  // twice breaks the count.
  for (const auto open :
       {&LuaLayer::OpenGuildFight, &LuaLayer::OpenPetPvp, &LuaLayer::openkelvadra, &LuaLayer::openDoctor, &LuaLayer::openDoctor1,
        &LuaLayer::openLiLian, &LuaLayer::openWeiZhang, &LuaLayer::openLuanDou, &LuaLayer::openPetMap, &LuaLayer::openMega}) {
    (host.*open)();
  }
  EXPECT_THAT(dialogs(), testing::AllOf(testing::SizeIs(10), testing::Each(lang("script_not_available"))));
  advance(kSettleSeconds);
  shot("script-not-available");
  // A function that the scripts did not define would be logged as an error, so zero shows that the
  // calls above found theirs.
  EXPECT_EQ(timesLogged("[lua error]"), 0);
}

}  // namespace
