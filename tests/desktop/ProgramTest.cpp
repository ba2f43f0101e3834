/*
 * Starts the built program from a shell, as a user would, and judges it by its exit status, its
 * output and the files in its home. Each test has a temporary home and passes a script to
 * runScript, which defines the command and collects what it prints.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

#include "engine/core/Files.h"
#include "tests/harness/TemporaryFolder.h"

namespace {

using testing::HasSubstr;

struct Outcome {
  int status;
  std::string output;
};

/// Runs a shell script in which the command `tessan` is the program with a home of its own, `$home`.
Outcome runScript(const TemporaryFolder& home, const std::string& script) {
  // The exec makes timeout replace the shell that calls tessan. In a background job $! is
  // therefore its process, which passes a signal on to the program; in the foreground nothing
  // after the call would run.
  const std::string command = "exec 2>&1; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; export SDL_AUDIODRIVER=dummy; home='" +
                              home.path() + "'; tessan() { exec timeout 60 '" TESSAN_PROGRAM "' --home \"$home\" \"$@\"; }; " +
                              script;
  std::FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  // An int, because a char could not tell EOF from a byte of output.
  for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(Program, EachMistakeGetsOneLineAndAFailingStatus) {
  const TemporaryFolder home;
  for (const auto& [options, complaint] : {std::pair{"--colour", "--colour"},
                                           {"--size 800", "800 is no size"},
                                           {"--size 0x0", "0x0 is no size"},
                                           {"--resources /", "no resource package"},
                                           {"--open Nowhere", "no screen is named Nowhere"},
                                           {"", "no display"}}) {
    const Outcome outcome = runScript(home, std::string("tessan ") + options);
    // A shell ended by a signal gives -1 and fails this check too.
    EXPECT_GT(outcome.status, 0) << options;
    EXPECT_THAT(outcome.output, AllOf(HasSubstr(complaint), testing::MatchesRegex("tessan: [^\n]*\n")));
  }
}

TEST(Program, NamesTheScreensItCanOpenOneALine) {
  const TemporaryFolder home;
  const Outcome outcome = runScript(home, "tessan --open list");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.output,
              AllOf(HasSubstr("\nLoginScene\n"), HasSubstr("\nCCFBMessageLayer\n"), HasSubstr("\nCCTowerUserLayer\n")));
}

TEST(Program, RunsInItsHomeUntilAskedToEnd) {
  const TemporaryFolder home;
  // The signal waits until the log has content, so it meets a running program. The loop also ends
  // if the program dies early.
  const Outcome outcome = runScript(home, R"(
    export SDL_VIDEODRIVER=offscreen
    tessan --size 320x200 --content-url http://127.0.0.1:9 &
    until [ -s "$home/tessan.log" ] || ! kill -0 $!; do sleep 0.05; done
    kill $!; wait $!)");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_TRUE(engine::files::exists(home.path() + "/client/UserDefault.xml"));
}

}  // namespace
