/*
 * Opens an alert with three buttons, each of which closes it, and two of which then open another
 * feature. The animations are given `m_background`, which `init` must have found, while the layer
 * itself is what gets removed.
 */
#include "ui/PetBagFullAlert.h"

#include "shell/Feature.h"
#include "ui/WindowTags.h"

void PetBagFullAlert::show() { popIn(addWindow(create(), TAG_PET_BAG_FULL)->m_background); }

bool PetBagFullAlert::init() {
  m_background = addLayout(this, "PublicUI_petbagfull.json")->child("Image_bg");
  m_background->child("Button_cancel")->onTap(this, &PetBagFullAlert::close);
  m_background->child("Button_sell")->onTap(this, &PetBagFullAlert::gotoSell);
  m_background->child("Button_ronghe")->onTap(this, &PetBagFullAlert::gotoRonghe);
  return true;
}

void PetBagFullAlert::close() { popOutAndRemove(m_background, this); }

void PetBagFullAlert::gotoSell() {
  close();
  openFeature(Feature::PetSale);
}

void PetBagFullAlert::gotoRonghe() {
  close();
  openFeature(Feature::Devouring);
}
