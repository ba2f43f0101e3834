/*
 * Shows three amounts from the profile on a plate found once in `init`. They are read again each
 * time the layer enters the scene and each time `EVENT_NEW_CONTENT` is dispatched.
 */
#include "ui/MainBgLayer.h"

#include "data/GlobalUserInfo.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutReader.h"
#include "ui/QorEventCenter.h"
#include "ui/WindowTags.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "PublicUI_6.json";

}  // namespace

// Uses the same layout name as `init`, so what is prepared is what will be shown.
void MainBgLayer::readyAhead() {
  expectGlyphsOfLayout(kLayout);
  engine::prepareLayoutPictures(kLayout, engine::Readied::Uploaded);
}

bool MainBgLayer::init() {
  m_plate = addLayout(this, kLayout)->child("Image_bg")->child("Image_shangdiban");
  // Zeros fill the labels until `onEnter` reads the profile.
  showAmounts(0, 0, 0);
  QorEventCenter::getInstence()->registerQorEvent(EVENT_NEW_CONTENT, this, &MainBgLayer::updateUI);
  return true;
}

void MainBgLayer::onEnter() {
  TouchGroup::onEnter();
  // Needed even with the listener, as no event need have come since `init`.
  updateUI();
  setTouchPriority(kCurrencyBarPriority);
}

void MainBgLayer::updateUI() { showAmounts(profile().nGameCoin, profile().nRMBCoin, profile().nTL); }

void MainBgLayer::showAmounts(int gold, int diamonds, int energy) {
  m_plate->child<Label>("Label_gold")->setText(std::to_string(gold));
  m_plate->child<Label>("Label_diamond")->setText(std::to_string(diamonds));
  m_plate->child<Label>("Label_tili")->setText(std::to_string(energy));
}
