#pragma once

#include <map>

#include "data/Attribute.h"
#include "data/Singleton.h"

namespace pro_handbook {
class HandBookData;
}

inline constexpr int PET_MAP_ATTR_MAX_INFO = 3;
/// Recall discounts are in tenths.
inline constexpr int kFullRecallPrice = 10;

/// How far the player has come with a handbook entry. Scripts know the numbered names.
enum Enum_Pet_Activation : int {
  Enum_Pet_Activation_1,
  Enum_Pet_Activation_2,
  Enum_Pet_Activation_3,

  kHandbookNeverOwned = Enum_Pet_Activation_1,
  kHandbookUsable = Enum_Pet_Activation_2,
  kHandbookActivated = Enum_Pet_Activation_3,
};

/// How an activation is paid.
enum ActivationMode : int { kActivateWithItem = 1, kActivateWithDiamonds };

/// What one level of a handbook entry costs and gives.
struct tagAttrInfo {
  int prop_id = 0;
  int prop_number = 0;
  int attr_type = 0;
  int attr_value = 0;
};

/// One entry of the handbook: its row of st_pet_handbook and the player's state of it.
struct tagGlobalPetMap {
  int handbook_id = 0;
  int pet_id = 0;   ///< The pet's config id.
  int prop_id = 0;  ///< The item that pays for the activation.
  int hp = 0;       ///< Three ratings, 0 to 5.
  int atk = 0;
  int def = 0;
  int property = 0;
  int stars = 0;
  int lv = 0;
  tagAttrInfo m_tagAttrInfo[PET_MAP_ATTR_MAX_INFO] = {};  ///< No column fills these; scripts may.
  Enum_Pet_Activation Enum_PA = kHandbookNeverOwned;
};

/// The handbook: every pet of the game, by config id. Its table is read once, by `loadStoreTables` or on first use; the book
/// lives until the return to the login scene. Asking for a pet that it lacks adds a blank entry, which the book then shows.
class CCGlobalPetMap {
public:
  static CCGlobalPetMap* GetInstance() { return Singleton<CCGlobalPetMap>::get(); }
  static void purge() { Singleton<CCGlobalPetMap>::purge(); }
  CCGlobalPetMap();
  /// Reads st_pet_handbook again, for the books made from now on.
  static void loadTable();

  /// The hub hands the bodies of the list reply and of the two pushes to these. Each reports to the tasks.
  void OnSGetHandBook(const char* body, int length);
  void OnSAddPetToHandBook(const char* body, int length);
  void OnSUpdateHandBook(const char* body, int length);
  /// Takes over the server's state, stars and level of one entry.
  void apply(const pro_handbook::HandBookData& data);

  std::map<int, tagGlobalPetMap>& getPetMap() { return m_entries; }
  int gethandbook_id(int petId) { return m_entries[petId].handbook_id; }
  int getPet_id(int petId) { return m_entries[petId].pet_id; }
  int getProp_id(int petId) { return m_entries[petId].prop_id; }
  int getHp(int petId) { return m_entries[petId].hp; }
  int getAtk(int petId) { return m_entries[petId].atk; }
  int getDef(int petId) { return m_entries[petId].def; }
  int getProperty(int petId) { return m_entries[petId].property; }
  int getStars(int petId) { return m_entries[petId].stars; }
  void setStars(int petId, int stars) { m_entries[petId].stars = stars; }
  int getlv(int petId) { return m_entries[petId].lv; }
  void setlv(int petId, int level) { m_entries[petId].lv = level; }
  Enum_Pet_Activation getActivation(int petId) { return m_entries[petId].Enum_PA; }
  void setActivation(int petId, Enum_Pet_Activation state) { m_entries[petId].Enum_PA = state; }
  /// Blank for an index outside 0 to 2.
  tagAttrInfo getAttrInfo(int petId, int index);

  /// Whether an activated pet of the family has at least that form and that many stars.
  bool hasActivePet(int evolveGroupId, int form, int stars) const;
  /// Despite their names these count every pet that the player has ever owned, activated or not.
  int getTotalActiveNum() const;
  int getTotalActiveStars() const;

  /// What the entries' levels add up to. Only scripts read it.
  void reCompute();
  PetAttribute reComputeAtt();
  PetAttribute getCurAtt() const { return m_attributes; }

  int getDiscount() const { return m_discount; }
  void setDiscount(int tenths) { m_discount = tenths; }
  /// The `ActivationMode` of the last request, which its reply does not name; 0 before the first.
  int getActive_type() const { return m_activationMode; }
  void setActive_type(int mode) { m_activationMode = mode; }

private:
  struct Table;
  static Table& table();

  template <class Message>
  void receive(const char* body, int length);

  std::map<int, tagGlobalPetMap> m_entries;
  PetAttribute m_attributes;
  int m_activationMode = 0;
  int m_discount = kFullRecallPrice;
};
