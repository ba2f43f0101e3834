/*
 * Loads the tables for skills, pet points and buffs into maps, and hands out their rows by id.
 * InitDoc fills the maps, and until then each lookup gives a blank row. A skill row also works out
 * where it strikes and plays the sound of each stage of its effect.
 */
#include "battle_view/ViewTables.h"

#include "data/DataTable.h"
#include "data/JsonFile.h"
#include "data/MapLookup.h"
#include "shell/Sound.h"

namespace {

constexpr std::string_view kSkillStates = "AllData/st_skill_state.json";
constexpr std::string_view kPetPoints = "AllData/st_pet_point.json";
constexpr std::string_view kBuffs = "AllData/st_buff.json";

Skill_State readSkillState(const JsonRow& row) {
  return {.skilllength = row.integer("skilllength"),
          .movement = row.integer("movement"),
          .name = row.text("name"),
          .floor = row.integer("floor"),
          .ceiling = row.integer("ceiling"),
          .others = row.integer("others"),
          .oneself = row.integer("oneself"),
          .Special = row.integer("Special"),
          .SkillPreEffect = row.text("SkillPreEffect"),
          .SkillShootEffect = row.text("SkillShootEffect"),
          .HitEffect = row.text("HitEffect"),
          .GroundEffect = row.text("GroundEffect"),
          .ActionChange = row.text("ActionChange")};
}

engine::Vec2 readPoint(const JsonRow& row, const char* x, const char* y) {
  return {static_cast<float>(row.integer(x)), static_cast<float>(row.integer(y))};
}

template <class Row>
const Row& rowOrBlank(const std::map<int, Row>& rows, int id) {
  // Static, so that the returned reference outlives the call. There is one blank for each row
  // type, shared by all unknown ids, and a lookup never adds to the map.
  static const Row blank;
  const Row* row = findRecord(rows, id);
  return row ? *row : blank;
}

void playSkillSound(const std::string& name) {
  if (isNamed(name)) ZV_PlayEffectMusic("Music/" + name + ".mp3");
}

}  // namespace

int Skill_State::GetHit() const {
  // Floor and ceiling work as flags: 1 and 0 give the ground, 0 and 1 the sky, 1 and 1 both. Any
  // other pair whose floor is not 1 counts as sky.
  if (floor == 0 && ceiling == 0) return NoImpact;
  if (floor == 1 && ceiling == 1) return SkyImpact | GroundImpact;
  return floor == 1 ? GroundImpact : SkyImpact;
}

void Skill_State::PlayEffect(EnumPKEffect stage) const {
  switch (stage) {
    case PKEFFECT_PRE: return playSkillSound(SkillPreEffect);
    case PKEFFECT_SHOOT: return playSkillSound(SkillShootEffect);
    case PKEFFECT_HIT: return playSkillSound(HitEffect);
    case PKEFFECT_GROUND: return playSkillSound(GroundEffect);
  }
}

void ViewTables::readAhead() { readTablesAhead(tables()); }

// InitDoc reads these same tables, so one that is added there belongs in this list too if it is to
// be read ahead.
std::vector<std::string_view> ViewTables::tables() { return {kSkillStates, kPetPoints, kBuffs}; }

void ViewTables::InitDoc() {
  // Where an id occurs twice, the later row replaces the earlier one.
  for (const JsonRow& row : DataTable(kSkillStates)) m_skillStates[row.integer("id")] = readSkillState(row);
  for (const JsonRow& row : DataTable(kPetPoints)) {
    m_petPoints[row.integer("id")] = {readPoint(row, "start_x", "start_y"), readPoint(row, "end_x", "end_y")};
  }
  for (const JsonRow& row : DataTable(kBuffs)) {
    // The values are matched to the fields by position, so their order must follow the struct.
    // Only a has_over of exactly 1 counts as true.
    m_buffDatas[row.integer("buff_id")] = {row.text("buff_icon"), row.integer("buff_pos"), row.integer("has_over") == 1};
  }
}

const PKBuffData& ViewTables::buff(int buffId) const { return rowOrBlank(m_buffDatas, buffId); }

const PetPointOhter& ViewTables::points(int modelId) const { return rowOrBlank(m_petPoints, modelId); }

const Skill_State& ViewTables::skill(int skillId) const { return rowOrBlank(m_skillStates, skillId); }
