/*
 * Fills a pop-up with an attribute's name, its value and an element's picture, and removes it when
 * its close button is tapped. setData writes into the widgets that init has loaded, so init must
 * have succeeded first.
 */
#include "bag/FMStarUpLayer.h"

#include "Public/PicturePaths.h"
#include "data/Config.h"
#include "engine/ui/Widgets.h"
#include "ui/Window.h"

using namespace engine;

FMStarUpLayer* FMStarUpLayer::create(int type, int value, PetShuXing element) {
  FMStarUpLayer* layer = engine::create<FMStarUpLayer>();
  if (layer) layer->setData(type, value, element);
  return layer;
}

bool FMStarUpLayer::init() {
  if (!QorLayer::init()) return false;
  m_body = addLayout(this, "EquipUI_fumoshengxing.json")->child("Image_bg");
  m_body->child("Button_close")->onTap(this, [this] { popOutAndRemove(m_body, this); });
  return true;
}

void FMStarUpLayer::onEnter() {
  QorLayer::onEnter();
  popIn(m_body);
}

void FMStarUpLayer::setData(int type, int value, PetShuXing element) {
  std::string valueText;
  // The call returns the name and leaves the value's text in valueText, so it must precede the
  // next line.
  m_body->child<Label>("Label_shuxingmingcheng")->setText(Config::getInstence()->GetAttrNameAndValueStr(type, value, valueText));
  m_body->child<Label>("Label_shuxing")->setText(valueText);
  m_body->child<ImageView>("Image_yuansushuxing")->loadTexture(getShuxingPath(element));
}
