/*
 * Loads the two pack lists once each, on first use, and answers lookups by class, id and price.
 * Both lists go through `readPack`; the second also keeps a class id beside each pack. Lookups by
 * id and price return pointers into these static lists, which stay valid because the lists do not
 * change after loading.
 */
#include "data/PayRules.h"

#include "data/DataTable.h"
#include "engine/core/Log.h"

namespace {

// The `icon_id` column is read twice, as a number and as the text in `picture`, so one reader
// serves both lists.
tagPayInfo readPack(const JsonRow& row) {
  return {.icon_id = row.integer("icon_id"),
          .special = row.integer("special"),
          .add_diamond = row.integer("add_diamond"),
          .first_add_diamond = row.integer("first_add_diamond"),
          .config_id = row.integer("config_id"),
          .money = row.integer("money"),
          .base_diamond = row.integer("base_diamond"),
          .name = row.text("name"),
          .picture = row.text("icon_id")};
}

struct OtherPack {
  int classId;
  tagPayInfo pack;
};

const std::vector<OtherPack>& otherPacks() {
  static const std::vector<OtherPack> packs = [] {
    std::vector<OtherPack> all;
    const DataTable table("AllData/st_pay_other.json");
    if (!table.isLoaded()) engine::log("%s", "st_pay_other.json!");
    for (const JsonRow& row : table) all.push_back({row.integer("class_id"), readPack(row)});
    return all;
  }();
  return packs;
}

}  // namespace

const std::vector<tagPayInfo>& payPacks() {
  static const std::vector<tagPayInfo> packs = [] {
    std::vector<tagPayInfo> all;
    const DataTable table("AllData/st_pay.json");
    if (!table.isLoaded()) engine::log("%s", "st_pay.json!");
    for (const JsonRow& row : table) all.push_back(readPack(row));
    return all;
  }();
  return packs;
}

// Returns copies, in table order; a class without packs gives an empty list.
std::vector<tagPayInfo> otherPayPacks(int classId) {
  std::vector<tagPayInfo> packs;
  for (const OtherPack& other : otherPacks())
    if (other.classId == classId) packs.push_back(other.pack);
  return packs;
}

// The top-up list is searched first, so its pack wins if both lists use the same id.
const tagPayInfo* findPayPack(int configId) {
  for (const tagPayInfo& pack : payPacks())
    if (pack.config_id == configId) return &pack;
  for (const OtherPack& other : otherPacks())
    if (other.pack.config_id == configId) return &other.pack;
  return nullptr;
}

// When several packs share a price, the first in the table is taken.
const tagPayInfo* payPackAtPrice(int money) {
  for (const tagPayInfo& pack : payPacks())
    if (pack.money == money) return &pack;
  return nullptr;
}

// The two bonuses exclude each other: with a base of 60, a first bonus of 60 and a later one of 5,
// the first top-up brings 120 and a later one 65.
int diamondsOf(const tagPayInfo& pack, bool isFirstTopUp) {
  return pack.base_diamond + (isFirstTopUp ? pack.first_add_diamond : pack.add_diamond);
}
