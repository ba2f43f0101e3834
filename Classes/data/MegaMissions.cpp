/*
 * Turns the flat mission table into one chain per species and reads the transform offers.
 * `loadMegaChains` gathers rows into a single working chain and files it when the species changes.
 * The `find` methods then go from species to chain to mission, giving null at whichever level has
 * no match.
 */
#include "data/MegaMissions.h"

#include "data/DataTable.h"

const MegaMission* MegaMissionAll::find(int missionId) const {
  const auto found = missions.find(missionId);
  return found == missions.end() ? nullptr : &found->second;
}

const MegaMissionAll* MegaChains::find(int petConfigId) const {
  const auto found = bySpecies.find(petConfigId);
  return found == bySpecies.end() ? nullptr : &found->second;
}

const MegaMission* MegaChains::find(int petConfigId, int missionId) const {
  const MegaMissionAll* chain = find(petConfigId);
  return chain ? chain->find(missionId) : nullptr;
}

MegaChains loadMegaChains() {
  MegaChains chains;
  int building = 0;
  MegaMissionAll chain;
  // Files the working chain under its species and empties it for the next one. `building` is 0
  // before the first row, so the first call files nothing. A species whose rows come in two
  // separate runs keeps the later chain, though `species` lists it twice.
  const auto store = [&] {
    if (building != 0) chains.bySpecies.insert_or_assign(building, std::move(chain));
    chain = {};
  };
  for (const JsonRow& row : DataTable("AllData/st_mega_mission.json")) {
    const int species = row.integer("pet_config_id");
    // The rows of a species must therefore stand together. For species 5, 5, 7 the first row opens
    // chain 5, the second joins it, and the third files it and opens chain 7.
    if (species != building || chains.species.empty()) {
      store();
      building = species;
      chain.finsh_pet_id = row.integer("finsh_pet_id");
      chain.mega_mission_depict = row.text("mega_mission_depict");
      chains.species.push_back(species);
    }
    chain.missions.insert_or_assign(row.integer("mission_id"), MegaMission{
                                                                   .next_mission_id = row.integer("next_mission_id"),
                                                                   .mission_type = row.integer("mission_type"),
                                                                   .mission_condition = row.integer("mission_condition"),
                                                                   .finish_num = row.integer("finish_num"),
                                                                   .finsh_pet_id = row.integer("finsh_pet_id"),
                                                                   .mege_drop_1 = row.integer("mege_drop_1"),
                                                                   .mega_drop_2 = row.integer("mega_drop_2"),
                                                                   .mission_depict = row.text("mission_depict"),
                                                               });
  }
  // The loop files a chain only when another begins, so the last one would be lost without this
  // call.
  store();
  return chains;
}

std::vector<tagTransformInfo> loadTransformOffers() {
  std::vector<tagTransformInfo> offers;
  for (const JsonRow& row : DataTable("AllData/st_pet_transform.json")) {
    offers.push_back({.pet_config_id = row.integer("pet_config_id"),
                      .prop_id = row.integer("prop_id"),
                      .prop_number = row.integer("prop_number"),
                      .gold_coin = row.integer("gold_coin"),
                      .target_config_id = row.integer("target_config_id")});
  }
  return offers;
}
