#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/Equip.h"
#include "data/Singleton.h"

struct tagGlobalEquipData {
  int nEquipCurrt = 0;
  int nEquipMax = 0;
  /// By equipment id. The team points into it: take pieces out only with `deleteEquip` and `clearEquips`.
  std::map<int, Equip> tagEquip;
  std::map<int, EquipChip> tagEquipChip;
};

/// The player's equipment bag, from login until the return to the login scene.
class CGlobalEquipInfo : public tagGlobalEquipData {
public:
  static CGlobalEquipInfo* GetInstance() { return Singleton<CGlobalEquipInfo>::get(); }
  static void purge();
  static std::string getEquipPath(int iconId) { return "armor/icon/" + std::to_string(iconId) + ".png"; }

  /// The red points: a piece has arrived; there are enough chips of a kind to compose.
  bool hasNew = false;
  bool hasNewChip = false;

  tagGlobalEquipData* GetGlobalEquipData() { return this; }

  /// Stores or replaces the piece, and puts it on the team member that wears it.
  Equip* addEquip(const pro_equip::EquipInfo& info);
  void deleteEquip(int equipId);
  /// Takes off and forgets every piece; the two counts stay.
  void clearEquips();
  /// Stores a new total.
  void setEquipChipNum(int chipId, int count);

  /// Each of these gives null for none. The next and the last are the neighbours in id order.
  Equip* findEquip(int equipId);
  Equip* findNextEquip(int equipId);
  Equip* findLastEquip(int equipId);
  /// The best free piece of the part and element, if it beats `current`, which may be null or of another element.
  Equip* findBestEquip(const Equip* current, EquipPart part, PetShuXing element);
  /// Appends the free pieces of a part: those of the element first, and the strongest first within each group.
  void findEquipsByPart(EquipPart part, std::vector<Equip*>& found, PetShuXing element);

private:
  std::vector<Equip*> freeEquips(EquipPart part);
};
