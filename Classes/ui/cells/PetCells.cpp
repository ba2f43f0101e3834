#include "ui/cells/PetCells.h"

#include "data/PetManager.h"

void PetBagCell::setData(PetItem* pet) {
  if (!pet) return;
  m_pet = pet;
  const PetConfig* config = pet->getConfig();
  PetSmallIcon::setData(config->icon_id, pet->advance, pet->getStar(), config->form, pet->level);
  updateMegaMark();
  updateFightFlag();
}

void PetBagCell::alwaysHideFightFlag(bool hide) {
  m_hidesFightFlag = hide;
  updateFightFlag();
}

void PetBagCell::updateMegaMark() {
  if (!m_pet->canMega()) return removeChild(std::exchange(m_megaMark, nullptr));
  if (!m_megaMark) m_megaMark = addPicture(this, "pet/mega.png", {15, 25}, 1);
}

void PetBagCell::updateFightFlag() {
  if (m_hidesFightFlag || !m_pet || m_pet->status != pet_fight) return removeChild(std::exchange(m_fightFlag, nullptr));
  if (!m_fightFlag) m_fightFlag = addFightFlagTo(this);
}

bool PetTempCell::init() {
  if (!PetBagCell::init()) return false;
  addChild(m_selectFrame, kSelectFrameZ);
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
  m_chip = chip;
  const PetChipConfig* config = chip->getConfig();
  showChip(chip->chip_id);
  setPieceNum(chip->chip_number, config->number);
  m_background->setBGSelect(chip->chip_number >= config->number);
  m_name->setNameTxt(PetManager::getInstence()->getPetConfig(config->target_id)->name);
}
