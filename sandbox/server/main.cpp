/*
 * Turns the command line into ServerOptions, settles the state that belongs to the whole process,
 * and hands both to runServer. The order matters: the options are parsed first, then signals,
 * scheduling, the log sink and the package path are set, so that the server starts with all of
 * them in place. Whatever goes wrong reaches the user as one line on standard error and exit code
 * 1.
 */
#include <sched.h>
#include <sys/resource.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "sandbox/server/Server.h"

namespace {

/// A third of a client's weight on a core that they share.
constexpr int kNicerThanTheClient = 5;

// Writes to standard error directly and not through the log, so the reason shows even when the log
// is silenced. Returns the exit code, so that main can leave with it in one statement.
int fail(const std::string& why) {
  std::fprintf(stderr, "tessan-server: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  sandbox::ServerOptions options{.dataFolder = engine::files::defaultHome() + "server", .contentFolder = {}};
  std::string resources = TESSAN_RESOURCES;
  bool veterans = false;
  bool verbose = false;
  std::string logFile;
  // The four limits are edited as seconds with a fraction and copied back after parsing. They take
  // their values from ServerOptions before the options are declared, because capture_default_str
  // records what the variable holds at that moment for the help text.
  double idleSeconds = std::chrono::duration<double>(options.idleTime).count();
  double partialFrameSeconds = std::chrono::duration<double>(options.partialFrameTime).count();
  double loginSeconds = std::chrono::duration<double>(options.loginTime).count();
  double contentSeconds = std::chrono::duration<double>(options.contentTime).count();

  CLI::App app("Tessan's sandbox: account, game and content server on loopback. Prints the content server's address.");
  app.add_option("--data", options.dataFolder, "Where the players are kept")->capture_default_str();
  app.add_option("--resources", resources, "The resource package whose tables it plays by")->check(CLI::ExistingDirectory);
  app.add_option("--content", options.contentFolder, "Files to serve, such as update packages")->check(CLI::ExistingDirectory);
  // The first port stops at 65533 so that two more fit below the highest port: 65533, 65534,
  // 65535.
  app.add_option("--port", options.port, "The first of three ports; 0 takes any that are free")
      ->check(CLI::Range(0, 65533))
      ->capture_default_str();
  app.add_flag("--cheats", options.cheats, "Serve the cheat console, which grants anything for nothing");
  app.add_flag("--veteran", veterans, "New roles start rich, at a high level and with everything open");
  app.add_option("--most-connections", options.mostConnections, "Connections to one port past this many are refused")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--idle-time", idleSeconds, "Seconds after which a silent connection is closed")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--frame-time", partialFrameSeconds, "Seconds in which a frame that has begun must be finished")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--login-time", loginSeconds, "Seconds after which a connection that has not logged in is closed")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--http-time", contentSeconds, "Seconds that the content server waits for a client that stalls")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_flag("--verbose", verbose, "Write the log to standard error");
  app.add_option("--log", logFile, "Write the log to this file");
  app.add_flag("--test", options.underTest, "Take a test's orders from standard input");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, with exit code 0; app.exit prints the help
    // text for it.
    return error.get_exit_code() == 0 ? app.exit(error) : fail(error.what());
  }

  // Writing to a socket whose peer has gone would otherwise end the process; now that write fails
  // with an error instead.
  std::signal(SIGPIPE, SIG_IGN);
  // The sandbox stands in for servers that run elsewhere: on the machine that it shares with a client, the request that wakes
  // it does not put it on the client's core in the middle of a frame, and where they share a core, the client has the larger
  // part of it. Its threads take this from the thread that starts them.
  const sched_param batch{};
  ::sched_setscheduler(0, SCHED_BATCH, &batch);
  ::setpriority(PRIO_PROCESS, 0, ::getpriority(PRIO_PROCESS, 0) + kNicerThanTheClient);
  // Rounds to the nearest millisecond, where a cast would cut off a product that lies just under a
  // whole one. 1.5 seconds become 1500 ms.
  const auto toMilliseconds = [](double seconds) {
    return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
  };
  options.idleTime = toMilliseconds(idleSeconds);
  options.partialFrameTime = toMilliseconds(partialFrameSeconds);
  options.loginTime = toMilliseconds(loginSeconds);
  options.contentTime = toMilliseconds(contentSeconds);
  // Appends, so earlier runs stay in the file. The sink below borrows this pointer, so the file
  // has to stay open until runServer has returned.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> log(logFile.empty() ? nullptr : std::fopen(logFile.c_str(), "a"), std::fclose);
  if (!logFile.empty() && !log) return fail("cannot write the log to " + logFile);
  // The file wins when both --log and --verbose are given. With --verbose alone no sink is set,
  // and with neither the lines are dropped.
  if (log) {
    engine::setLogSink([file = log.get()](std::string_view line) {
      // A string_view need not end in a zero, hence the explicit length.
      std::fprintf(file, "%.*s\n", static_cast<int>(line.size()), line.data());
      std::fflush(file);
    });
  } else if (!verbose) {
    engine::setLogSink([](std::string_view) {});
  }
  if (veterans) options.newRoles = sandbox::VETERAN;
  engine::files::setPackagePath(resources);
  // Needs the package path set just above. It also covers the built-in default, which the
  // directory check on --resources does not see.
  if (!engine::files::exists("info.xml")) return fail(resources + " is not a resource package");
  const std::string error = sandbox::runServer(options);
  return error.empty() ? 0 : fail(error);
}
