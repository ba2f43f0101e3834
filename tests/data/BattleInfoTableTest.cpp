/*
 * Writes a handful of small tables, runs the loader once and reads the outcome back through
 * BattleInterface for rows and IEvent for constants. Config reads the constants table before Init
 * runs, so they are there to be handed on.
 */
#include "data/BattleInfoTable.h"

#include "battle/BattleInterface.h"
#include "battle/IEvent.h"
#include "data/Config.h"
#include "tests/data/DataTest.h"

namespace {

using BattleTableFiles = DataTest;

TEST_F(BattleTableFiles, AreLoadedAndAMissingOneIsNamedAndLeftEmpty) {
  writeTable("st_const_data", R"([{'config_key': 'public_cd', 'config_value': '2500'},
      {'config_key': 'mega_initiative_hurt', 'config_value': '1'}, {'config_key': 'mega_initiative_derate', 'config_value': '2'},
      {'config_key': 'mega_pasv_hurt', 'config_value': '3'}, {'config_key': 'mega_pasv_derate', 'config_value': '4'}])");
  writeTable("st_formation", "[{'camp': 1, 'form_id': 4, 'pos_x': 990, 'pos_y': 200}]");
  writeTable("st_buff", "[{'buff_id': 7, 'buff_time': 3000}]");
  writeTable("st_skill", "[{'skill_id': 3001, 'skill_level': 1, 'buff_id': 7}]");
  Config::getInstence()->loadJsonFile();
  BattleInterface* tables = BattleInterface::GetInstance();
  // Seeds a row for pet 5, so the null below proves that a failed load empties the table instead
  // of keeping old rows.
  tables->_LoadMegaDataTable({{.pet_id = 5}});
  // Forgets the dialogs of the loading above, so only what Init reports is compared.
  m_dialogs.clear();

  EXPECT_TRUE(BattleInfoTable().Init());

  EXPECT_EQ(tables->GetFormation(1, 4)->pos_x, 990);
  // The skill row names its buff by id 7 and ends up pointing at that buff's row.
  EXPECT_EQ(tables->GetSkillData(3001)->buffRow->buff_time, 3000);
  EXPECT_EQ(tables->GetMegaData(5), nullptr);
  EXPECT_THAT(m_dialogs, testing::ElementsAre("st_pet_mega.json"));
  const IEvent* hub = IEvent::GetInstance();
  EXPECT_EQ(hub->GetPublicCD(), 2500);
  EXPECT_THAT(*hub->GetMegaFightData(MegaData::kActive), testing::FieldsAre(1, 2));
  EXPECT_THAT(*hub->GetMegaFightData(MegaData::kTriggered), testing::FieldsAre(3, 4));
}

}  // namespace
