/*
 * Turns JSON text into a `Scenario` and hands its tables to the battle library. `parse` walks the
 * document through `Field`; the small readers each make one struct from one `Field`, and `list`
 * applies them to arrays. The fields share one `problem` string by reference. A complaint does not
 * stop the reading, which goes on with defaults; only at the end does a non-empty `problem`
 * discard the result.
 */
#include "Scenario.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <string_view>

#include "battle/BattleInterface.h"

namespace {

/// A place in the document. An absent value reads as zero or empty; one of the wrong kind also leaves a complaint.
class Field {
public:
  Field(const rapidjson::Value* value, const char* name, std::string& problem)
      : m_value(value), m_name(name), m_problem(problem) {}

  // Keeps the first complaint and drops later ones. The text is built from the member's name, as
  // in "level must be an integer".
  void complain(const char* expected) const {
    if (m_problem.empty()) m_problem = std::string(m_name) + " must be " + expected;
  }

  bool exists() const { return m_value != nullptr; }

  // A missing member gives a field without a value, so lookups can be chained: with no "constants"
  // in the document, `constants["public_cd"]` reads 0 and leaves no complaint. If this value is
  // not an object, the complaint names this field, and the absent child then stays silent. The
  // name is kept as a pointer, so it must outlive the field.
  Field operator[](const char* name) const {
    if (!is(&rapidjson::Value::IsObject, "an object")) return {nullptr, name, m_problem};
    const auto member = m_value->FindMember(name);
    return {member == m_value->MemberEnd() ? nullptr : &member->value, name, m_problem};
  }

  /// Taken modulo 2^32.
  int integer(int absent = 0) const {
    // 4294967295 fits 64 bits and becomes -1, while 1.5 is refused with a complaint and reads as
    // `absent`.
    return is(&rapidjson::Value::IsInt64, "an integer") ? static_cast<int>(m_value->GetInt64()) : absent;
  }
  float real() const { return is(&rapidjson::Value::IsNumber, "a number") ? static_cast<float>(m_value->GetDouble()) : 0.0f; }
  bool flag() const { return is(&rapidjson::Value::IsBool, "true or false") && m_value->GetBool(); }

  // The element type is whatever `read` returns. Items carry the name of their list, so a bare 5
  // among the pets of `ours` is reported as "ours must be an object".
  auto list(auto read) const {
    std::vector<decltype(read(*this))> items;
    if (!is(&rapidjson::Value::IsArray, "a list")) return items;
    for (const rapidjson::Value& item : m_value->GetArray()) items.push_back(read(Field(&item, m_name, m_problem)));
    return items;
  }

private:
  // Absence is tested first, since the member pointer needs a value to be called on. It returns
  // false silently; only a value of the wrong kind complains.
  bool is(bool (rapidjson::Value::*test)() const, const char* expected) const {
    if (!m_value) return false;
    if (!(m_value->*test)()) complain(expected);
    return (m_value->*test)();
  }

  const rapidjson::Value* m_value;
  const char* m_name;
  std::string& m_problem;
};

// An absent skill level reads as 1, other columns as 0, so a pet without "s_skill" gets skill 0 at
// level 1. The `string_view` makes `==` compare the characters; two plain pointers would compare
// addresses.
int column(const Field& record, const char* name) {
  return record[name].integer(std::string_view(name) == "skill_level" ? 1 : 0);
}

template <class Row>
Row readRow(const Field& row) {
  // The row type asks for its columns by name through the callback, so one template serves all
  // four tables.
  return Row::fromColumns([&row](const char* name) { return column(row, name); });
}

PetSkillInfo readSkill(const Field& skill) { return {column(skill, "skill_id"), column(skill, "skill_level")}; }

Speciality readSpeciality(const Field& trait) {
  return {column(trait, "type"), column(trait, "condition"), column(trait, "skill_id"), column(trait, "skill_level")};
}

// Absent keys read as 0 and unknown keys are ignored, so a misspelt key leaves no complaint, just
// a zero. The keys must match the spelling here, "cirt" and "total_avoidence" included.
PetData readPet(const Field& pet) {
  return {
      .level = pet["level"].integer(),
      .hp = pet["hp"].integer(),
      .atk = pet["atk"].integer(),
      .def = pet["def"].integer(),
      .fire_enhance = pet["fire_enhance"].integer(),
      .water_enhance = pet["water_enhance"].integer(),
      .grass_enhance = pet["grass_enhance"].integer(),
      .wind_enhance = pet["wind_enhance"].integer(),
      .elect_enhance = pet["elect_enhance"].integer(),
      .ground_enhance = pet["ground_enhance"].integer(),
      .cure_enhance = pet["cure_enhance"].integer(),
      .anger = pet["anger"].real(),
      .residual_anger = pet["residual_anger"].integer(),
      .heal_blood = pet["heal_blood"].integer(),
      .heal_anger = pet["heal_anger"].integer(),
      .speed = pet["speed"].integer(),
      .cirt = pet["cirt"].integer(),
      .cirtical_damage = pet["cirtical_damage"].integer(),
      .total_avoidence = pet["total_avoidence"].integer(),
      .element_attributes = pet["element_attributes"].integer(),
      .element_strength = pet["element_strength"].integer(),
      .model_id = pet["model_id"].integer(),
      .sole_id = pet["sole_id"].integer(),
      .uu_id = pet["uu_id"].integer(),
      .star = pet["star"].integer(),
      .advance = pet["advance"].integer(),
      .strive = pet["strive"].integer(),
      .add_dmg = pet["add_dmg"].integer(),
      .normal_skill = readSkill(pet["normal_skill"]),
      .skill_data = pet["skill_data"].list(readSkill),
      .s_skill = readSkill(pet["s_skill"]),
      .speciality = pet["speciality"].list(readSpeciality),
  };
}

BattleLogic::Team readTeam(const Field& team) { return team.list(readPet); }

// The pet id comes first in the pair because it becomes the key of `megaSkills`.
std::pair<int, MegaSkillInfo> readMegaSkills(const Field& form) {
  return {form["mega_pet_id"].integer(),
          {readSkill(form["normal_skill"]), form["skill_data"].list(readSkill), readSkill(form["s_skill"])}};
}

// Callers index the result without a check, so it is brought to `count` numbers even after a
// complaint: a press given as [1, 20] complains and reads as 1, 20, 0.
std::vector<int> readNumbers(const Field& numbers, std::size_t count, const char* expected) {
  std::vector<int> read = numbers.list([](const Field& number) { return number.integer(); });
  if (read.size() != count) numbers.complain(expected);
  read.resize(count);
  return read;
}

Scenario::Moment readMoment(const Field& moment) {
  const std::vector<int> numbers = readNumbers(moment, 3, "triples of wave, frame and fighter");
  return {numbers[0], numbers[1], numbers[2]};
}

Scenario::Switch readSwitch(const Field& tap) {
  const std::vector<int> numbers = readNumbers(tap, 2, "pairs of wave and frame");
  return {numbers[0], numbers[1]};
}

TowerPet readCarried(const Field& pet) {
  const std::vector<int> numbers = readNumbers(pet, 3, "triples of config id, HP and anger");
  return {numbers[0], numbers[1], numbers[2]};
}

Scenario::Battle readBattle(const Field& input) {
  Scenario::Battle battle{
      .seed = input["seed"].integer(),
      .autoFight = input["auto_fight"].flag(),
      .mode = input["mode"].integer(),
      .boss = input["boss"].integer(),
      .ours = readTeam(input["ours"]),
      .waves = input["waves"].list(readTeam),
      .presses = input["presses"].list(readMoment),
      .releases = input["releases"].list(readMoment),
      .autoSwitches = input["auto_switches"].list(readSwitch),
      .tower = input["tower"].list(readCarried),
  };
  // The fights take `waves[0]` without looking, so a battle with no waves must be refused here.
  if (battle.waves.empty()) input["waves"].complain("a list of at least one wave");
  return battle;
}

}  // namespace

// `problem` must come in empty: text already in it would count as a complaint and give no
// scenario.
std::optional<Scenario> Scenario::parse(const std::string& json, std::string& problem) {
  rapidjson::Document document;
  // The iterative parser does not recurse, so deeply nested input does not use up the call stack.
  if (document.Parse<rapidjson::kParseIterativeFlag>(json.c_str()).HasParseError()) {
    problem = rapidjson::GetParseError_En(document.GetParseError());
    return std::nullopt;
  }
  // The fields point into `document`, which lives until the return; the scenario keeps only copied
  // values.
  const Field root(&document, "the scenario", problem);
  const Field constants = root["constants"];
  // Kept in a variable because the map below is filled from its end to its start: of two rows for
  // pet 7, the second goes in first and stays.
  const auto forms = root["mega_skills"].list(readMegaSkills);
  Scenario scenario{
      .formations = root["st_formation"].list(readRow<Formation>),
      .buffs = root["st_buff"].list(readRow<BuffData>),
      .skills = root["st_skill"].list(readRow<SkillData>),
      .megas = root["st_pet_mega"].list(readRow<MegaData>),
      .publicCd = constants["public_cd"].integer(),
      .activeMega = {constants["mega_initiative_hurt"].integer(), constants["mega_initiative_derate"].integer()},
      .triggeredMega = {constants["mega_pasv_hurt"].integer(), constants["mega_pasv_derate"].integer()},
      .megaSkills = {forms.rbegin(), forms.rend()},  // As in the tables, the later of two rows counts.
      .battles = root["battles"].list(readBattle),
  };
  // An absent list is refused, but an empty one passes and gives a scenario without battles.
  if (!root["battles"].exists()) root["battles"].complain("given");
  if (!problem.empty()) return std::nullopt;
  return scenario;
}

void Scenario::install() const {
  BattleInterface* tables = BattleInterface::GetInstance();
  tables->_LoadFormation(formations);
  tables->_LoadBuffTable(buffs);
  tables->_LoadSkillTable(skills);
  tables->_LoadMegaDataTable(megas);

  IEvent* hub = IEvent::GetInstance();
  hub->SetPublicCD(publicCd);
  hub->SetInitiativeMegaFightData(activeMega.hurt, activeMega.derate);
  hub->SetPasvMegaFightData(triggeredMega.hurt, triggeredMega.derate);
  // The callback owns a copy of `megaSkills`, so it does not depend on this scenario staying
  // alive. For a pet without an entry it leaves `answer` as it came.
  hub->RegisterMegaCallback([forms = megaSkills](int megaPetId, int /*advance*/, MegaSkillInfo& answer) {
    if (forms.contains(megaPetId)) answer = forms.at(megaPetId);
  });
}
