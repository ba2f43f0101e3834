/*
 * Keeps totals of items and chips by id, and passes ids up to kLastMoneyId on to the profile, so
 * callers need not tell money from items.
 */
#include "data/GlobalPropInfo.h"

#include "data/GlobalUserInfo.h"
#include "data/MapLookup.h"
#include "data/PropManger.h"
#include "data/Upcalls.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/prop.pb.h"

void CGlobalPropInfo::propChange(int propId, int count) {
  if (propId <= kLastMoneyId) return profile().changeMoney(propId, count);
  // A total of zero removes the entry, so the same item counts as new when it comes back.
  if (count == 0) return deleteProp(propId);
  // Checked before the store below adds the id. A new total of a held item raises no red point.
  if (!tagProp.contains(propId)) {
    hasNew = true;
    upcalls().dispatchEvent(EVENT_NEW_CONTENT);
  }
  tagProp[propId] = {propId, count};
}

int CGlobalPropInfo::propNum(int propId) const {
  if (propId <= kLastMoneyId) return profile().getMoneyByType(propId);
  const Prop* prop = findRecord(tagProp, propId);
  return prop ? prop->nNumber : 0;
}

Prop* CGlobalPropInfo::findProp(int propId) { return findRecord(tagProp, propId); }

void CGlobalPropInfo::propUse(int propId) {
  PropManger::getInstence()->setUsedPropId(propId);
  pro_prop::CUseProp request;
  request.set_prop_id(propId);
  upcalls().send(game_cmd::CUseProp, &request, true);
}

void CGlobalPropInfo::propChipChange(int chipId, int count) {
  if (count == 0) return deletePropChip(chipId);
  tagPropChip[chipId] = {chipId, count};
}

int CGlobalPropInfo::propChipNum(int chipId) const {
  const PropChip* chips = findRecord(tagPropChip, chipId);
  return chips ? chips->nNumber : 0;
}
