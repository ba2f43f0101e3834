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

private:
  int shown() const { return m_row->getChildren().size(); }
  void addStar(const char* picture, int tag);

  engine::Node* m_row = nullptr;
  bool m_isGreyStar = false;
};

/// The enchant stars of a piece of equipment: up to three, upwards from its position. Its parent owns it.
class EquipStar : public engine::Widget {
public:
  static EquipStar* create() { return engine::create<EquipStar>(); }
  bool init() override;

  void setStarNum(int count);
};
