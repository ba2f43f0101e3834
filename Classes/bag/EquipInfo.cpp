/*
 * Shows one piece of equipment and lets the player step to its neighbours in the bag or go on to
 * the forge. The pop-up holds just the id, and each action looks the piece up afresh in the global
 * store. The arrows fetch a neighbour and pass it to updateinfo, which stores the new id and
 * repaints block and arrows together.
 */
#include "bag/EquipInfo.h"

#include "data/GlobalEquipInfo.h"
#include "engine/ui/Widgets.h"
#include "shell/Feature.h"

using namespace engine;

namespace {

const EquipBlockNames kDetailNames = {
    .iconFrame = "ImageView_props",
    .name = "Label_name",
    .description = "Label_miaoshu",
    .enchantPoints = "Label_dangqianfumozhi",
    .totalsParent = nullptr,
    .totals = {"Label_shuxing1", "Label_shuxing2", "Label_shuxing3"},
    .extra = {"Label_shuxing4_0", "Label_shuxing4"},
    .elements = {"Image_petshuxing", "Image_petshuxing_0"},
    .bonusParent = nullptr,
    .bonusRows = {{{"Label_jihuo1_0", "Label_jihuo1", "Label_jihuo1_0_1"},
                   {"Label_jihuo2_0", "Label_jihuo2", "Label_jihuo2_0_1"},
                   {"Label_jihuo3_0", "Label_jihuo3", "Label_jihuo3_0_1"}}},
};

// An arrow without a neighbour is both hidden and deaf to touches; the two are set together so
// that they cannot drift apart.
void offer(Widget* arrow, bool offered) {
  arrow->setVisible(offered);
  arrow->setTouchEnabled(offered);
}

}  // namespace

bool EquipInfo::init() {
  Widget* root = addLayout(this, "EquipsUI_details_public.json");
  root->setTouchEnabled(true);
  m_body = root->child("Image_2");
  Widget* background = m_body->child("ImageView_bg");
  m_previous = background->child("ImageView_left1");
  m_next = background->child("ImageView_right1");
  // The block can be bound only now, once the layout has supplied its background.
  m_block = EquipBlock(background, kDetailNames);
  m_previous->onTap(this, &EquipInfo::changeToLastEquip);
  m_next->onTap(this, &EquipInfo::changeToNextEquip);
  background->child("Button_qianghua")->onTap(this, &EquipInfo::gotoStrength);
  background->child("Button_close")->onTap(this, &EquipInfo::closeTouch);
  return true;
}

void EquipInfo::onEnter() {
  QorLayer::onEnter();
  popIn(m_body);
}

Equip* EquipInfo::shownEquip() const { return m_equipId ? CGlobalEquipInfo::GetInstance()->findEquip(*m_equipId) : nullptr; }

// Null is ignored, so stepping past either end of the bag leaves the present piece on show.
void EquipInfo::updateinfo(Equip* equip) {
  if (!equip) return;
  m_equipId = equip->nEquipId;
  updateinfo();
}

void EquipInfo::updateinfo() {
  const Equip* equip = shownEquip();
  if (!equip) return;
  m_block.show(*equip);
  CGlobalEquipInfo& bag = *CGlobalEquipInfo::GetInstance();
  offer(m_previous, bag.findLastEquip(equip->nEquipId) != nullptr);
  offer(m_next, bag.findNextEquip(equip->nEquipId) != nullptr);
}

void EquipInfo::changeToLastEquip() {
  if (!m_equipId) return;
  updateinfo(CGlobalEquipInfo::GetInstance()->findLastEquip(*m_equipId));
}

void EquipInfo::changeToNextEquip() {
  if (!m_equipId) return;
  updateinfo(CGlobalEquipInfo::GetInstance()->findNextEquip(*m_equipId));
}

// If the piece is gone, the pop-up just closes. Otherwise the forge is opened with the piece's id
// first, and the pop-up closes after that.
void EquipInfo::gotoStrength() {
  const Equip* equip = shownEquip();
  if (!equip) return closeWithEff();
  openFeature(Feature::Forge, equip->nEquipId);
  closeWithEff();
}

void EquipInfo::closeWithEff() { popOutAndRemove(m_body, this); }
