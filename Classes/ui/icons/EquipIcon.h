#pragma once

#include "ui/icons/IPiece.h"
#include "ui/icons/Stars.h"

/// A piece of equipment on the background and in the frame of its quality. Its parent owns it.
class EquipIcon : public IconBG {
public:
  static EquipIcon* create() { return engine::create<EquipIcon>(); }
  bool init() override;

  void setData(int iconId, int quality, int refineStage);
  /// Shows a kind of equipment, unrefined.
  void showKind(int configId);

protected:
  ColorBox* m_frame = nullptr;
  IconImage* m_picture = nullptr;
};

/// The icon of the chips of a piece of equipment. Its parent owns it.
class EquipChipIcon : public EquipIcon, public IPiece {
public:
  static EquipChipIcon* create() { return engine::create<EquipChipIcon>(); }
  bool init() override;

  /// Shows the equipment that chips of this kind make.
  void showChip(int chipId);
};

/// A piece that a team member wears, with its enchant stars and its level. Its parent owns it.
class TeamEquipIcon : public EquipIcon {
public:
  static TeamEquipIcon* create() { return engine::create<TeamEquipIcon>(); }
  bool init() override;

  void setData(int iconId, int quality, int stars, int level);

private:
  EquipStar* m_stars = nullptr;
  LevelLabel* m_level = nullptr;
};
