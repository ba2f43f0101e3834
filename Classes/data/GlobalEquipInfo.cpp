/*
 * Keeps the player's equipment by id and picks pieces from it for a pet to wear. The team holds
 * pointers into the map, so an arriving piece is filled in before it is seated, and a leaving one
 * is unseated before it is erased. The searches consider only pieces without a grid, so nothing
 * that is already worn is proposed.
 */
#include "data/GlobalEquipInfo.h"

#include <algorithm>
#include <tuple>

#include "data/EquipCFGManager.h"
#include "data/MapLookup.h"
#include "data/TeamManager.h"
#include "engine/core/Log.h"
#include "net/msg/equip.pb.h"

namespace {

/// Unlike the order of lists this has ties, so that an equal piece is never proposed.
bool isBetter(const Equip& a, const Equip& b) {
  // Tuples compare from left to right: strength 3 at enhance level 0 beats strength 2 at level 10,
  // and nSophi counts only when the other two are equal.
  const auto worth = [](const Equip& equip) {
    return std::tuple(equip.getConfig()->strength, equip.nEnhanceLevel, equip.nSophi);
  };
  return worth(a) > worth(b);
}

}  // namespace

void CGlobalEquipInfo::purge() {
  // The team must let go of the pieces before the map dies. The test avoids creating a bag just to
  // empty it.
  if (Singleton<CGlobalEquipInfo>::exists()) GetInstance()->clearEquips();
  Singleton<CGlobalEquipInfo>::purge();
}

Equip* CGlobalEquipInfo::addEquip(const pro_equip::EquipInfo& info) {
  // Has to run before the subscript below, which inserts the id. An update of a held piece leaves
  // the count alone.
  if (!tagEquip.contains(info.equip_id())) ++nEquipCurrt;
  Equip& equip = tagEquip[info.equip_id()];
  parseEquipInfo(equip, info);
  hasNew = true;
  TeamManager::getInstence()->seat(equip);
  TeamManager::getInstence()->updateHasNewValue();
  return &equip;
}

void CGlobalEquipInfo::deleteEquip(int equipId) {
  const Equip* equip = findEquip(equipId);
  if (!equip) return engine::log("do not have equip :%d,can not remove it!", equipId);
  TeamManager::getInstence()->unseat(*equip);
  --nEquipCurrt;
  tagEquip.erase(equipId);
}

void CGlobalEquipInfo::clearEquips() {
  for (const auto& [id, equip] : tagEquip) TeamManager::getInstence()->unseat(equip);
  tagEquip.clear();
}

void CGlobalEquipInfo::setEquipChipNum(int chipId, int count) {
  if (count == 0) {
    tagEquipChip.erase(chipId);
    return;
  }
  tagEquipChip[chipId] = {chipId, count};
  // The red point is only ever raised here; a total that falls below the needed number does not
  // clear it.
  if (count >= EquipCFGManager::getInstence()->getEquipChipConfig(chipId)->number) hasNewChip = true;
}

Equip* CGlobalEquipInfo::findEquip(int equipId) { return findRecord(tagEquip, equipId); }

Equip* CGlobalEquipInfo::findNextEquip(int equipId) { return recordAfter(tagEquip, equipId); }

Equip* CGlobalEquipInfo::findLastEquip(int equipId) { return recordBefore(tagEquip, equipId); }

Equip* CGlobalEquipInfo::findBestEquip(const Equip* current, EquipPart part, PetShuXing element) {
  // A current piece of another element sets no bar, so any free piece of the wanted element may
  // replace it.
  const Equip* toBeat = current && current->getConfig()->element == element ? current : nullptr;
  Equip* best = nullptr;
  for (Equip* equip : freeEquips(part)) {
    // The bar rises with each find. Between equal pieces the one with the lower id stays, as the
    // map is walked in id order.
    if (equip->getConfig()->element == element && (!toBeat || isBetter(*equip, *toBeat))) toBeat = best = equip;
  }
  return best;
}

void CGlobalEquipInfo::findEquipsByPart(EquipPart part, std::vector<Equip*>& found, PetShuXing element) {
  std::vector<Equip*> pieces = freeEquips(part);
  std::ranges::sort(pieces, compareByEquipStrength);
  // Must be stable: a plain partition could undo the strength order within the two groups.
  std::ranges::stable_partition(pieces, [&](const Equip* equip) { return equip->getConfig()->element == element; });
  for (Equip* equip : pieces) {
    const EquipConfig& row = *equip->getConfig();
    engine::log("element %d;\tstrength %d;\tenhance %d;\tsophi %d;\tconfigId %d;\tequipId %d;", static_cast<int>(row.element),
                row.strength, equip->nEnhanceLevel, equip->nSophi, equip->nConfigId, equip->nEquipId);
    found.push_back(equip);
  }
}

std::vector<Equip*> CGlobalEquipInfo::freeEquips(EquipPart part) {
  std::vector<Equip*> pieces;
  for (auto& [id, equip] : tagEquip) {
    if (equip.nGrid == kNoGrid && equip.getConfig()->part == part) pieces.push_back(&equip);
  }
  return pieces;
}
