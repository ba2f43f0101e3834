/*
 * Sums attributes into one slot per type and applies the rate only when `getAttr` reads the slot.
 * Type t lives at index t - 1, so a type from outside passes `isAttrType` before it becomes an
 * index.
 */
#include "data/Attribute.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr int kWholePercent = 100;

// Type 0, which a default `Attribute` has, and the percentage types from 101 have no slot.
bool isAttrType(int type) { return type >= ATTR_HP && type <= kAttrTypeCount; }

}  // namespace

void Attribute::add(const Attribute& other) {
  value += other.value;
  rate += other.rate;
}

void PetAttribute::reset() {
  // Each slot carries its own type, by which `add` routes it through `addAttr`.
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
  // In 64 bits, so that a large sum under a rate stops at the limit of an int rather than wrap round.
  const std::int64_t amount = std::int64_t{slot.value} * (std::int64_t{slot.rate} + kWholePercent) / kWholePercent;
  // A value of 200 at rate 15 gives 200 * 115 / 100 = 230; fractions are dropped.
  return static_cast<int>(std::clamp<std::int64_t>(amount, INT_MIN, INT_MAX));
}
