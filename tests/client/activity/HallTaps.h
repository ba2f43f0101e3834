#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "activity/ActivityLayer.h"
#include "tests/harness/game/Game.h"
#include "ui/RadioButton.h"

/// Opens the activity hall from the town's button, as a player does, once its files are present and its first panel shows.
inline void openActivityHall(Game& game) {
  game.tap("Button_huodong");
  EXPECT_TRUE(game.advanceUntil([&game] { return !game.isWaiting() && game.widget("Panel_neirong"); }));
  game.advance(Stage::kSettleSeconds);
}

/// Shows the panel of the activity that shows this name, and returns it; null when the hall lists no such activity. The row
/// of activities is wider than the hall, so it is dragged until the activity's button shows.
template <class Panel>
Panel* selectActivity(Game& game, const std::string& name) {
  for (ActivityItemCell* cell : game.all<ActivityItemCell>()) {
    if (!std::ranges::count(game.texts(cell), name)) continue;
    for (int drags = 0; drags < 12 && !game.canTap(cell->button()); ++drags) game.drag("ScrollView_xiangmu", {-300, 0});
    game.tap(cell->button());
    (void)game.advanceUntil([&game] { return !game.isWaiting(); });
    game.advance(Stage::kSettleSeconds);
    return game.window<Panel>();
  }
  ADD_FAILURE() << "the hall lists no activity " << name;
  return nullptr;
}

/// A picture without transparency shows its corners: they must look like what lies beside it, not like a black or a lighter
/// square.
inline void expectCornersBlendIn(Stage& game, const engine::Node& picture) {
  const engine::Rect box = picture.localBounds();
  for (const engine::Vec2 corner : {box.origin, box.origin + engine::Vec2{box.size.width, 0},
                                    box.origin + engine::Vec2{0, box.size.height}, box.origin + box.size.center() * 2}) {
    const float outwards = corner.x > box.center().x ? 1 : -1;
    const float inwards = corner.y > box.center().y ? -2 : 2;
    const engine::Color inside = game.colorAt(picture.convertToWorldSpace(corner + engine::Vec2{-2 * outwards, inwards}));
    const engine::Color beside = game.colorAt(picture.convertToWorldSpace(corner + engine::Vec2{4 * outwards, inwards}));
    for (const auto& [in, out] : {std::pair{inside.r, beside.r}, {inside.g, beside.g}, {inside.b, beside.b}})
      EXPECT_NEAR(in, out, 10) << "at the corner (" << corner.x << ", " << corner.y << ")";
  }
}
