/*
 * Builds the small game world that the pet, team, handbook and fighter tests share. SetUp writes
 * every table first and then calls loadTables, which reads them into the managers; a test that
 * rewrites a table must call loadTables again and add its pets afterwards. The two message helpers
 * produce the least a pet or a piece of equipment needs, leaving the rest at protobuf defaults.
 * Expected numbers in the tests are computed from these rows, so a changed value here breaks
 * distant tests.
 */
#include "tests/data/PetWorldTest.h"

#include "data/Config.h"
#include "data/EquipCFGManager.h"
#include "data/PetAdvanceManager.h"
#include "data/PetEvolveManger.h"
#include "data/PetGroupManager.h"
#include "data/PetSpecialManager.h"

// The base class has to be set up before the first writeTable call, and every table must be
// written before the load at the end.
void PetWorldTest::SetUp() {
  DataTest::SetUp();
  writeTable("st_const_data", "[{'config_key': 'max_specially', 'config_value': '8'}]");
  // Family 1 is a full chain with two pets of form 3, of which 104 has func set. Family 2 starts
  // at form 2 and family 3 skips it, for the searches that must cope with gaps. Columns left out,
  // such as the cub's defence, count as 0.
  writeTable("st_pet", R"([
    {'config_id': 101, 'evolve_group_id': 1, 'form': 1, 'element': 2, 'element_value': 3, 'init_hp': 333, 'hp_grow': 7,
     'init_attack': 101, 'attack_grow': 10, 'init_speed': 1000, 'speed_grow': 10, 'crit_rate': 5, 'crit_damage': 150, 'reduce': 2,
     'normal_skill': 1, 'skill1': 2, 'skill3': 2, 'final_skill': 9, 'pet_group7': 1,
     'sp_attr1': 1, 'sp_attr2': 3, 'sp_attr3': 6, 'sp_attr4': 4, 'sp_attr5': 2, 'sp_attr6': 7, 'sp_attr7': 8},
    {'config_id': 102, 'evolve_group_id': 1, 'form': 2, 'element': 2, 'init_hp': 1000, 'hp_grow': 50, 'final_skill': 19},
    {'config_id': 103, 'evolve_group_id': 1, 'form': 3},
    {'config_id': 104, 'evolve_group_id': 1, 'form': 3, 'func': 1},
    {'config_id': 202, 'evolve_group_id': 2, 'form': 2, 'element': 3, 'init_hp': 500, 'sp_attr1': 7},
    {'config_id': 7100, 'evolve_group_id': 2, 'form': 3},
    {'config_id': 6062, 'evolve_group_id': 3, 'form': 1},
    {'config_id': 6095, 'evolve_group_id': 3, 'form': 3, 'func': 1}])");
  // The cub's sp_attr columns refer to these config_id values, not to positions: its fifth is row
  // 2, which advance 5 brings into battle as a speciality.
  writeTable("st_pet_special", R"([
    {'config_id': 1, 'special_type': 1, 'param1': 102, 'param2': 15},
    {'config_id': 2, 'special_type': 2, 'param1': 5000, 'param2': 40},
    {'config_id': 3, 'special_type': 3, 'param1': 200},
    {'config_id': 4, 'special_type': 4, 'param1': 2, 'param2': 3},
    {'config_id': 6, 'special_type': 6},
    {'config_id': 7, 'special_type': 7, 'param1': 2, 'param2': 30},
    {'config_id': 8, 'special_type': 1, 'param1': 104, 'param2': 99},
    {'config_id': 1004, 'special_type': 5, 'param1': 30, 'param2': 41}])");
  // These are lower bounds: a strive of 299 still means two stars and 300 means three.
  writeTable("st_pet_star", R"([{'star': 1, 'strive': 0}, {'star': 2, 'strive': 100}, {'star': 3, 'strive': 300},
                                {'star': 4, 'strive': 600}, {'star': 5, 'strive': 1000}, {'star': 6, 'strive': 1500}])");
  writeTable("st_pet_play", "[{'add_hp': 50, 'add_atk': 6, 'add_def': 4, 'add_crit_rate': 1, 'add_crit_dmg': 2}]");
  writeTable("st_pet_break", "[{'level': 1, 'strive': 2000, 'add_grow': 3}]");
  // The price matches step 0 of st_pet_advance below, so that one set of level, gold and items can
  // test both.
  writeTable("st_pet_evolve", "[{'pet_config_id': 101, 'level': 10, 'gold_coin': 500, 'prop_id': 5001, 'prop_number': 2}]");
  // The first material has a number but no id and is not demanded; two of item 5001 are enough.
  // Step 7 exists although the cub has no eighth special for it.
  writeTable("st_pet_advance", R"([
    {'pet_form': 1, 'pet_element': 2, 'advance': 0, 'pet_level': 10, 'gold_coin_use': 500, 'prop_number1': 9, 'prop_id2': 5001, 'prop_number2': 2},
    {'pet_form': 1, 'pet_element': 2, 'advance': 7}])");
  // The members sit in columns 1 and 4, so the empty columns between them have to be passed over.
  writeTable("st_pet_group", R"([{'config_id': 1, 'pet_id1': 1, 'pet_id4': 2, 'form_limit': 1, 'star_limit': 3,
                                  'hp_percent': 10, 'attack_percent': 5, 'reduce': 4, 'element_value': 6}])");
  // Attribute type 1 is hit points and type 2 attack, so item 11 gives 100 and 40. Its refine_hp
  // and refine_attack already add 10 and 2 to an unrefined piece. The boots of element 3 are the
  // strongest, which shows that strength alone does not make a piece better for the cub.
  writeTable("st_equip", R"([
    {'config_id': 11, 'part': 1, 'element': 2, 'attr_type1': 2, 'attr_value1': 40, 'enhance_grow1': 12,
     'attr_type2': 1, 'attr_value2': 100, 'enhance_grow2': 20,
     'need_stone_number1': 5, 'sophi_attr_type1': 4, 'sophi_attr_value1': 3,
     'need_stone_number2': 10, 'sophi_attr_type2': 7, 'sophi_attr_value2': 4,
     'need_stone_number3': 20, 'sophi_attr_type3': 16, 'sophi_attr_value3': 5,
     'refine_hp': 10, 'refine_hp_grow': 5, 'refine_attack': 2, 'refine_attack_grow': 1, 'refine_defense': 1},
    {'config_id': 21, 'part': 2, 'element': 2, 'strength': 50, 'sophi_attr_type1': 4, 'sophi_attr_value1': 3,
     'need_stone_number2': 10, 'need_stone_number3': 20},
    {'config_id': 22, 'part': 2, 'element': 2, 'strength': 80},
    {'config_id': 23, 'part': 2, 'element': 3, 'strength': 200}])");
  writeTable("st_equip_chip", "[{'config_id': 1, 'target_id': 11, 'number': 20}]");
  loadTables();
}

// Purging first discards the pets, the team and the rows of an earlier load, so a shorter table
// does not leave old stars behind. Pointers to pets taken before this call are no longer valid.
void PetWorldTest::loadTables() {
  PetManager::Purge();
  Config::getInstence()->loadJsonFile();
  EquipCFGManager::getInstence()->loadConfigJsons();
  pets().loadJsonFiles();
  PetSpecialManager::getInstence()->loadJsonFile();
  PetEvolveManger::getInstence()->loadJsonFile();
  PetGroupManager::getInstence()->loadJsonFile();
  PetAdvanceManager::getInstence()->loadJsonFile();
}

pro_pet::PetInfo PetWorldTest::petInfo(int petId, int configId, int grid) {
  pro_pet::PetInfo info;
  info.set_pet_id(petId);
  info.set_config_id(configId);
  info.set_level(1);
  // Every grid but kNoGrid marks the pet as fighting, even one outside the team such as -2. Strive
  // and advance stay 0, which means one star.
  info.set_status(grid == kNoGrid ? pet_free : pet_fight);
  info.set_grid(grid);
  return info;
}

pro_equip::EquipInfo PetWorldTest::equipInfo(int equipId, int configId, int grid) {
  // Only identity and place are set, so the piece arrives without enhancement or refinement
  // levels.
  pro_equip::EquipInfo info;
  info.set_equip_id(equipId);
  info.set_config_id(configId);
  info.set_grid(grid);
  return info;
}
