#pragma once

#include <functional>
#include <vector>

/// Which avatars a player may wear, by the rows of st_icon_limit. The avatar picker offers them, and the server takes no other.
namespace avatars {

enum Condition : int {
  kAlways = 0,
  kFromLevel = 1,  ///< The player has reached the level `arg`.
  kFromStage = 2,  ///< The player may challenge the stage `arg`.
};

/// Reads st_icon_limit again; `loadStoreTables` calls it, and the first `offered` does if nothing has.
void loadTable();
/// The avatars offered to a player of this level, in the table's order. `mayChallenge` tells whether a stage is reached.
std::vector<int> offered(int playerLevel, const std::function<bool(int stage)>& mayChallenge);

}  // namespace avatars
