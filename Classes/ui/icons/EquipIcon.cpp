/*
 * Stacks an equipment icon from a background, a picture and a frame, and builds the chip and team
 * variants on top. `init` makes the layers, so it has to run before data is set.
 */
#include "ui/icons/EquipIcon.h"

#include "data/EquipCFGManager.h"

bool EquipIcon::init() {
  // At z-order 10 the hollow frame stays over the picture, although it is added first.
  m_frame = addAt(this, ColorBox::create(), {}, 10);
  m_picture = addAt(this, IconImage::create());
  return true;
}

void EquipIcon::setData(int iconId, int quality, int refineStage) {
  m_picture->setEqupIcon(iconId);
  m_frame->setQuality(quality, refineStage);
  // Sets the background, which the icon itself draws; the line above set the frame.
  setQuality(quality);
}

void EquipIcon::showKind(int configId) {
  const EquipConfig* config = EquipCFGManager::getInstence()->getEquipConfig(configId);
  setData(config->icon_id, config->quality, 0);
}

bool EquipChipIcon::init() {
  if (!EquipIcon::init()) return false;
  addPieceTo(this);
  return true;
}

// A chip has no picture of its own here: its row names the equipment to show.
void EquipChipIcon::showChip(int chipId) { showKind(EquipCFGManager::getInstence()->getEquipChipConfig(chipId)->target_id); }

bool TeamEquipIcon::init() {
  if (!EquipIcon::init()) return false;
  // Has to exceed the frame's 10, or the frame would cover the stars and the level.
  constexpr int kOverTheFrame = 100;
  m_stars = addAt(this, EquipStar::create(), {30, -20}, kOverTheFrame);
  m_level = addAt(this, LevelLabel::create(), {-12, -20}, kOverTheFrame);
  m_level->setScale(0.75f);
  m_level->setFontSize(18);
  return true;
}

void TeamEquipIcon::setData(int iconId, int quality, int stars, int level) {
  EquipIcon::setData(iconId, quality, 0);
  m_stars->setStarNum(stars);
  m_level->setLevel(level);
}
