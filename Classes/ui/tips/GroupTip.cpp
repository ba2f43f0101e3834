/*
 * Fills a tip with a pet group's description and up to five member icons. `init` swaps the
 * layout's placeholders for real icons, so it must have run before `setGroup` fills them. `show`
 * makes and fills a fresh tip, places its panel by the point and then adds it as a window under
 * the tag by which `close` finds it.
 */
#include "ui/tips/GroupTip.h"

#include "Public/PicturePaths.h"
#include "Public/view/ViewHelpers.h"
#include "data/PetGroupManager.h"
#include "data/PetManager.h"
#include "data/TeamManager.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Texture.h"
#include "engine/ui/LayoutReader.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"
#include "ui/icons/PetSmallIcon.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "PublicUI_petgroup.json";

}  // namespace

void GroupTip::show(int groupId, Vec2 point) {
  GroupTip* tip = engine::create<GroupTip>();
  tip->setGroup(groupId);
  tip->replacePos(point);
  addWindow(tip, TAG_GROUP_TIP);
}

void GroupTip::close() { removeWindow<GroupTip>(TAG_GROUP_TIP); }

void GroupTip::readyAhead() {
  prepareLayoutPictures(kLayout, Readied::Uploaded);
  // A member's frame, photo and element lie on one sheet, whose grey form shows the members that the player lacks.
  if (const Picture cells = Picture::load(getSmallPetColorBoxPath(0))) cells.texture->prepare(true, Readied::Uploaded);
}

bool GroupTip::init() {
  Widget* root = addLayout(this, kLayout, {});
  m_panel = root->child("Image_1");
  // Each placeholder lends its position and scale to an icon and is then removed. The layout
  // numbers them from 1, the array from 0.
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
    // A group with fewer than five members has 0 in the unused places, whose icons are hidden and
    // left unfilled.
    m_icons[place]->setVisible(families[place] != 0);
    if (families[place] == 0) continue;
    const PetConfig* pet = PetManager::getInstence()->findPetConfigEx(families[place], group->form_limit);
    // A family without a matching config is still shown, with photo id 0 and the group's star
    // limit.
    m_icons[place]->setData(pet ? pet->icon_id : 0, 0, group->star_limit, group->form_limit, 1);
    // Comes after `setData`, which may add stars: new ones would otherwise miss the grey.
    m_icons[place]->setColorful(filled[place]);
  }
}

void GroupTip::replacePos(Vec2 point) { m_panel->setPosition(getTipPos(point, m_panel->getSize())); }
