#pragma once

#include <functional>
#include <string>

#include "data/PayRules.h"
#include "engine/core/Geometry.h"

namespace engine {
class Label;
class Ref;
class Widget;
}  // namespace engine

// What the VIP screen and its second list of packs share: the channel's way to pay, the texts of a pack's cell, and the
// question before a first top-up.
namespace vip {

inline constexpr float kPressedScale = 0.9f;
inline constexpr engine::Vec2 kDescriptionPlace{20, -20};

/// The channel that the client was built for, which chooses how a pack is paid.
int channel();
std::string serverIdText();
/// What a pack gives: the month card's days, or the diamonds that a top-up brings now.
std::string describePack(const tagPayInfo& pack);
/// A text of a pack's cell, under its name.
engine::Label* cellLabel(engine::Widget* cell, std::string text, engine::Vec2 place, const char* name);
/// The cells of a list back at their size, after a press.
void restoreCells(engine::Widget* list);
/// Asks before the first top-up, which brings its bonus once.
void payAfterFirstTopUpQuestion(engine::Ref* target, std::function<void()> pay);

}  // namespace vip
