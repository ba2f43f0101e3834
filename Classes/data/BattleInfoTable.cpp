/*
 * Hands the battle code its tables and constants. `Init` turns each table file into typed rows for
 * `BattleInterface`, then passes constants from `Config` to `IEvent`. A constant that is not
 * loaded by then arrives as 0.
 */
#include "data/BattleInfoTable.h"

#include "battle/BattleInterface.h"
#include "battle/IEvent.h"
#include "data/Config.h"
#include "data/DataTable.h"
#include "data/Language.h"
#include "data/Upcalls.h"

namespace {

// The row type names its own columns: `fromColumns` gets a reader that returns a column of the
// current row as an integer. The reader refers to the loop's `row`, so it must not be kept beyond
// that call.
template <class Row>
std::vector<Row> readRows(const std::string& fileName) {
  const DataTable table("AllData/" + fileName);
  if (!table.isLoaded()) upcalls().showDialog(lang("title"), fileName);
  std::vector<Row> rows;
  for (const JsonRow& row : table) rows.push_back(Row::fromColumns([&row](const char* column) { return row.integer(column); }));
  return rows;
}

int constant(std::string_view key) { return Config::getInstence()->getConstDataInt(key); }

}  // namespace

bool BattleInfoTable::Init() {
  BattleInterface* tables = BattleInterface::GetInstance();
  tables->_LoadFormation(readRows<Formation>("st_formation.json"));
  tables->_LoadBuffTable(readRows<BuffData>("st_buff.json"));
  tables->_LoadSkillTable(readRows<SkillData>("st_skill.json"));
  tables->_LoadMegaDataTable(readRows<MegaData>("st_pet_mega.json"));

  IEvent* hub = IEvent::GetInstance();
  hub->SetPublicCD(constant("public_cd"));
  hub->SetInitiativeMegaFightData(constant("mega_initiative_hurt"), constant("mega_initiative_derate"));
  hub->SetPasvMegaFightData(constant("mega_pasv_hurt"), constant("mega_pasv_derate"));
  return true;
}
