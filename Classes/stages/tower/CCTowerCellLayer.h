#pragma once

#include "engine/ui/ImageView.h"

/// One floor of the tower: its wall and the plate with its number. The climb screen's floor panel owns it.
class CCTowerCellLayer : public engine::ImageView {
public:
  static constexpr float kHeight = 209;

  static CCTowerCellLayer* create(int floor) { return engine::create<CCTowerCellLayer>(floor); }
  explicit CCTowerCellLayer(int floor);

  /// The plate tells a floor that was never beaten, a trainer's floor and any other apart.
  static const char* GetTierBKName(int floor);
};
