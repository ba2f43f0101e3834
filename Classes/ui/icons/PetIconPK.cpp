#include "ui/icons/PetIconPK.h"

#include "engine/scene/Picture.h"
#include "engine/scene/Texture.h"

namespace {

/// In the frame's bottom-right corner, clear of the face and just above the star row, which stands at y -40.
constexpr engine::Vec2 kLevelBadge{24, -23};

}  // namespace

bool PetIconPK::init() {
  m_photo = addAt(this, IconImage::create());
  m_frame = addAt(this, ColorBox::create());
  m_stars = addAt(this, Stars::create(), {0, -40}, 20);
  return true;
}

void PetIconPK::setData(int photoId, int advance, int stars, bool showStars, int level) {
  changeIcon(photoId);
  m_frame->setAdvance(advance);
  m_stars->setVisible(stars != kOmitted);
  if (stars != kOmitted) m_stars->setNum(showStars ? stars : 0);
  if (level == kOmitted) return;

  if (!m_level) m_level = addAt(this, LevelLabel::create(), kLevelBadge);
  setLv(level);
}

void PetIconPK::setLv(int level) {
  if (m_level) m_level->setLevel(level);
}

void PetIconPK::prepareGray() {
  if (const engine::Picture photo = engine::Picture::load(m_photo->getTexturePath()); photo.texture) photo.texture->prepare(true);
}
