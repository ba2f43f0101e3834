#include "ui/tips/GroupTip.h"

#include "Public/view/ViewHelpers.h"
#include "data/PetGroupManager.h"
#include "data/PetManager.h"
#include "data/TeamManager.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"
#include "ui/icons/PetSmallIcon.h"

using namespace engine;

void GroupTip::show(int groupId, Vec2 point) {
  GroupTip* tip = engine::create<GroupTip>();
  tip->setGroup(groupId);
  tip->replacePos(point);
  addWindow(tip, TAG_GROUP_TIP);
}

void GroupTip::close() { removeWindow<GroupTip>(TAG_GROUP_TIP); }

bool GroupTip::init() {
  Widget* root = addLayout(this, "PublicUI_petgroup.json", {});
  m_panel = root->child("Image_1");
  for (int place = 0; place < kPlaces; ++place) {
    Widget* placeholder = m_panel->child("Image_pet" + std::to_string(place + 1));
    m_icons[place] = addAt(m_panel, PetSmallIcon::create(), placeholder->getPosition());
    m_icons[place]->setScale(placeholder->getScale());
    m_icons[place]->hideLv();
    placeholder->removeFromParent();
  }
  m_description = m_panel->child<Label>("Label_8");
  return true;
}

void GroupTip::setGroup(int groupId) {
  const PetGroupConfig* group = PetGroupManager::getInstence()->getPetGroupConfig(groupId);
  m_description->setText(group->desc);

  std::array<bool, kPlaces> filled{};
  TeamManager::getInstence()->isGroupWork(groupId, filled[0], filled[1], filled[2], filled[3], filled[4]);
  const std::array families{group->pet_id1, group->pet_id2, group->pet_id3, group->pet_id4, group->pet_id5};
  for (int place = 0; place < kPlaces; ++place) {
    m_icons[place]->setVisible(families[place] != 0);
    if (families[place] == 0) continue;
    const PetConfig* pet = PetManager::getInstence()->findPetConfigEx(families[place], group->form_limit);
    m_icons[place]->setData(pet ? pet->icon_id : 0, 0, group->star_limit, group->form_limit, 1);
    m_icons[place]->setColorful(filled[place]);
  }
}

void GroupTip::replacePos(Vec2 point) { m_panel->setPosition(getTipPos(point, m_panel->getSize())); }
