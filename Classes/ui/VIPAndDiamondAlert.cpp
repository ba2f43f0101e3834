/*
 * Builds an alert whose one layout holds both messages, shows the one that fits the shortage, and
 * lets the player dismiss it or go on to the top-up page.
 */
#include "ui/VIPAndDiamondAlert.h"

#include "shell/Feature.h"
#include "ui/WindowTags.h"

void VIPAndDiamondAlert::show(bool vipShortage) { addWindow(create(), TAG_VIP_DIAMOND_ALERT)->showWithEff(vipShortage); }

bool VIPAndDiamondAlert::init() {
  m_box = addLayout(this, "VIPtishi.json")->child("Image_1");
  m_background = m_box->child("Image_bg");
  m_background->child("Button_no")->onTap(this, &VIPAndDiamondAlert::close);
  m_background->child("Button_yes")->onTap(this, &VIPAndDiamondAlert::gotoAddDiamond);
  return true;
}

void VIPAndDiamondAlert::showWithEff(bool vipShortage) {
  m_background->child("Label_tishi_diamond")->setVisible(!vipShortage);
  m_background->child("Label_tishi_vip")->setVisible(vipShortage);
  QorLayer::show();
  popIn(m_box);
}

void VIPAndDiamondAlert::close() { popOutAndRemove(m_box, this); }

void VIPAndDiamondAlert::gotoAddDiamond() {
  // This only starts the shrink, which takes kPopSeconds, so the top-up page is requested while
  // the alert is still closing.
  close();
  openFeature(Feature::TopUp);
}
