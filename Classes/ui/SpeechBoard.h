#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Widget.h"

enum class ScreenEdge { Left, Right };

/// What a speech board should leave in sight, in rectangles of the screen.
struct KeepClear {
  std::vector<engine::Rect> first;  ///< What the words are about: hidden only where the board finds no room beside it.
  std::vector<engine::Rect> rest;   ///< The other words of the screen, of which it hides as few as it can.
};

/// A picture of someone who speaks, with the words in its bubble. It slides in from an edge of the screen as soon as it is
/// added, and then calls `arrived`. The picture is drawn for the left edge; `textX` is from its outer side. It rests at the
/// height nearest the middle of the screen that hides none of the `first` rectangles that `keepClear` gives and the fewest of
/// the `rest`, and in the middle where every height hides some of `first`. It asks `keepClear` as it comes in and again when it
/// is in.
engine::Widget* createSpeechBoard(
    std::string_view picture, std::string text, float textX, ScreenEdge edge, std::function<void()> arrived = [] {},
    std::function<KeepClear()> keepClear = {});
