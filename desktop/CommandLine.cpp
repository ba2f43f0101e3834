/*
 * Turns the program's arguments into a CommandLine, or into an exit status when there is nothing
 * to run, and names the window from the result. The defaults come from the struct, the home folder
 * and the program's own place on disk; the parser then overwrites the fields it is bound to.
 */
#include "desktop/CommandLine.h"

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/core/Files.h"

namespace {

constexpr int kShortestSide = 160;
constexpr int kLongestSide = 8192;

// Goes up two levels from the executable: /opt/game/bin/tessan gives /opt/game/resources. If the
// link cannot be read the path is empty, and the result is "resources" in the working directory.
std::string resourcesBesideProgram() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "resources";
}

bool readSize(const std::string& text, int& width, int& height) {
  const auto fits = [](int side) { return side >= kShortestSide && side <= kLongestSide; };
  char extra;
  // The count must be exactly 2: "1136x640" fills both sides, while "1136x640p" also fills `extra`
  // and gives 3. Five digits at most keep the numbers within an int.
  return std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) == 2 && fits(width) && fits(height);
}

}  // namespace

std::variant<CommandLine, int> CommandLine::parse(int argc, char** argv) {
  // Filled before the options are registered, since capture_default_str copies the value of that
  // moment into the help text.
  CommandLine line{.home = engine::files::defaultHome(), .resources = resourcesBesideProgram(), .contentUrl = {}, .open = {}};

  CLI::App app("Tessan in a window. The mouse is the finger, and Escape is the back key.", "tessan");
  app.add_option("--home", line.home, "Where settings, downloads and the log are kept")->type_name("DIR")->capture_default_str();
  app.add_option("--resources", line.resources, "The resource package")->type_name("DIR")->capture_default_str();
  app.add_option("--content-url", line.contentUrl, "The content server, in place of the package's")->type_name("URL");
  app.add_option("--account", line.account, "Who logs in")->type_name("NAME")->capture_default_str();
  // Bound to no field: the check itself stores both sides, and an empty string tells the parser
  // that the text is valid.
  app.add_option("--size", "The window, in pixels")->type_name("WxH")->check([&line](const std::string& text) {
    return readSize(text, line.width, line.height) ? "" : text + " is no size like 1136x640";
  });
  app.add_option("--open", line.open, "Opens this screen at once, logging in first if it needs to; \"list\" names them")
      ->type_name("NAME");
  app.add_option("--platform", line.platform, "The distribution channel, which changes the payment, the chat and the support")
      ->type_name("N")
      ->capture_default_str();
  app.add_flag("--verbose", line.verbose, "Log to the terminal instead of tessan.log in the home folder");
  app.failure_message([](const CLI::App*, const CLI::Error& error) { return "tessan: " + std::string(error.what()) + "\n"; });

  // On a mistake or a request for help this macro prints the text and returns the exit status from
  // here, as the variant's int.
  CLI11_PARSE(app, argc, argv);
  return line;
}

std::string CommandLine::windowTitle() const {
  if (platform != kChannelWithoutSdk) return "Tessan: " + account;
  if (home == engine::files::defaultHome()) return "Tessan";
  std::filesystem::path folder(home);
  // A trailing slash leaves the file name empty: "/tmp/two/" becomes "/tmp/two", which shows as
  // "two".
  if (!folder.has_filename()) folder = folder.parent_path();
  return "Tessan: " + folder.filename().string();
}
