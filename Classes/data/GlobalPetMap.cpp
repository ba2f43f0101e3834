/*
 * Holds the pet handbook as table rows with the player's state laid over them. The rows are loaded
 * once into a shared table, and each new book starts from a copy. All three server messages take
 * the same path through receive: parse, apply each entry, then report to the tasks. The attribute
 * total is not kept up to date by that path; it is built when reCompute is called.
 */
#include "data/GlobalPetMap.h"

#include <algorithm>
#include <ranges>

#include "data/PetManager.h"
#include "data/TaskManager.h"
#include "net/msg/Reply.h"
#include "net/msg/handbook.pb.h"

namespace {

Enum_Pet_Activation activationOf(const pro_handbook::HandBookData& data) {
  // Tested first, so an entry that cannot be used counts as never owned whatever its activated
  // field says.
  if (data.can_use() == 0) return kHandbookNeverOwned;
  return data.activated() != 0 ? kHandbookActivated : kHandbookUsable;
}

bool wasOwned(const tagGlobalPetMap& entry) { return entry.Enum_PA != kHandbookNeverOwned; }

}  // namespace

/// The book's rows as its table gives them, before the player's state: read once, since the server builds a book for every
/// request that counts the handbook's tasks.
struct CCGlobalPetMap::Table {
  // A flag of its own, since a table without rows would otherwise be read again for every book.
  bool isLoaded = false;
  std::map<int, tagGlobalPetMap> entries;
};

CCGlobalPetMap::Table& CCGlobalPetMap::table() {
  static Table table;
  return table;
}

void CCGlobalPetMap::loadTable() {
  Table& loaded = table();
  // Without this, pets that have left the table would survive a reload.
  loaded.entries.clear();
  for (const JsonRow& row : DataTable("AllData/st_pet_handbook.json")) {
    loaded.entries[row.integer("pet_id")] = {
        .handbook_id = row.integer("handbook_id"),
        .pet_id = row.integer("pet_id"),
        .prop_id = row.integer("prop_id"),
        .hp = row.integer("hp"),
        .atk = row.integer("atk"),
        .def = row.integer("def"),
        .property = row.integer("property"),
    };
  }
  loaded.isLoaded = true;
}

CCGlobalPetMap::CCGlobalPetMap() {
  if (!table().isLoaded) loadTable();
  // A full copy, so the player's stars and levels never reach the shared table and a later book
  // starts blank.
  m_entries = table().entries;
}

template <class Message>
void CCGlobalPetMap::receive(const char* body, int length) {
  const auto message = parseReply<Message>(body, length);
  // A body that does not parse changes no entry and is not reported to the tasks.
  if (!message) return;
  for (const pro_handbook::HandBookData& data : message->hand_book_data()) apply(data);
  // Only the list reply sets the discount. For the two pushes this call is not even compiled.
  if constexpr (std::is_same_v<Message, pro_handbook::SGetHandBook>) setDiscount(message->has_active());
  TaskManager::getInstence()->taskProcessChange(Enum_Task_Handbook, 0, 0);
}

void CCGlobalPetMap::OnSGetHandBook(const char* body, int length) { receive<pro_handbook::SGetHandBook>(body, length); }

void CCGlobalPetMap::OnSAddPetToHandBook(const char* body, int length) { receive<pro_handbook::SAddPetToHandBook>(body, length); }

void CCGlobalPetMap::OnSUpdateHandBook(const char* body, int length) { receive<pro_handbook::SUpdateHandBook>(body, length); }

void CCGlobalPetMap::apply(const pro_handbook::HandBookData& data) {
  setActivation(data.pet_id(), activationOf(data));
  setStars(data.pet_id(), data.star());
  setlv(data.pet_id(), data.level());
}

tagAttrInfo CCGlobalPetMap::getAttrInfo(int petId, int index) {
  const tagGlobalPetMap& entry = m_entries[petId];
  return index >= 0 && index < PET_MAP_ATTR_MAX_INFO ? entry.m_tagAttrInfo[index] : tagAttrInfo();
}

bool CCGlobalPetMap::hasActivePet(int evolveGroupId, int form, int stars) const {
  return std::ranges::any_of(m_entries | std::views::values, [&](const tagGlobalPetMap& entry) {
    // These tests need only the entry, so the config row is looked up just for pets that can still
    // match.
    if (entry.Enum_PA != kHandbookActivated || entry.stars < stars) return false;
    const PetConfig& row = *PetManager::getInstence()->getPetConfig(entry.pet_id);
    return row.evolve_group_id == evolveGroupId && row.form >= form;
  });
}

int CCGlobalPetMap::getTotalActiveNum() const {
  return static_cast<int>(std::ranges::count_if(m_entries | std::views::values, wasOwned));
}

int CCGlobalPetMap::getTotalActiveStars() const {
  int stars = 0;
  for (const auto& [petId, entry] : m_entries) {
    if (wasOwned(entry)) stars += entry.stars;
  }
  return stars;
}

void CCGlobalPetMap::reCompute() {
  // Starts from nothing, so that repeated calls do not add the same bonuses twice.
  m_attributes.reset();
  for (const auto& [petId, entry] : m_entries) {
    // An entry gives the bonuses of all levels reached: level 2 adds those at index 0 and 1. The
    // cap keeps a level of 5 within the three slots, and level 0 adds none.
    for (int level = 0; level < std::min(entry.lv, PET_MAP_ATTR_MAX_INFO); ++level) {
      const tagAttrInfo& bonus = entry.m_tagAttrInfo[level];
      m_attributes.addAttr(Attribute{bonus.attr_type, bonus.attr_value});
    }
  }
}

PetAttribute CCGlobalPetMap::reComputeAtt() {
  reCompute();
  return m_attributes;
}
