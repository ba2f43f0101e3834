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
