#pragma once

class CCGamePKLayer;

/// The bags that beaten enemies leave on the field, and their flight to the counter. The battle screen owns it.
class BattleDrops {
public:
  /// An enemy has fallen at this point.
  void OnDetectionReward(int enemyId, float x, float y);
};
