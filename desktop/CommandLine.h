#pragma once

#include <string>
#include <variant>

/// What the player asked for when starting the program.
struct CommandLine {
  std::string home;
  std::string resources;
  std::string contentUrl;  ///< Empty for the package's own.
  std::string account = "player";
  int width = 1136;
  int height = 640;
  bool verbose = false;
  /// A screen of the registry to open at once, or "list" to print their names; empty to play from the start.
  std::string open;

  /// The options, or the exit status once the help or a mistake has been printed.
  static std::variant<CommandLine, int> parse(int argc, char** argv);
};
