#pragma once

#include "engine/ui/Widget.h"

/// A pet's stars in a row, centred on its position. Its parent owns it.
class Stars : public engine::Widget {
public:
  static Stars* create() { return engine::create<Stars>(); }
  static Stars* create(unsigned count);
  bool init() override;

  /// 0 shows one grey star.
  void setNum(unsigned count);
  void setColorful(bool colourful);
  /// Keeps a longer row within this width by drawing it smaller, for an icon that the row lines: its stars stay 15 apart
  /// within the row.
  void setMostWidth(float width);

private:
  int shown() const { return m_row->getChildren().size(); }
  void addStar(const char* picture, int tag);
  void fitRow();

  engine::Node* m_row = nullptr;
  bool m_isGreyStar = false;
  float m_mostWidth = 0;  ///< 0 leaves the row at its size.
};

/// The enchant stars of a piece of equipment: up to three, upwards from its position. Its parent owns it.
class EquipStar : public engine::Widget {
public:
  static EquipStar* create() { return engine::create<EquipStar>(); }
  bool init() override;

  void setStarNum(int count);
};
