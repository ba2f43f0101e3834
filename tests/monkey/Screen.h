#pragma once

#include <set>
#include <string>

class Stage;

/// What is on the screen, as the class names of the scene and of the game's layers that are shown in it.
using Screen = std::set<std::string>;

/// Message dialogs and the spinner are left out: they come and go over any screen.
Screen currentScreen(const Stage& stage);
/// Every window on show, message dialogs and the spinner among them: what a player can say he has seen.
Screen windowsShown(const Stage& stage);
std::string describe(const Screen& screen);
