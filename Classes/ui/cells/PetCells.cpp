/*
 * Fills the pet cells from the player's records. `setData` keeps the id, takes the look from the
 * record and its config row, then adds or drops the mega mark and the fight flag. Those two are
 * made when first needed and removed when they no longer apply, so one cell can be filled again
 * with another pet.
 */
#include "ui/cells/PetCells.h"

#include "data/MapLookup.h"
#include "data/PetManager.h"

void PetBagCell::setData(PetItem* pet) {
  if (!pet) return;
  m_petId = pet->pet_id;
  const PetConfig* config = pet->getConfig();
  PetSmallIcon::setData(config->icon_id, pet->advance, pet->getStar(), config->form, pet->level);
  updateMegaMark(*pet);
  updateFightFlag(pet);
}

PetItem* PetBagCell::getData() const { return m_petId ? findRecord(PetManager::getInstence()->my_pets, *m_petId) : nullptr; }

void PetBagCell::alwaysHideFightFlag(bool hide) {
  m_hidesFightFlag = hide;
  // An empty cell or a lost record gives null here, which the update takes as no flag.
  updateFightFlag(getData());
}

void PetBagCell::updateMegaMark(const PetItem& pet) {
  // The member is nulled as its picture is removed, so a later fill makes a new one instead of
  // using a dead pointer.
  if (!pet.canMega()) return removeChild(std::exchange(m_megaMark, nullptr));
  if (!m_megaMark) m_megaMark = addPicture(this, "pet/mega.png", {15, 25}, 1);
}

void PetBagCell::updateFightFlag(const PetItem* pet) {
  if (m_hidesFightFlag || !pet || pet->status != pet_fight) return removeChild(std::exchange(m_fightFlag, nullptr));
  if (!m_fightFlag) m_fightFlag = addFightFlagTo(this);
}

bool PetTempCell::init() {
  if (!PetBagCell::init()) return false;
  addChild(m_selectFrame, kSelectFrameZ);
  // From here on `setSelect` also switches the background, not just the frame.
  m_selectBackground = m_background;
  return true;
}

bool PetPieceCell::init() {
  if (!PetChipPhotoIcon::init()) return false;
  m_name = addAt(this, NameLabel::create(), {0, -62}, 3);
  return true;
}

void PetPieceCell::setData(PetChipItem* chip) {
  if (!chip) return;
  m_chipId = chip->chip_id;
  const PetChipConfig* config = chip->getConfig();
  showChip(chip->chip_id);
  setPieceNum(chip->chip_number, config->number);
  // Owning exactly the needed number is enough: 30 of 30 is lit, 29 of 30 is not.
  m_background->setBGSelect(chip->chip_number >= config->number);
  m_name->setNameTxt(PetManager::getInstence()->getPetConfig(config->target_id)->name);
}

PetChipItem* PetPieceCell::getData() const {
  return m_chipId ? findRecord(PetManager::getInstence()->my_chips, *m_chipId) : nullptr;
}
