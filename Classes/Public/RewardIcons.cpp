/*
 * Looks up the picture, name, description and frame of a reward in the config tables. Pets,
 * equipment and items answer from their own row. A chip takes a detour: its row names the thing
 * that it makes, and the row of that thing supplies the picture or name. The frame depends on no
 * chip at all, since chips have none.
 */
#include "Public/RewardIcons.h"

#include "Public/PicturePaths.h"
#include "data/EquipCFGManager.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "data/Language.h"
#include "data/PetManager.h"
#include "data/PropManger.h"

namespace {

// These six dereference what the manager returns, so the id must have a row in the table for its
// type.
const PetConfig& pet(int id) { return *PetManager::getInstence()->getPetConfig(id); }
const PetChipConfig& petChip(int id) { return *PetManager::getInstence()->getPetChipConfig(id); }
const EquipConfig& equip(int id) { return *EquipCFGManager::getInstence()->getEquipConfig(id); }
const EquipChipConfig& equipChip(int id) { return *EquipCFGManager::getInstence()->getEquipChipConfig(id); }
const PropConfig& prop(int id) { return *PropManger::getInstence()->getPropConfig(id); }
const PropChipConfig& propChip(int id) { return *PropManger::getInstence()->getPropChipConfig(id); }

}  // namespace

std::string GetIconAddress(int type, int configId) {
  switch (type) {
    case reward_type_pet: return getPetPhotoPath(pet(configId).icon_id);
    // A chip whose `target_id` is 12 gets the picture of pet 12. The second call has a type that
    // is not a chip, so the recursion ends there.
    case reward_type_petchip: return GetIconAddress(reward_type_pet, petChip(configId).target_id);
    // The path is made from the row's icon id, which need not equal the config id.
    case reward_type_equip: return CGlobalEquipInfo::getEquipPath(equip(configId).icon_id);
    case reward_type_equipchip: return GetIconAddress(reward_type_equip, equipChip(configId).target_id);
    case reward_type_prop: return CGlobalPropInfo::getPropIconPath(prop(configId).icon_id);
    case reward_type_propchip: return GetIconAddress(reward_type_prop, propChip(configId).prop_id);
    default: return {};
  }
}

std::string GetIconName(int type, int configId) {
  switch (type) {
    case reward_type_pet: return pet(configId).name;
    // The name of the pet is put into a text from the language table, so the wording around it can
    // differ by language.
    case reward_type_petchip: return lang("chip_name", pet(petChip(configId).target_id).name);
    case reward_type_equip: return equip(configId).name;
    case reward_type_equipchip: return lang("chip_name", equip(equipChip(configId).target_id).name);
    case reward_type_prop: return prop(configId).name;
    // Item chips name their product in `prop_id`, where the other two kinds of chip use
    // `target_id`.
    case reward_type_propchip: return lang("chip_name", prop(propChip(configId).prop_id).name);
    default: return {};
  }
}

std::string GetIconDescribe(int type, int configId) {
  switch (type) {
    case reward_type_pet: return pet(configId).desc;
    // The number goes in before the name, and the text under "chip_des" has to take them in that
    // order.
    case reward_type_petchip: return lang("chip_des", petChip(configId).number, pet(petChip(configId).target_id).name);
    case reward_type_equip: return equip(configId).desc;
    case reward_type_equipchip: return lang("chip_des", equipChip(configId).number, equip(equipChip(configId).target_id).name);
    case reward_type_prop: return prop(configId).desc;
    default: return {};
  }
}

std::string GetIconColorPath(int type, int configId) {
  // All pets share the frame of quality 0, and no row is read for them.
  if (type == reward_type_pet) return getSmallPetColorBoxPath(0);
  // A refine level of 0 makes `getColorBoxPath` choose by quality.
  return type == reward_type_equip ? getColorBoxPath(equip(configId).quality, 0) : "";
}
