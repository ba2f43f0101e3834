/*
 * Shows an item's picture over a background chosen by quality, with the count layered above both;
 * the chip variant looks up the item behind a chip id and fills itself through the `setData` that
 * has no count.
 */
#include "ui/icons/PropIcon.h"

#include "Public/PicturePaths.h"
#include "data/PropManger.h"

bool PropIcon::init() {
  m_count = PropNumTxt::create();
  m_count->setScale(0.7f);
  m_count->setPositionX(30);
  addChild(m_count, 11);
  m_picture = addAt(this, IconImage::create());
  return true;
}

void PropIcon::setData(int iconId, int quality) {
  m_picture->setPropIcon(iconId);
  m_count->setVisible(false);
  loadBg(quality);
}

void PropIcon::setData(int iconId, int quality, int count) {
  setData(iconId, quality);
  // The shorter overload has just hidden the count, so it must be shown again after that call.
  m_count->setVisible(true);
  SetNumber(count);
}

void PropIcon::loadBg(int quality) { loadTexture(pictureOr(GetPropBgPath(quality), GetPropBgPath(1))); }

bool PropChipIcon::init() {
  if (!PropIcon::init()) return false;
  addPieceTo(this);
  return true;
}

void PropChipIcon::showChip(int chipId) {
  const PropManger* props = PropManger::getInstence();
  const PropConfig* item = props->getPropConfig(props->getPropChipConfig(chipId)->prop_id);
  setData(item->icon_id, item->quality);
}
