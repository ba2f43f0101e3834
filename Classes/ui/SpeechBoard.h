#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Widget.h"

enum class ScreenEdge { Left, Right };

/// A picture of someone who speaks, with the words in its bubble. It slides in from an edge of the screen as soon as it is
/// added, and then calls `arrived`. The picture is drawn for the left edge; `textX` is from its outer side.
engine::Widget* createSpeechBoard(
    std::string_view picture, std::string text, float textX, ScreenEdge edge, std::function<void()> arrived = [] {});
