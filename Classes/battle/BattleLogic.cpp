/*
 * Runs a battle frame by frame. `InitBattle` resets the state, seeds the random draws and builds
 * the fighters, which `m_roster` owns while the two camp lists hold plain pointers to those not
 * yet swept away. `Update` is then called until it returns something other than `GoesOn`; within a
 * frame the fighters act first, the entities next, and the camp lists are swept and sorted last.
 * After a won wave, `FightSpacing` and then `InitNextBattlle` take the survivors on.
 */
#include "battle/BattleLogic.h"

#include "battle/BattleInterface.h"
#include "battle/PetWarriors.h"
#include "battle/RandomUtil.h"

using namespace battle;

namespace {

constexpr int kNotFound = -1;

using Key = int (PetWarriors::*)() const;

void sortBy(Fighters& fighters, Key key) {
  IEvent::sort(fighters, [key](const PetWarriors* a, const PetWarriors* b) { return (a->*key)() < (b->*key)(); });
}

// With duplicates the first in list order is returned, and `SortPet` changes that order during a
// wave.
PetWarriors* findBy(const Fighters& fighters, Key key, int value) {
  const auto found = std::ranges::find(fighters, value, key);
  return found == fighters.end() ? nullptr : *found;
}

// Without a formation row the fighter keeps its old position, and the false travels up to
// `InitBattle` or `InitNextBattlle`.
bool place(PetWarriors& fighter, int slot) {
  const Formation* formation = BattleInterface::GetInstance()->GetFormation(fighter.GetCamp(), slot);
  if (formation) fighter.SetPetPos(formation->pos_x, formation->pos_y);
  return formation != nullptr;
}

/// The shortest range takes the first slot; equal ranges go by config id.
bool lineUp(Fighters& fighters) {
  // Two passes make one order, by range and then by id; this rests on the second sort leaving
  // equal ranges as the first put them.
  sortBy(fighters, &PetWarriors::GetUUID);
  sortBy(fighters, &PetWarriors::GetRange);
  for (int slot = 0; PetWarriors * fighter : fighters) {
    fighter->SetID(slot);
    if (!place(*fighter, slot++)) return false;
  }
  return true;
}

/// HP and anger are all that a fighter takes into the next wave.
void prepareForWave(PetWarriors& fighter) {
  PetFight& fight = fighter.GetPetFight();
  fighter.GetAIControl().ResetState();
  fighter.GetPetMega().PetMegaDegeneration();
  fighter.ResetPublicCD();
  fight.ResetCD();
  fight.ClearAllBuff();
  fight.ReSetReleaseNum();
  fighter.closeSSwitch();
  fighter.GetAIControl().ReSetNextSkill();
}

void updateLiving(const Fighters& fighters, int frame) {
  for (PetWarriors* fighter : fighters) {
    // A fighter felled earlier in this frame is still listed, because the sweep comes later.
    if (!fighter->IsDeath()) fighter->Update(frame);
  }
}

}  // namespace

BattleLogic::BattleLogic() = default;

BattleLogic::~BattleLogic() = default;

bool BattleLogic::InitBattle(const Team& ours, const Team& peers, int seed, bool autoFight, int mode, int boss) {
  m_weather = {};
  m_riftMeter = {};
  m_sceneId = 0;
  m_frame = 0;
  m_frameLimit = kWaveFrames;
  m_autoFight = autoFight;
  m_modeFlag = mode;
  m_bossMode = boss;
  IEvent::GetInstance()->ClearSceneActMap();
  RandomUtil::GetInstance()->setSeed(seed);
  RandomUtil::GetInstance()->Reset();

  return enlist(ours, kOurCamp, m_ourFighters) && enlist(peers, kPeerCamp, m_peerFighters);
}

bool BattleLogic::enlist(const Team& pets, int camp, Fighters& fighters) {
  fighters.clear();
  // One unfit pet refuses the whole team before a single fighter of it is built. An empty team
  // passes, and the first `Update` then ends the wave.
  if (!std::ranges::all_of(pets, PetFight::canFight)) return false;
  // The fighters stay where they are on the heap when `m_roster` grows, so the plain pointers in
  // the camp lists remain valid.
  for (const PetData& pet : pets)
    fighters.push_back(m_roster.emplace_back(std::make_unique<PetWarriors>(pet, *this, camp)).get());
  return lineUp(fighters);
}

void BattleLogic::SetCurHPAnger(const std::vector<TowerPet>& pets, int camp) {
  for (PetWarriors* fighter : GetOurPet(camp)) {
    for (const TowerPet& pet : pets) {
      // When several entries share a config id the last one wins; a fighter without an entry keeps
      // its values.
      if (pet.uu_id != fighter->GetUUID()) continue;
      fighter->SetHp(pet.cur_hp);
      fighter->SetAnger(toFloat(pet.cur_anger));
    }
  }
}

BattleLogic::Result BattleLogic::Update() {
  m_resortFlag = false;
  IEvent::GetInstance()->Clear();
  if (const Result result = outcome(); result != GoesOn) {
    ClearSkillEntity();
    return result;
  }
  updateLiving(m_ourFighters, m_frame);
  updateLiving(m_peerFighters, m_frame);
  runEntities();
  if (m_fallen) {
    // Reset before the sweep, so that a fall noted during it asks for another sweep in the next
    // frame.
    m_fallen = false;
    removeDead(m_ourFighters);
    removeDead(m_peerFighters);
  }
  // Comes last, so that this sort does not reorder a list while fighters or entities walk through
  // it.
  if (m_resortFlag) SortPet();
  ++m_frame;
  return GoesOn;
}

BattleLogic::Result BattleLogic::outcome() const {
  // When both camps are emptied in the same frame, this order makes it a loss.
  if (m_ourFighters.empty()) return Lost;
  if (m_peerFighters.empty()) return Won;
  // With a limit of 3, frames 0, 1 and 2 are run and the fourth call returns `TimedOut`.
  return m_frame >= m_frameLimit ? TimedOut : GoesOn;
}

/// An entity that is appended on the way, a boomerang's return trip, runs in this same frame.
void BattleLogic::runEntities() {
  for (auto entity = m_skillEntities.begin(); entity != m_skillEntities.end();) {
    const int camp = entity->GetCamp();
    const bool ended = entity->RunSkill(GetOurPet(camp), GetPeerPet(camp)) == SkillEntity::Ended;
    // `std::next` is taken only after `RunSkill`, so an entity appended by the last one is still
    // reached; appending to a list leaves its iterators valid.
    entity = ended ? m_skillEntities.erase(entity) : std::next(entity);
  }
}

void BattleLogic::removeDead(Fighters& fighters) {
  for (auto next = fighters.begin(); next != fighters.end();) {
    PetWarriors& fighter = **next;
    if (!fighter.IsDeath()) {
      ++next;
      continue;
    }
    m_weather.PetDie(fighter.GetCamp(), fighter.GetId());
    fighter.GetPetFight().ClearAllBuff();
    next = fighters.erase(next);
  }
}

void BattleLogic::SortPet() {
  IEvent::sort(m_ourFighters, [](const PetWarriors* a, const PetWarriors* b) { return a->GetPos().x > b->GetPos().x; });
  IEvent::sort(m_peerFighters, [](const PetWarriors* a, const PetWarriors* b) { return a->GetPos().x < b->GetPos().x; });
}

void BattleLogic::FightSpacing() {
  IEvent::GetInstance()->Clear();
  for (PetWarriors* fighter : m_ourFighters) {
    fighter->GetPetFight().AddHp(fighter->GetHealBlood(), kOrdinaryHeal);
    fighter->GetPetFight().AddAnger(toFloat(fighter->GetHealAnger()), kOrdinaryAnger);
  }
}

bool BattleLogic::InitNextBattlle(const Team& peers) {
  ++m_sceneId;
  m_frameLimit = kWaveFrames;
  m_weather.ReSetWather();
  // The scene number, the limit and the weather have already moved on when this refuses.
  if (m_ourFighters.empty() || !m_peerFighters.empty()) return false;

  m_frame = 0;
  // The survivors close ranks, but keep their indices.
  sortBy(m_ourFighters, &PetWarriors::GetId);
  // Survivors with indices 0, 2 and 3 stand in slots 0, 1 and 2, but are still found under 0, 2
  // and 3.
  for (int slot = 0; PetWarriors * fighter : m_ourFighters) {
    if (!place(*fighter, slot++)) return false;
    prepareForWave(*fighter);
  }
  return enlist(peers, kPeerCamp, m_peerFighters);
}

bool BattleLogic::ReleaseSSkill(int soleId) {
  PetWarriors* fighter = findBy(m_ourFighters, &PetWarriors::GetSoleID, soleId);
  return fighter && fighter->SSkillSwitch();
}

const Fighters& BattleLogic::GetOurPet(int camp) const {
  if (camp == kOurCamp) return m_ourFighters;
  if (camp == kPeerCamp) return m_peerFighters;
  static const Fighters nobody;
  return nobody;
}

int BattleLogic::GetSortId(int soleId) const {
  const PetWarriors* fighter = findBy(m_ourFighters, &PetWarriors::GetSoleID, soleId);
  return fighter ? fighter->GetId() : kNotFound;
}

int BattleLogic::GetPetModelId(int id, int camp) const {
  const PetWarriors* fighter = findBy(GetOurPet(camp), &PetWarriors::GetId, id);
  return fighter ? fighter->GetModelId() : kNotFound;
}

PetWarriors* BattleLogic::GetPostWarPet(int configId) const { return findBy(m_ourFighters, &PetWarriors::GetUUID, configId); }

PetWarriors* BattleLogic::GetPeerWarPet(int configId) const { return findBy(m_peerFighters, &PetWarriors::GetUUID, configId); }

bool BattleLogic::HaveBuffState(int soleId, int camp, int effect) const {
  return std::ranges::any_of(GetOurPet(camp), [=](const PetWarriors* fighter) {
    return fighter->GetSoleID() == soleId && fighter->GetPetFight().carries(effect);
  });
}

void BattleLogic::ClearEntity(int dyId) {
  const auto entity = std::ranges::find(m_skillEntities, dyId, &SkillEntity::GetDyID);
  if (entity != m_skillEntities.end()) m_skillEntities.erase(entity);
}
