/*
 * Fills the potential shop's packs from their table, with purchase counts at 0.
 */
#include "data/GlodalOCC.h"

#include "data/DataTable.h"

CGlodalOCC::CGlodalOCC() {
  for (const JsonRow& row : DataTable("AllData/st_potential.json")) {
    m_packs[row.integer("id")] = {row.integer("cost"), row.integer("num"), row.integer("potential")};
  }
}
