#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/ConfigTable.h"
#include "data/PetItem.h"
#include "data/Singleton.h"

struct MegaSkillInfo;

inline constexpr int kMaxPetStar = 6;
inline constexpr int kMaxPetForm = 3;

/// The player's pets and pet chips, and the tables that describe pets. It lives from entering the game until the return to the
/// login scene. A `get` never gives null unless it says so (a missing row is blank); a `find` gives null or 0 for none.
class PetManager {
public:
  static PetManager* getInstence() { return Singleton<PetManager>::get(); }
  static void Purge();

  /// By pet id. The team points into it: take pets out only with `removePet` and `clearPets`.
  std::map<int, PetItem> my_pets;
  std::map<int, PetChipItem> my_chips;
  int pack_used_size = 0;
  int pack_max_size = 0;

  // The player's pets: PetManager.cpp

  /// Stores or replaces the pet, seats it if it fights, and tells the screens.
  PetItem* addPet(const PetItem& pet);
  PetItem* addPet(const pro_pet::PetInfo& info);
  /// Refuses a pet that fights, is lent out or is locked.
  void removePet(int petId);
  void removePet(const PetItem& pet) { removePet(pet.pet_id); }
  /// Unseats and forgets every pet; the two counts stay.
  void clearPets();
  bool is_bag_full() const { return pack_used_size >= pack_max_size; }

  PetItem* findPet(int petId);
  /// The neighbours in id order.
  PetItem* findNextPosPet(int petId);
  PetItem* findLastPosPet(int petId);
  PetItem* findPetLvMax(int configId, bool skipLocked);
  /// The id of the pet to give up for a mega form. Without one it tells the player why and gives -1.
  int findMegaPet(int configId);
  bool ishaveEvolve_groupPet(int configId) const;
  /// Whether a free pet's family has no seat in the team yet.
  bool hasNewFightPet() const;

  void setChipNum(int chipId, int count) { my_chips[chipId] = {chipId, count}; }
  int getChipNum(int chipId) const;

  /// Turns the pet into its next form, or into the given kind. Its attributes follow when they are next asked for.
  void petEvolve(int petId);
  void petEvolve(int petId, int configId);
  /// Whether the pet can devour another (tunshi), evolve (jinhua) or advance (jinjie) with what the player has now.
  bool canTunshi(const PetItem* pet) const;
  bool canJinhua(const PetItem* pet) const;
  bool canJinjie(const PetItem* pet) const;

  // The tables: PetManagerTables.cpp

  void loadJsonFiles();
  void clearMaps();

  const PetConfig* getPetConfig(int configId) const;
  /// Null, and without a word in the log, for a kind that the table lacks.
  const PetConfig* findPetConfig(int configId) const { return pet_configs.find(configId); }
  const PetChipConfig* getPetChipConfig(int configId) const { return chip_configs.get(configId); }
  bool canMega(int configId) const;
  int getStar(int strive) const;
  int getStrive(int star) const { return *star_strive.get(star); }
  /// The experience that completes a level.
  int getPetExpByLevel(int level) const { return *level_exp.get(level); }
  /// What a bond level adds to an attribute.
  int getPetPlay(int type, int bondLevel) const;
  /// Null outside the table.
  const tagPetBreak* getPetBreak(int level) const;
  int getPetBreakMaxLv() const { return pet_breaks.size(); }
  float getPetBreakGrow(int level) const;
  int getPetMaxStrive() const { return pet_breaks.get(getPetBreakMaxLv())->strive; }

  static int createEvolveKey(int group, int form) { return group * 100 + form; }
  const PetConfig* findPetConfig(int group, int form) const;
  /// The family's first form from `form` upwards.
  const PetConfig* findPetConfigEx(int group, int form) const;
  bool hasNextFormPet(const PetConfig& config) const;
  int findNextForm(const PetConfig& config) const;
  int findHighstForm(int group) const;
  int findLowstForm(int group) const;
  /// The unbroken run of forms that `config` is part of, lowest first.
  std::vector<const PetConfig*> findEvolveGroup(const PetConfig& config) const;

  /// The skills of a kind of pet after `advance` steps.
  void getPetSkill(int configId, int advance, PetSkills& slots) const;
  /// The battle's mega callback.
  void GetMegaSkill(int configId, int advance, MegaSkillInfo& info) const;
  static int getFightPower(int hp, int atk, int spd, int def, int initAnger, int reduceAnger, int advance);

private:
  PetItem& recordFor(int petId);
  PetItem* announce(PetItem& pet);
  const char* whyNoMegaPet(int configId) const;
  void loadPets();
  std::optional<int> firstFormFrom(int group, int form) const;

  ConfigTable<PetConfig> pet_configs;
  ConfigTable<PetChipConfig> chip_configs;
  ConfigTable<int> star_strive;
  ConfigTable<int> level_exp;
  ConfigTable<const PetConfig*> evolve_chains;
  DataTable pet_play;
  ConfigTable<tagPetBreak> pet_breaks;
};

/// The order of pet lists: the team first, then the stronger, then the older.
bool petSortFun(const PetItem* a, const PetItem* b);
