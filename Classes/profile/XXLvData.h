#pragma once

/// A trainer level split into five tiers, each counting the one below it: six of the first make one of the second, five of
/// those one of the third, four one of the fourth, and three of those one of the last, which is not bounded.
struct XXLvData {
  int tier1 = 0;
  int tier2 = 0;
  int tier3 = 0;
  int tier4 = 0;
  int tier5 = 0;

  void setLv(int level) {
    tier1 = level % 6;
    tier2 = level / 6 % 5;
    tier3 = level / 30 % 4;
    tier4 = level / 120 % 3;
    tier5 = level / 360;
  }
};
