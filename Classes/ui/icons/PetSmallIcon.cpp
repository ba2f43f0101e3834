/*
 * Draws a pet as a stack of background, photo, frame, stars and level, which `setData` refills in
 * place. The chip variant reuses the stack, hides the level and turns a chip id into the pet
 * behind it before filling.
 */
#include "ui/icons/PetSmallIcon.h"

#include "data/PetManager.h"

using namespace engine;

namespace {

/// In the frame's bottom-right corner, clear of the face and just above the star row.
constexpr Vec2 kLevelBadge{24, -18};

}  // namespace

bool PetSmallIcon::init() {
  m_background = addAt(this, IconBG::create());
  m_photo = addAt(this, IconImage::create());
  m_frame = addAt(this, ColorBox::create(), {}, 3);
  m_stars = addAt(this, Stars::create(), {0, -35}, 5);
  m_level = addAt(this, LevelLabel::create(), kLevelBadge, 2);
  return true;
}

void PetSmallIcon::setData(int photoId, int advance, int stars, int form, int level) {
  m_photo->setPetIcon(photoId);
  m_frame->setAdvance(advance);
  m_level->setLevel(level);
  m_stars->setNum(form != 0 ? stars : 0);
}

void PetSmallIcon::setColorful(bool colourful) {
  // The grey reaches the photo and the stars; frame and level keep their colours.
  m_photo->setShaderProgram(colourful ? kColorProgram : kGreyProgram);
  m_stars->setColorful(colourful);
}

bool PetChipPhotoIcon::init() {
  if (!PetSmallIcon::init()) return false;
  // The chip's count stands where a pet's level would.
  hideLv();
  addPieceTo(this);
  return true;
}

void PetChipPhotoIcon::showChip(int chipId) {
  const PetManager* pets = PetManager::getInstence();
  const PetConfig* pet = pets->getPetConfig(pets->getPetChipConfig(chipId)->target_id);
  // Advance 0 and one star are fixed for a chip; the level 1 stays unseen, because `init` hid its
  // label.
  setData(pet->icon_id, 0, 1, pet->form, 1);
}

ImageView* addFightFlagTo(Node* icon) { return addPicture(icon, "fanyi/bag/CSUI_chuzhan.png", {0, 25}, 2); }
