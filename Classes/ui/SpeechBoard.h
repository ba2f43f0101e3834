#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Widget.h"

enum class ScreenEdge { Left, Right };

/// A picture of someone who speaks, with the words in its bubble. It slides in from an edge of the screen as soon as it is
/// added, and then calls `arrived`. The picture is drawn for the left edge; `textX` is from its outer side. It comes to rest at
/// the height nearest the middle of the screen at which it covers least of the rectangles of the screen that `keepClear`
/// gives, which it asks as it comes in and again when it is in.
engine::Widget* createSpeechBoard(
    std::string_view picture, std::string text, float textX, ScreenEdge edge, std::function<void()> arrived = [] {},
    std::function<std::vector<engine::Rect>()> keepClear = {});
