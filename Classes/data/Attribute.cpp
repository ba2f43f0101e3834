#include "data/Attribute.h"

namespace {

constexpr int kWholePercent = 100;

bool isAttrType(int type) { return type >= ATTR_HP && type <= kAttrTypeCount; }

}  // namespace

void Attribute::add(const Attribute& other) {
  value += other.value;
  rate += other.rate;
}

void PetAttribute::reset() {
  for (int type = ATTR_HP; type <= kAttrTypeCount; ++type) m_slots[type - 1] = {type};
}

void PetAttribute::addAttr(const Attribute& attribute) {
  if (isAttrType(attribute.type)) m_slots[attribute.type - 1].add(attribute);
}

void PetAttribute::addAttr(const std::vector<Attribute>& attributes) {
  for (const Attribute& attribute : attributes) addAttr(attribute);
}

void PetAttribute::add(const PetAttribute& other) {
  for (const Attribute& slot : other.m_slots) addAttr(slot);
}

int PetAttribute::getAttr(int type) const {
  if (!isAttrType(type)) return 0;
  const Attribute& slot = m_slots[type - 1];
  return slot.value * (slot.rate + kWholePercent) / kWholePercent;
}
