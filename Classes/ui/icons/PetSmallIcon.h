#pragma once

#include "ui/icons/IPiece.h"
#include "ui/icons/Stars.h"

/// A pet's photo with its frame, stars and level, as bags, tips and pickers show it. Its parent owns it.
class PetSmallIcon : public engine::Widget {
public:
  static PetSmallIcon* create() { return engine::create<PetSmallIcon>(); }
  bool init() override;

  /// A pet of form 0 shows the grey star, however many it has.
  void setData(int photoId, int advance, int stars, int form, int level);
  void hideLv() { m_level->setVisible(false); }
  void setColorful(bool colourful);

  bool hitTest(engine::Vec2 point) const override { return m_photo->hitTest(point); }

protected:
  IconBG* m_background = nullptr;  ///< Has no picture until a cell selects it.
  IconImage* m_photo = nullptr;
  ColorBox* m_frame = nullptr;
  Stars* m_stars = nullptr;
  LevelLabel* m_level = nullptr;
};

/// The icon of a pet's chips. Its parent owns it.
class PetChipPhotoIcon : public PetSmallIcon, public IPiece {
public:
  static PetChipPhotoIcon* create() { return engine::create<PetChipPhotoIcon>(); }
  bool init() override;

  /// Shows the pet that chips of this kind make.
  void showChip(int chipId);
};

/// Puts the flag of a pet that is in the fight team on its icon.
engine::ImageView* addFightFlagTo(engine::Node* icon);
