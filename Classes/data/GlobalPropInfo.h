#pragma once

#include <map>
#include <string>

#include "data/Singleton.h"

/// The player's stock of one item.
struct Prop {
  int nPropId = 0;
  int nNumber = 0;
  bool bisSele = false;  ///< Marked on the sell screen.
};

struct PropChip {
  int nPropChipId = 0;
  int nNumber = 0;
  bool bisSele = false;
};

struct tagGlobalPropData {
  int nCurrPropNum = 0;  ///< Slots in use, as of login.
  int nPropMax = 0;
  int nPropChipMax = 0;
  std::map<int, Prop> tagProp;
  std::map<int, PropChip> tagPropChip;
};

/// The player's items and item chips, from login until the return to the login scene.
/// Ids up to 99 are the profile's currencies, so any reward or cost can go through the same calls.
class CGlobalPropInfo : public tagGlobalPropData {
public:
  static CGlobalPropInfo* GetInstance() { return Singleton<CGlobalPropInfo>::get(); }
  static void purge() { Singleton<CGlobalPropInfo>::purge(); }
  static std::string getPropIconPath(int iconId) { return "item/icon/" + std::to_string(iconId) + ".png"; }

  /// The red point: an item has arrived that the player did not hold.
  bool hasNew = false;

  tagGlobalPropData* GetGlobalPropData() { return this; }

  /// Stores a new total, not a difference.
  void propChange(int propId, int count);
  int propNum(int propId) const;
  /// Null when the item is not held.
  Prop* findProp(int propId);
  void deleteProp(int propId) { tagProp.erase(propId); }
  /// Asks the server to use one; the hub handles the reply.
  void propUse(int propId);

  void propChipChange(int chipId, int count);
  int propChipNum(int chipId) const;
  void deletePropChip(int chipId) { tagPropChip.erase(chipId); }
};
