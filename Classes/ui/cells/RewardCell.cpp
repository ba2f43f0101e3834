/*
 * Builds the icon that suits a reward's type and lays it on a common frame. `iconOf` picks a
 * builder by type while the cell is constructed, and the builder reads the config row and fills a
 * fresh icon. The same reward is handed to the tip if the cell is touchable.
 */
#include "ui/cells/RewardCell.h"

#include "data/PetManager.h"
#include "data/PropManger.h"
#include "ui/icons/EquipIcon.h"
#include "ui/icons/PetSmallIcon.h"
#include "ui/icons/PropIcon.h"
#include "ui/tips/QorTip.h"

using namespace engine;

namespace {

Widget* petIcon(const RewardItem& reward) {
  const PetManager* pets = PetManager::getInstence();
  const PetConfig* config = pets->getPetConfig(reward.config_id);
  PetSmallIcon* icon = PetSmallIcon::create();
  // For a pet, `num` is not a quantity: `getStar` turns it into the stars to draw. Advance 0 and
  // level 1 are fixed, whatever the reward says.
  icon->setData(config->icon_id, 0, pets->getStar(reward.num), config->form, 1);
  return icon;
}

Widget* equipIcon(const RewardItem& reward) {
  EquipIcon* icon = EquipIcon::create();
  icon->showKind(reward.config_id);
  return icon;
}

Widget* itemIcon(const RewardItem& reward) {
  const PropConfig* config = PropManger::getInstence()->getPropConfig(reward.config_id);
  PropIcon* icon = PropIcon::create();
  // A count of 0 takes the overload without a number, so that no "0" is passed on to be drawn.
  if (reward.num != 0) {
    icon->setData(config->icon_id, config->quality, reward.num);
  } else {
    icon->setData(config->icon_id, config->quality);
  }
  return icon;
}

// Works for an icon that has both `showChip` and `setPieceNum`; a count of 0 leaves the number
// blank.
template <class ChipIcon>
Widget* chipIcon(const RewardItem& reward) {
  ChipIcon* icon = ChipIcon::create();
  icon->showChip(reward.config_id);
  icon->setPieceNum(reward.num);
  return icon;
}

Widget* iconOf(const RewardItem& reward) {
  switch (reward.reward_type) {
    case reward_type_pet: return petIcon(reward);
    case reward_type_petchip: return chipIcon<PetChipPhotoIcon>(reward);
    case reward_type_equip: return equipIcon(reward);
    case reward_type_equipchip: return chipIcon<EquipChipIcon>(reward);
    case reward_type_prop: return itemIcon(reward);
    case reward_type_propchip: return chipIcon<PropChipIcon>(reward);
    default: return nullptr;
  }
}

}  // namespace

RewardCell* RewardCell::create(int type, int id, int count, bool touchable) {
  return engine::create<RewardCell>(RewardItem{type, id, count}, touchable);
}

RewardCell::RewardCell(RewardItem reward, bool touchable) : m_icon(iconOf(reward)) {
  loadTexture("gonggong/zhuangbei_daojukuang.png");
  addChild(m_icon);
  if (touchable) showTipWhilePressed(this, reward);
}

void RewardCell::SetNumber(int count) {
  // The cast gives null for an icon that is no `PropIcon`, and for no icon at all, so the call
  // then changes nothing.
  if (auto* item = dynamic_cast<PropIcon*>(m_icon)) item->SetNumber(count);
}
