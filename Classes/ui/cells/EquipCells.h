#pragma once

#include "ui/icons/EquipIcon.h"
#include "ui/icons/ISelect.h"

// A cell points at a record that its store owns, so a screen refills or removes its cells when the store changes.
// The list owns the cells.

struct Equip;
struct EquipChip;

/// One piece of the player's equipment, with its level, its enchant stars and the name of the pet that wears it.
class EquipBagCell : public EquipIcon {
public:
  static EquipBagCell* create() { return engine::create<EquipBagCell>(); }
  bool init() override;

  /// Null changes nothing.
  void setData(Equip* equip);
  Equip* getData() const { return m_equip; }
  void alwaysHideEquipFlag(bool hide);

private:
  void updateWearer();

  engine::ImageView* m_equippedFlag = nullptr;
  engine::Label* m_wearer = nullptr;
  LevelLabel* m_level = nullptr;
  EquipStar* m_stars = nullptr;
  Equip* m_equip = nullptr;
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
  EquipChip* getData() const { return m_chip; }

private:
  SelectEffct* m_readyFrame = nullptr;
  EquipChip* m_chip = nullptr;
};

/// A piece in the forge's list, where one at a time is marked as the one on the anvil.
class EquipStrengthCell : public engine::ImageView {
public:
  static EquipStrengthCell* create() { return engine::create<EquipStrengthCell>(); }
  bool init() override;

  void setData(Equip* equip);
  Equip* getData() const { return m_equip; }
  void setSelect(bool selected) { m_selection->setVisible(selected); }

private:
  EquipTempCell* m_cell = nullptr;
  engine::ImageView* m_selection = nullptr;
  Equip* m_equip = nullptr;
};
