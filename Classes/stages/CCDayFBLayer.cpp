/*
 * Shows the two daily dungeons as doors and opens those whose flag was given at creation. A tap on
 * an open door adds the difficulty pop-up under TAG_DAILY_DIFFICULTY, the tag by which
 * OnBuyTimesSucc finds it again.
 */
#include "stages/CCDayFBLayer.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Widget.h"
#include "shell/Feature.h"
#include "stages/DifficultyPopUp.h"

using namespace engine;

bool CCDayFBLayer::init() {
  m_root = addLayout(this, "varkelutosmira.json");
  m_root->child("Image_bg")->child("Button_close")->onTap(this, &CCDayFBLayer::OnButtonClose);
  if (m_raiderOpen) openDoor("Image_varkelu", "TX_varkelu", &CCDayFBLayer::OnClickRaider);
  if (m_waterOpen) openDoor("Image_tosmira", "TX_tosmira", &CCDayFBLayer::OnClickTosmira);
  return true;
}

void CCDayFBLayer::openDoor(const char* picture, const char* armature, void (CCDayFBLayer::*handler)()) {
  const Widget* body = m_root->child("Image_bg");
  Widget* door = body->child(picture);
  door->setTouchEnabled(true);
  door->onTap(this, handler);
  door->child("Image_closed")->setVisible(false);

  Armature* life = Armature::load(armature);
  life->playByIndex(0);
  // The door's position is relative to the body, but the armature is added to the root, so the
  // body's offset is added: (100, 50) in a body at (300, 200) becomes (400, 250).
  life->setPosition(door->getPosition() + body->getPosition());
  m_root->addChild(life);
}

void CCDayFBLayer::OpenMessageDayFBLayer(DailyDungeonKind kind) {
  addChild(CCMessageDayFBLayer::create(kind), 0, TAG_DAILY_DIFFICULTY);
}

void CCDayFBLayer::OnBuyTimesSucc() {
  // After the pop-up has closed, the lookup gives null and there is nothing to refresh.
  if (auto* popUp = getChildByTag<DifficultyPopUp>(TAG_DAILY_DIFFICULTY)) popUp->OnupdataTimes();
}

void CCDayFBLayer::OnButtonClose() {
  removeFromParent();
  openFeature(Feature::AdventureMenu);
}
