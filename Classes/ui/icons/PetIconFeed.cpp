/*
 * Builds a pet's card from stacked layers: photo, frame, level and stars are made once in `init`,
 * while the glow, red point and fight flag are added when first asked for and stay null until
 * then. The card is filled either from a pet record, whose id it then remembers, or from bare
 * numbers, which leave it without an id. Both ways go through `SetInfo`.
 */
#include "ui/icons/PetIconFeed.h"

#include "data/MapLookup.h"
#include "data/PetManager.h"
#include "ui/icons/PetSmallIcon.h"

using namespace engine;

namespace {

constexpr int kTopmost = 10;

}  // namespace

PetIconFeed* PetIconFeed::create(int configId, int stars, int level, int advance, bool selected, bool inTeam) {
  PetIconFeed* icon = create();
  icon->m_photo->setPetIcon(PetManager::getInstence()->getPetConfig(configId)->icon_id);
  icon->SetInfo(stars, level, advance);
  icon->SetSele(selected);
  if (inTeam) icon->addFightFlag();
  return icon;
}

bool PetIconFeed::init() {
  loadTexture("pet/bgbigicon.png");
  m_photo = addAt(this, IconImage::create(), {}, 1);
  m_frame = addAt(this, ColorBox::create(), {}, 3);
  addPicture(this, "pet/CSUI_lv.png", {-16, 54}, 4);
  m_level = addAt(this, AtlasLabel::create("", "pet/CSUI_lvnum.png", {12, 15}, '0'), {5, 54}, 4);
  m_level->setAnchorPoint({0.3f, 0.5f});
  m_stars = addAt(this, Stars::create(), {0, -40}, 5);
  return true;
}

void PetIconFeed::setData(PetItem* pet) {
  if (!pet) return;
  m_petId = pet->pet_id;
  const PetConfig* config = pet->getConfig();
  m_photo->setPetIcon(config->icon_id);
  SetInfo(config->form != 0 ? pet->getStar() : 0, pet->level, pet->advance);
  // A refilled icon may still carry the flag of the pet it showed before, so a status other than
  // `pet_fight` takes it off. The exchange clears the pointer as well, so that `addFightFlag` can
  // make a new flag later.
  if (pet->status == pet_fight) return addFightFlag();
  removeChild(std::exchange(m_fightFlag, nullptr));
}

PetItem* PetIconFeed::getData() const { return m_petId ? findRecord(PetManager::getInstence()->my_pets, *m_petId) : nullptr; }

void PetIconFeed::SetInfo(int stars, int level, int advance) {
  m_stars->setNum(stars);
  m_level->setText(digitsOf(level));
  m_frame->setAdvance(advance);
}

void PetIconFeed::SetSele(bool selected) {
  m_isSelected = selected;
  if (selected && !m_glow) m_glow = addPicture(this, "pet/XUI_waifaguang.png", {}, kTopmost);
  if (m_glow) m_glow->setVisible(selected);
  if (m_redPoint) m_redPoint->setVisible(!selected);
}

void PetIconFeed::addRedPoint() {
  if (!m_redPoint) m_redPoint = addPicture(this, "gonggong/redPoint.png", {47, 47}, kTopmost);
  m_redPoint->setVisible(!m_isSelected);
}

void PetIconFeed::hideRedPoint() { removeChild(std::exchange(m_redPoint, nullptr)); }

void PetIconFeed::addFightFlag() {
  if (!m_fightFlag) m_fightFlag = addFightFlagTo(this);
}
