#pragma once

#include "activity/LuaLayer.h"
#include "shell/Launch.h"
#include "tests/harness/StageTest.h"

/// Runs Lua in the game's own script host. Scripts check with `same(actual, expected)` and `fails(text, function, ...)`.
class ScriptTest : public StageTest {
protected:
  ~ScriptTest() override { endApplication(); }

  void run(std::string_view source) {
    engine::ScriptEngine& scripts = LuaLayer::getInstence()->scripts();
    scripts.executeString(R"(
      function same(actual, expected)
        if actual ~= expected then error(("%q, not %q"):format(tostring(actual), tostring(expected)), 2) end
      end
      function fails(text, ...)
        local succeeded, message = pcall(...)
        if succeeded or not message:find(text, 1, true) then error("no '" .. text .. "' but " .. tostring(message), 2) end
      end)");
    EXPECT_TRUE(scripts.executeString(source));
  }
};
