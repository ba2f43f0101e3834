/*
 * Fills the item cells: the look and name come from config rows, the count from the player's own
 * record. The chip cell shows the chip's picture but the name of the item that it makes.
 */
#include "ui/cells/PropCells.h"

#include "data/GlobalPropInfo.h"
#include "data/MapLookup.h"
#include "data/PropManger.h"

void PropBagCell::setData(Prop* item) {
  if (!item) return;
  m_itemId = item->nPropId;
  const PropConfig* config = PropManger::getInstence()->getPropConfig(item->nPropId);
  PropIcon::setData(config->icon_id, config->quality, item->nNumber);
}

Prop* PropBagCell::getData() const { return m_itemId ? findRecord(CGlobalPropInfo::GetInstance()->tagProp, *m_itemId) : nullptr; }

bool PropTempCell::init() {
  if (!PropBagCell::init()) return false;
  // Replaces the picture that the frame loaded in its own `init` with the one for items.
  m_selectFrame->loadPropSelectImg();
  addChild(m_selectFrame, kSelectFrameZ);
  return true;
}

bool PropChipCell::init() {
  if (!PropChipIcon::init()) return false;
  m_name = addAt(this, NameLabel::create(), {0, -62}, 2);
  return true;
}

void PropChipCell::setData(PropChip* chip) {
  if (!chip) return;
  m_chipId = chip->nPropChipId;
  const PropManger* props = PropManger::getInstence();
  showChip(chip->nPropChipId);
  // Two lookups: the chip's row gives the item's id, and that item's row gives the name.
  m_name->setNameTxt(props->getPropConfig(props->getPropChipConfig(chip->nPropChipId)->prop_id)->name);
  setPieceNum(chip->nNumber);
}

PropChip* PropChipCell::getData() const {
  return m_chipId ? findRecord(CGlobalPropInfo::GetInstance()->tagPropChip, *m_chipId) : nullptr;
}
