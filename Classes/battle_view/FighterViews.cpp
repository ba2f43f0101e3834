/*
 * Turns fighter records into the views that the battle screen shows. viewOf fills in what all
 * camps share, with addMegaForm adding the second form from the mega table, and each camp method
 * then overwrites what differs for its side, such as wounds, the icon or the boss mark.
 */
#include "battle_view/FighterViews.h"

#include "battle/BattleInterface.h"
#include "battle_view/CCPetLayer.h"
#include "data/MapLookup.h"
#include "data/PetManager.h"

namespace {

constexpr int kHighestPetId = 99999;

enum class Form { Ordinary, Mega };

bool isCanUse(int petId) { return petId >= 1 && petId <= kHighestPetId; }

int modelOf(int petId) { return PetManager::getInstence()->getPetConfig(petId)->icon_id; }

void SetSkillInfo(CCPetLayer& view, int skillId, SkillInfo::Kind kind, Form form) {
  // An id of 0 means no skill. A skill without a row is still listed, with a show property of 0.
  if (skillId == 0) return;
  const SkillData* row = BattleInterface::GetInstance()->GetSkillData(skillId);
  view.m_skillInfos.push_back({kind, skillId, row ? row->skill_showProperty : 0});
  if (kind == SkillInfo::Super) (form == Form::Mega ? view.m_megaSuperSkillId : view.m_superSkillId) = skillId;
}

}  // namespace

void FighterViews::OnInItMegaDoc() {
  for (const JsonRow& row : DataTable(kMegaTable))
    m_petMegas[row.integer("pet_id")] = {row.integer("mega_pet_id"), row.text("mega_buff")};
}

FighterViews::Camp FighterViews::ourCamp(const WoundedCamp& camp) const {
  Camp views = enemyCamp(camp);
  for (CCPetLayer* view : views) view->m_hasIcon = true;
  return views;
}

FighterViews::Camp FighterViews::enemyCamp(const WoundedCamp& camp) const {
  Camp views;
  for (const PetData& fighter : camp.fighters) views.emplace_back(viewOf(fighter));
  // Wounds match fighters by position, so there must not be more wounds than fighters. Fighters
  // past the last wound keep full health, and m_maxHp is never lowered.
  for (std::size_t i = 0; i < camp.wounds.size(); ++i) views[i]->m_hp = camp.wounds[i].cur_hp;
  return views;
}

FighterViews::Camp FighterViews::monsterCamp(const std::vector<PetData>& fighters, const PKStageInfo& stage, int wave) const {
  const std::vector<int> slots = stage.filledSlots(wave);
  Camp views;
  for (const PetData& fighter : fighters) {
    CCPetLayer* view = views.emplace_back(viewOf(fighter));
    // This comes after viewOf, which has taken the anger from the record.
    view->m_power = 0;
    // sole_id counts only the filled slots: if these are 0, 2 and 5, the monster with sole_id 1
    // reads slot 2.
    view->m_isBoss = stage.monsters[wave][slots[fighter.sole_id]].isBoss;
  }
  return views;
}

CCPetLayer* FighterViews::viewOf(const PetData& fighter) const {
  CCPetLayer* view = CCPetLayer::create();
  view->m_hp = view->m_maxHp = fighter.hp;
  // Clamped before the cast, so negative anger becomes 0 and any excess stops at kFullAnger.
  view->m_power = static_cast<int>(std::clamp<float>(fighter.anger, 0, battle::kFullAnger));
  view->m_residualPower = fighter.residual_anger;
  view->m_petId = fighter.uu_id;
  view->m_modelId = modelOf(fighter.uu_id);
  view->m_advance = fighter.advance;
  view->m_star = fighter.star;
  view->m_level = fighter.level;

  // Needs m_petId and m_advance from above, as the mega skills are looked up with the ordinary
  // form's advance.
  addMegaForm(*view);
  SetSkillInfo(*view, fighter.s_skill.skill_id, SkillInfo::Super, Form::Ordinary);
  SetSkillInfo(*view, fighter.normal_skill.skill_id, SkillInfo::Normal, Form::Ordinary);
  for (const PetSkillInfo& skill : fighter.skill_data) SetSkillInfo(*view, skill.skill_id, SkillInfo::Extra, Form::Ordinary);
  for (const Speciality& trait : fighter.speciality) SetSkillInfo(*view, trait.skill_id, SkillInfo::Speciality, Form::Ordinary);
  return view;
}

void FighterViews::addMegaForm(CCPetLayer& view) const {
  const PKPetMega* mega = findRecord(m_petMegas, view.m_petId);
  if (!mega) return;
  view.m_megaPetId = mega->megaPetId;
  // An id outside 1 to 99999 stays in m_megaPetId, but the view gets no model, aura or skills for
  // it.
  if (!isCanUse(mega->megaPetId)) return;
  view.m_megaModelId = modelOf(mega->megaPetId);
  view.m_megaAura = mega->megaBuff;

  PetSkills skills;
  PetManager::getInstence()->getPetSkill(mega->megaPetId, view.m_advance, skills);
  SetSkillInfo(view, skills.final_skill.id, SkillInfo::Super, Form::Mega);
  SetSkillInfo(view, skills.normal_skill.id, SkillInfo::Normal, Form::Mega);
  for (const SkillItem& skill : skills.skills) SetSkillInfo(view, skill.id, SkillInfo::Extra, Form::Mega);
}
