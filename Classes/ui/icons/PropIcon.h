#pragma once

#include "ui/icons/IPiece.h"

/// An item (prop) on the background of its quality, with or without a count. Its parent owns it.
class PropIcon : public engine::ImageView {
public:
  static PropIcon* create() { return engine::create<PropIcon>(); }
  bool init() override;

  /// Hides the count.
  void setData(int iconId, int quality);
  void setData(int iconId, int quality, int count);
  /// Leaves a hidden count hidden.
  void SetNumber(int count) { m_count->setNum(count); }
  void loadBg(int quality);

protected:
  PropNumTxt* m_count = nullptr;
  IconImage* m_picture = nullptr;
};

/// The icon of an item's chips. Its parent owns it.
class PropChipIcon : public PropIcon, public IPiece {
public:
  static PropChipIcon* create() { return engine::create<PropChipIcon>(); }
  bool init() override;

  /// Shows the item that chips of this kind make.
  void showChip(int chipId);
};
