/*
 * Draws the cells for equipment and its chips on top of the icon classes. The bag, chip and
 * strength cells remember an id instead of a pointer, and getData looks the record up in
 * CGlobalEquipInfo each time it is called. init builds the pictures and labels that setData then
 * fills, so it must run first. EquipStrengthCell leaves the drawing of the equipment to an inner
 * EquipTempCell.
 */
#include "ui/cells/EquipCells.h"

#include "data/EquipCFGManager.h"
#include "data/GlobalEquipInfo.h"
#include "data/MapLookup.h"
#include "data/TeamManager.h"

using namespace engine;

namespace {

constexpr int kRefineLevelsPerStage = 5;
constexpr Color kWearerColor{255, 230, 140};

}  // namespace

bool EquipBagCell::init() {
  if (!EquipIcon::init()) return false;
  m_equippedFlag = addPicture(this, "fanyi/bag/PET_zhuangbeiyu.png", {}, 2);
  m_wearer = addAt(this, Label::create({}, 22), {0, -30}, 3);
  m_wearer->setScale(0.8f);
  m_wearer->setColor(kWearerColor);
  keepInside(m_wearer, {92, 28});
  m_level = addAt(this, LevelLabel::create(), {-25, -10}, 4);
  m_stars = addAt(this, EquipStar::create(), {30, -20}, 11);
  return true;
}

void EquipBagCell::setData(Equip* equip) {
  // Null leaves the cell as it was, its id included.
  if (!equip) return;
  m_equipId = equip->nEquipId;
  const EquipConfig* config = equip->getConfig();
  // Whole-number division: refine levels 0 to 4 give stage 0, and level 12 gives 12 / 5 = 2.
  EquipIcon::setData(config->icon_id, config->quality, equip->nRefineLevel / kRefineLevelsPerStage);
  m_level->setLevel(equip->nEnhanceLevel);
  updateWearer(equip);
  m_stars->setStarNum(EquipCFGManager::getInstence()->getSophiStar(*equip));
}

Equip* EquipBagCell::getData() const {
  return m_equipId ? findRecord(CGlobalEquipInfo::GetInstance()->tagEquip, *m_equipId) : nullptr;
}

void EquipBagCell::alwaysHideEquipFlag(bool hide) {
  // Stored first because updateWearer reads it, as it does again on each later setData. Before any
  // data is set, getData is null and the wearer stays hidden.
  m_hidesWearer = hide;
  updateWearer(getData());
}

// The wearer shows only when there is equipment, hiding is off, a seat is found, and that seat
// holds a pet.
void EquipBagCell::updateWearer(const Equip* equip) {
  const TeamMember* seat = equip && !m_hidesWearer ? TeamManager::getInstence()->findEquiper(equip) : nullptr;
  const PetItem* wearer = seat ? seat->pet : nullptr;
  m_equippedFlag->setVisible(wearer != nullptr);
  m_wearer->setVisible(wearer != nullptr);
  if (wearer) m_wearer->setText(wearer->getConfig()->name);
}

bool EquipTempCell::init() {
  if (!EquipBagCell::init()) return false;
  addChild(m_selectFrame, kSelectFrameZ);
  m_selectBackground = this;
  return true;
}

bool EquipChipCell::init() {
  if (!EquipChipIcon::init()) return false;
  m_readyFrame = addAt(this, SelectEffct::create(), {}, 100);
  m_readyFrame->setVisible(false);
  return true;
}

void EquipChipCell::setData(EquipChip* chip) {
  if (!chip) return;
  m_chipId = chip->nEquipChipId;
  const int needed = EquipCFGManager::getInstence()->getEquipChipConfig(chip->nEquipChipId)->number;
  showChip(chip->nEquipChipId);
  setPieceNum(chip->nNumber, needed);
  setBGSelect(chip->nNumber >= needed);
  // Exactly the needed number is enough: with 30 needed, 29 pieces leave the frame hidden and 30
  // show it.
  m_readyFrame->setVisible(chip->nNumber >= needed);
}

EquipChip* EquipChipCell::getData() const {
  return m_chipId ? findRecord(CGlobalEquipInfo::GetInstance()->tagEquipChip, *m_chipId) : nullptr;
}

bool EquipStrengthCell::init() {
  loadTexture("pinzhikuang/prop_blue.png");
  setScale(0.8f);
  m_cell = addAt(this, EquipTempCell::create(), {}, 1);
  m_selection = addPicture(this, "equip/ZB_pan05.png", {}, 11);
  setSelect(false);
  return true;
}

void EquipStrengthCell::setData(Equip* equip) {
  m_equipId = equip ? std::optional(equip->nEquipId) : std::nullopt;
  m_cell->setData(equip);
}

Equip* EquipStrengthCell::getData() const {
  return m_equipId ? findRecord(CGlobalEquipInfo::GetInstance()->tagEquip, *m_equipId) : nullptr;
}
