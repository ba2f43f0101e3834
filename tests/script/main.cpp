#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "activity/LuaLayer.h"
#include "engine/core/Log.h"
#include "engine/script/Lua.h"
#include "tests/harness/game/Game.h"

// Runs a Lua file in the client's own script host, in a game that has logged in to a sandbox of its own as the veteran. What the
// script prints comes out on the standard output, and a script error makes the exit status 1. With --as-download the file is
// taken as the hall takes a downloaded activity script: run once as its module, within the scripts' time and memory.

namespace {

Game* theGame = nullptr;

/// `advance(seconds)`: lets the game run, so that requests are answered and windows settle.
int advance(lua_State* state) {
  const engine::ScriptBudget::GameTime gameTime(LuaLayer::getInstence()->scripts().budget());
  theGame->advance(luaL_optnumber(state, 1, Stage::kSettleSeconds));
  return 0;
}

/// `tap(name)`: taps the topmost widget of that name, as a finger would.
int tap(lua_State* state) {
  theGame->tap(std::string(luaL_checkstring(state, 1)));
  return 0;
}

/// `shot(name)`: writes the screen's picture, as the tests do.
int shot(lua_State* state) {
  theGame->shot(luaL_checkstring(state, 1));
  return 0;
}

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::string path;
  bool verbose = false;
  bool asDownload = false;
  CLI::App app("Runs a Lua script in the game's own script host, logged in to a sandbox as the veteran.");
  app.add_option("FILE", path, "The script")->required();
  app.add_flag("--verbose", verbose, "Also write the game's log to the standard error");
  app.add_flag("--as-download", asDownload,
               "Run the file as a downloaded activity script, with no login: its error, or the bound that stopped it, makes the "
               "exit status 1");
  CLI11_PARSE(app, argc, argv);
  testing::InitGoogleTest();

  const auto source = readFile(path);
  if (!source) {
    std::fprintf(stderr, "tessan-script: cannot read %s\n", path.c_str());
    return EXIT_FAILURE;
  }

  Game game;
  theGame = &game;
  if (!asDownload) game.start(veteran());
  if (testing::Test::HasFailure()) return EXIT_FAILURE;

  // From here on the script speaks for itself.
  engine::setLogSink([verbose](std::string_view line) {
    constexpr std::string_view kPrinted = "[lua] ";
    if (line.starts_with(kPrinted)) {
      line.remove_prefix(kPrinted.size());
      std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
      std::fflush(stdout);
    } else if (verbose || line.starts_with("[lua error]")) {
      std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
  });
  engine::ScriptEngine& scripts = LuaLayer::getInstence()->scripts();
  if (asDownload) {
    const std::string module = std::filesystem::path(path).stem();
    const bool loaded = scripts.loadModule(*source, module) == engine::ScriptEnd::Returned;
    theGame = nullptr;
    return loaded ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  lua_register(scripts.state(), "advance", advance);
  lua_register(scripts.state(), "tap", tap);
  lua_register(scripts.state(), "shot", shot);
  const bool ran = scripts.executeString(*source, ("@" + path).c_str());
  theGame = nullptr;
  return ran && !testing::Test::HasFailure() ? EXIT_SUCCESS : EXIT_FAILURE;
}
