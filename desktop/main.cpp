#include <cstdio>
#include <cstdlib>
#include <memory>

#include "data/Config.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopHand.h"
#include "desktop/JavaStandIn.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Window.h"
#include "shell/Launch.h"

namespace {

int fail(const std::string& reason) {
  std::fprintf(stderr, "tessan: %s\n", reason.c_str());
  return EXIT_FAILURE;
}

/// The file stays open until the process ends, since the last lines are written on the way out.
bool logToFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return false;
  std::setvbuf(file, nullptr, _IOLBF, BUFSIZ);
  engine::setLogSink([file](std::string_view line) { std::fprintf(file, "%.*s\n", static_cast<int>(line.size()), line.data()); });
  return true;
}

int listScreens() {
  for (const ScreenRow& row : screenRegistry().rows()) std::printf("%s\n", row.name.c_str());
  return EXIT_SUCCESS;
}

int play(const CommandLine& options) {
  const ScreenRow* screen = options.open.empty() ? nullptr : screenRegistry().find(options.open);
  if (!options.open.empty() && !screen) return fail("no screen is named " + options.open + "; --open list names them");
  engine::files::setPackagePath(options.resources);
  if (!engine::files::exists("info.xml")) return fail(options.resources + " holds no resource package");
  // The client wipes its writable directory, so that lies one level below the log.
  engine::files::setWritablePath(options.home + "/client");
  if (!options.verbose && !logToFile(options.home + "/tessan.log")) return fail("cannot write to " + options.home);

  std::string error;
  const auto window = engine::Window::open({.title = options.windowTitle(), .size = {options.width, options.height}}, error);
  if (!window) return fail(error);
  if (!engine::audio::open()) engine::log("no sound device: the game is silent");

  // As at launch, files that the client has saved go before the package's: the configuration is read on first use.
  engine::files::setSearchPaths({engine::files::writablePath(), engine::files::packagePath()});
  Config::getInstence()->setContentServer(options.contentUrl);
  Config::getInstence()->setSDK_platform(options.platform);
  JavaStandIn java(options.account, Config::getInstence()->getAssetsUrl());
  startRenderer(window->pixelSize().width, window->pixelSize().height);
  if (screen) {
    DesktopHand hand(*window);
    openScreen(*screen, hand);
  }
  window->run();
  endApplication();
  engine::audio::close();
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = CommandLine::parse(argc, argv);
  const auto* options = std::get_if<CommandLine>(&parsed);
  if (!options) return std::get<int>(parsed);
  return options->open == "list" ? listScreens() : play(*options);
}
