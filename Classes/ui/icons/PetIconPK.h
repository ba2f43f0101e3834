#pragma once

#include "ui/icons/IconLabels.h"
#include "ui/icons/IconParts.h"
#include "ui/icons/Stars.h"

/// The icon of a pet in and around a fight (PK), whose stars and level can be left out. Its parent owns it.
class PetIconPK : public engine::Widget {
public:
  /// As stars or as a level: leaves them out.
  static constexpr int kOmitted = -1;

  static PetIconPK* create() { return engine::create<PetIconPK>(); }
  bool init() override;

  /// Without `showStars` the row holds the grey star.
  void setData(int photoId, int advance, int stars, bool showStars, int level);
  void changeIcon(int photoId) { m_photo->setPetIcon(photoId); }
  /// Does nothing unless `setData` has given a level.
  void setLv(int level);
  void setGray() { m_photo->setShaderProgram(engine::kGreyProgram); }
  /// Has the photo's grey form decoded away from the frames, for a card that greys in the middle of a fight: the photo lies
  /// on a sheet, whose grey form is otherwise decoded whole in the frame that first draws it.
  void prepareGray();

  bool hitTest(engine::Vec2 point) const override { return m_photo->hitTest(point); }

protected:
  IconImage* m_photo = nullptr;
  ColorBox* m_frame = nullptr;
  Stars* m_stars = nullptr;
  LevelLabel* m_level = nullptr;
};
