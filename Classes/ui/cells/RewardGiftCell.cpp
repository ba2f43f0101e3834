/*
 * Lays out one reward line on a card: the icon at the left, the name above, and the multiplication
 * sign with the count below it. The reward given to the constructor is read in `init`, which
 * derives the name, the count and the icon from it. `hitTest` relies on the icon that `init`
 * makes.
 */
#include "ui/cells/RewardGiftCell.h"

#include "Public/RewardIcons.h"
#include "data/EquipCFGManager.h"
#include "data/PetManager.h"
#include "data/PropManger.h"
#include "engine/scene/Picture.h"
#include "ui/icons/IconLabels.h"
#include "ui/icons/IconParts.h"

using namespace engine;

namespace {

constexpr Color kNameColor{90, 61, 30};
constexpr Size kNameBox{136, 24};
/// Makes the name start above the multiplication sign.
constexpr Vec2 kNameAnchor{0.33f, 0.5f};

constexpr const char* kCard = "gonggong/PUB_get.png";
constexpr const char* kTimes = "shangdian/SDUI_X.png";
constexpr const char* kDigits = "shangdian/SDUI_shuzi2.png";

/// Only an equipment chip goes by a name of its own; the other chips go by what they make.
std::string nameOf(const RewardItem& reward) {
  const int id = reward.config_id;
  switch (reward.reward_type) {
    case reward_type_petchip: return GetIconName(reward_type_pet, PetManager::getInstence()->getPetChipConfig(id)->target_id);
    case reward_type_equipchip: return EquipCFGManager::getInstence()->getEquipChipConfig(id)->name;
    case reward_type_propchip: return GetIconName(reward_type_prop, PropManger::getInstence()->getPropChipConfig(id)->prop_id);
    default: return GetIconName(reward.reward_type, id);
  }
}

int countOf(const RewardItem& reward) {
  // A pet's `num` is its strive, so a pet counts as one, as does a piece of equipment.
  return reward.reward_type == reward_type_pet || reward.reward_type == reward_type_equip ? 1 : reward.num;
}

}  // namespace

void RewardGiftCell::preparePictures() {
  // Uses the same constants as `init`, so a picture changed there is prepared here as well.
  for (const char* picture : {kCard, kTimes, kDigits}) preparePicture(picture, Readied::Uploaded);
}

bool RewardGiftCell::init() {
  ImageView* card = addPicture(this, kCard);
  addPicture(card, kTimes, {-14, -18}, 1);

  AtlasLabel* count = AtlasLabel::create(digitsOf(countOf(m_data)), kDigits, {15, 17}, '0');
  // Anchored at its left edge, so more digits grow away from the multiplication sign.
  addAt(card, count, {-9, -17})->setAnchorPoint({0, 0.5f});

  Label* name = addAt(card, Label::create(nameOf(m_data), 16), {25, 20});
  keepInside(name, kNameBox);
  // Must follow `keepInside`, which centres the text.
  name->setTextHorizontalAlignment(TextAlignment::Left);
  // With the box 136 wide and placed at x 25, the left edge falls at 25 - 0.33 * 136, about -20.
  name->setAnchorPoint(kNameAnchor);
  name->setColor(kNameColor);

  // Only a pet's icon needs the number, for its stars. Others get 0 and stay bare, as the line
  // writes the count itself: five of an item show a plain icon and a 5 beside the sign.
  const int strive = m_data.reward_type == reward_type_pet ? m_data.num : 0;
  m_icon = addAt(card, RewardCell::create(m_data.reward_type, m_data.config_id, strive), {-65, 0});
  m_icon->setScale(0.6f);
  return true;
}
