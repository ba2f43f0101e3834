#pragma once

#include <string>
#include <variant>

#include "shell/Channels.h"

/// What the player asked for when starting the program.
struct CommandLine {
  std::string home;
  std::string resources;
  std::string contentUrl;  ///< Empty for the package's own.
  std::string account = "player";
  int width = 1136;
  int height = 640;
  bool verbose = false;
  /// The distribution channel. The default reaches every screen that one channel can: the in-game chat, the question box
  /// and payment through the channel's SDK.
  int platform = kChannelPlain;
  /// A screen of the registry to open at once, or "list" to print their names; empty to play from the start.
  std::string open;

  /// Tells two clients on one screen apart: by the account that logs in, or on the channel that logs the device in by
  /// itself, by the home folder when it is not the usual one.
  std::string windowTitle() const;

  /// The options, or the exit status once the help or a mistake has been printed.
  static std::variant<CommandLine, int> parse(int argc, char** argv);
};
