#pragma once

#include <optional>

#include "ui/icons/EquipIcon.h"
#include "ui/icons/ISelect.h"

// A cell remembers the id of the record it shows, and `getData` looks it up in the store: null once the record is gone. It
// does not redraw itself, so a screen refills or removes its cells when the store changes. The list owns the cells.

struct Equip;
struct EquipChip;

/// One piece of the player's equipment, with its level, its enchant stars and the name of the pet that wears it.
class EquipBagCell : public EquipIcon {
public:
  static EquipBagCell* create() { return engine::create<EquipBagCell>(); }
  bool init() override;

  /// Null changes nothing.
  void setData(Equip* equip);
  Equip* getData() const;
  void alwaysHideEquipFlag(bool hide);

private:
  void updateWearer(const Equip* equip);

  engine::ImageView* m_equippedFlag = nullptr;
  engine::Label* m_wearer = nullptr;
  LevelLabel* m_level = nullptr;
  EquipStar* m_stars = nullptr;
  std::optional<int> m_equipId;
  bool m_hidesWearer = false;
};

/// A piece that can be selected.
class EquipTempCell : public EquipBagCell, public ISelect {
public:
  static EquipTempCell* create() { return engine::create<EquipTempCell>(); }
  bool init() override;
};

/// The player's chips of one kind of equipment, lit and framed once there are enough.
class EquipChipCell : public EquipChipIcon {
public:
  static EquipChipCell* create() { return engine::create<EquipChipCell>(); }
  bool init() override;

  void setData(EquipChip* chip);
  EquipChip* getData() const;

private:
  SelectEffct* m_readyFrame = nullptr;
  std::optional<int> m_chipId;
};

/// A piece in the forge's list, where one at a time is marked as the one on the anvil.
class EquipStrengthCell : public engine::ImageView {
public:
  static EquipStrengthCell* create() { return engine::create<EquipStrengthCell>(); }
  bool init() override;

  /// Unlike the bag cell's, null is remembered too.
  void setData(Equip* equip);
  Equip* getData() const;
  void setSelect(bool selected) { m_selection->setVisible(selected); }

private:
  EquipTempCell* m_cell = nullptr;
  engine::ImageView* m_selection = nullptr;
  std::optional<int> m_equipId;
};
