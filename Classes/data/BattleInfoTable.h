#pragma once

/// Reads the battle's four tables and five constants into `BattleInterface` and `IEvent`. It keeps nothing itself.
/// The constant table must be loaded first.
class BattleInfoTable {
public:
  /// A table that cannot be read is named in a dialog and left empty. Always true: the game goes on.
  bool Init();
};
