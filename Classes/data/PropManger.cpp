/*
 * Fills two tables from their JSON files, items by `config_id` and chips by `chip_id`, turning
 * each row into a struct through its own reader. Both tables are loaded and emptied together.
 */
#include "data/PropManger.h"

namespace {

PropConfig readProp(const JsonRow& row) {
  return {
      .config_id = row.integer("config_id"),
      .name = row.text("name"),
      .desc = row.text("desc"),
      .icon_id = row.integer("icon_id"),
      .quality = row.integer("quality"),
      .price = row.integer("price"),
      .can_use = row.integer("can_use"),
      .effect = row.integer("effect"),
      .param1 = row.integer("param1"),
      .param2 = row.integer("param2"),
      .can_rob = row.integer("can_rob"),
      .chips = row.integers("chips"),
  };
}

PropChipConfig readPropChip(const JsonRow& row) {
  return {
      .chip_id = row.integer("chip_id"),
      .name = row.text("name"),
      .prop_id = row.integer("prop_id"),
      .pos = row.integer("pos"),
      .can_rob = row.integer("can_rob"),
      .rob_rate = row.integer("rob_rate"),
  };
}

}  // namespace

void PropManger::loadJsonFiles() {
  clearMaps();
  m_props.add(DataTable("AllData/st_prop.json"), "config_id", readProp);
  m_chips.add(DataTable("AllData/st_prop_chip.json"), "chip_id", readPropChip);
}

// The id of the last used item is no part of the tables and stays as it is, also through a reload.
void PropManger::clearMaps() {
  m_props.clear();
  m_chips.clear();
}
