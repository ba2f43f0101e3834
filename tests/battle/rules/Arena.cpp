/*
 * Builds small battles for the tests and records what they report. A test adds rows to its own
 * tables, start loads them and creates the battle, and runThrough advances it. Reports gather in
 * the IEvent singleton; collect moves them into m_events with a frame number, and the query
 * methods filter that list. Rows have to be added before start, which is where the tables are
 * loaded.
 */
#include "Arena.h"

#include "battle/BattleInterface.h"
#include "battle/RandomUtil.h"

using namespace battle;

namespace {

// The id that the constructor's add(idle()) receives as the first row: 0 rows + 1.
constexpr int kIdleSkill = 1;
constexpr int kBeyondTheWave = 200000;

}  // namespace

Arena::Arena() {
  // These singletons outlive a test, so what the previous one left in them is dropped first.
  BattleInterface::purge();
  IEvent::Release();
  add(idle());
}

SkillData Arena::jab() {
  return {.skill_type = SkillType::FrontEnemy,
          .skill_sora = ReleaseForm::Direct,
          .skill_range = 900,
          .max_target = 1,
          .cool_cd = kBeyondTheWave,
          .skill_property = kNeutral,
          .release_num = 1,
          .buff_dex = 100};
}

SkillData Arena::idle() { return {.skill_range = 900, .redo = Trigger::FirstPartner}; }

PetData Arena::pet() {
  return {.hp = kPlainHp, .atk = kPlainAttack, .speed = 10000, .element_attributes = kNeutral, .normal_skill = {kIdleSkill}};
}

PetSkillInfo Arena::add(SkillData skill) {
  if (skill.skill_id == 0) skill.skill_id = std::ssize(m_skills) + 1;
  return {m_skills.emplace_back(skill).skill_id};
}

int Arena::add(BuffData buff) {
  if (buff.buff_id == 0) buff.buff_id = std::ssize(m_buffs) + 1;
  return m_buffs.emplace_back(buff).buff_id;
}

BuffData Arena::lasting(int effect, int p1, int p2) {
  return {.buff_time = kBeyondTheWave, .effect_1 = effect, .effect_1_param_1 = p1, .effect_1_param_2 = p2};
}

BuffData Arena::negative(BuffData buff) {
  buff.is_negative = 1;
  return buff;
}

PetData Arena::petWith(const SkillData& normalSkill) {
  PetData data = pet();
  data.normal_skill = add(normalSkill);
  return data;
}

void Arena::addMegaForm(PetData& base, int condition, const MegaSkillInfo& skills) {
  // The form's id is the base's negated, so the two cannot clash: the first base gets 1 and its
  // form -1. The base itself is changed, so call this before copying it into a team.
  base.uu_id = std::ssize(m_megas) + 1;
  m_megas.push_back({base.uu_id, -base.uu_id, condition});
  m_megaSkills[-base.uu_id] = skills;
}

void Arena::loadTables() {
  std::vector<Formation> slots;
  // The rows run from y 200 for slot 0 to 400 for slot 4.
  for (int slot = 0; slot < 5; ++slot) {
    slots.push_back({kOurCamp, slot, 400, 200 + 50.0f * slot});
    slots.push_back({kPeerCamp, slot, 500, 200 + 50.0f * slot});
  }
  BattleInterface* tables = BattleInterface::GetInstance();
  tables->_LoadFormation(slots);
  tables->_LoadBuffTable(m_buffs);
  tables->_LoadSkillTable(m_skills);
  tables->_LoadMegaDataTable(m_megas);
  // The callback owns a copy of the forms, so it does not depend on this fixture's lifetime. An id
  // without a form makes at() throw.
  IEvent::GetInstance()->RegisterMegaCallback(
      [forms = m_megaSkills](int id, int, MegaSkillInfo& skills) { skills = forms.at(id); });
}

void Arena::start(Team ours, Team peers, int mode, int boss) {
  loadTables();
  for (Team* team : {&ours, &peers}) {
    // Both camps count from 0, so a sole id names a fighter only together with its camp.
    for (int soleId = 0; PetData & member : *team) member.sole_id = soleId++;
  }
  // A failed assertion leaves start but not the test that called it.
  ASSERT_TRUE(m_logic.emplace().InitBattle(ours, peers, m_seed, false, mode, boss));
  for (int camp : {kOurCamp, kPeerCamp}) {
    // The pointers refer to the new battle's fighters; those from the battle before are no longer
    // valid.
    m_fighters[camp].clear();
    for (PetWarriors* fighter : m_logic->GetOurPet(camp)) m_fighters[camp][fighter->GetSoleID()] = fighter;
  }
  forgetEvents();
}

void Arena::runThrough(int frame) {
  // What is already pending gets the current frame. Update then moves the counter on, so the frame
  // just run is GetFrame() - 1. When Update ends the battle, its last reports stay pending until
  // the next collect.
  collect(m_logic->GetFrame());
  while (m_logic->GetFrame() <= frame && m_logic->Update() == BattleLogic::GoesOn) collect(m_logic->GetFrame() - 1);
}

void Arena::give(PetWarriors& fighter, BuffData buff) {
  // Ids from 1000 up keep given buffs apart from table rows, which are numbered from 1.
  if (buff.buff_id == 0) buff.buff_id = 1000 + std::ssize(m_givenBuffs);
  CalcSrc giver{.atk = kPlainAttack};
  // Appending to a deque leaves references to its earlier elements valid, so buffs given before
  // stay where they are.
  fighter.GetPetFight().AddBuf(m_givenBuffs.emplace_back(buff), m_givingSkill, giver);
}

void Arena::collect(int frame) {
  for (const FightPack& pack : IEvent::GetInstance()->GetFightDataVec()) m_events.push_back({frame, pack});
  IEvent::GetInstance()->Clear();
}

void Arena::forgetEvents() {
  IEvent::GetInstance()->Clear();
  m_events.clear();
}

std::vector<Arena::Event> Arena::events(EnumFightPack type, const PetWarriors& fighter) {
  // Fetches what is still pending, so that updates made without runThrough are included.
  collect(m_logic->GetFrame());
  std::vector<Event> found;
  for (const Event& event : m_events) {
    const FightPack& pack = event.pack;
    if (pack.type == type && pack.soleId == fighter.GetSoleID() && pack.camp == fighter.GetCamp()) found.push_back(event);
  }
  return found;
}

std::vector<int> Arena::frames(EnumFightPack type, const PetWarriors& fighter) {
  std::vector<int> found;
  for (const Event& event : events(type, fighter)) found.push_back(event.frame);
  return found;
}

std::vector<Arena::Words> Arena::payloads(EnumFightPack type, const PetWarriors& fighter, std::size_t words) {
  std::vector<Words> found;
  // Copies the half-open range from word 0 up to but not including `words`; 2 gives words 0 and 1.
  for (const Event& event : events(type, fighter)) found.emplace_back(&event.pack.payload[0], &event.pack.payload[words]);
  return found;
}

std::vector<int> Arena::firstWords(EnumFightPack type, const PetWarriors& fighter) {
  std::vector<int> found;
  for (const Event& event : events(type, fighter)) found.push_back(event.pack.payload[0].asInt());
  return found;
}

std::vector<int> Arena::soleIds(EnumFightPack type) {
  collect(m_logic->GetFrame());
  std::vector<int> found;
  for (const Event& event : m_events) {
    if (event.pack.type == type) found.push_back(event.pack.soleId);
  }
  return found;
}

std::vector<EnumFightPack> Arena::types() {
  collect(m_logic->GetFrame());
  std::vector<EnumFightPack> found;
  for (const Event& event : m_events) {
    if (event.pack.type != FP_SSKILL_READY) found.push_back(event.pack.type);
  }
  return found;
}

unsigned Arena::draws() { return RandomUtil::GetInstance()->count(); }
