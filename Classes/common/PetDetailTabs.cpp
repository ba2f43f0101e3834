// The pet details' tabs: switching between them, and the lists of the skills, traits and group bonuses tabs, rebuilt each
// time a tab shows. The attributes tab is the pop-up's own panel; the pop-up owns the one list that the others share.

#include <utility>
#include <vector>

#include "Public/ListLayout.h"
#include "common/PetDetailLayer.h"
#include "common/PetDetailRows.h"
#include "data/Config.h"
#include "data/PetManager.h"
#include "engine/ui/Widgets.h"

using namespace engine;

namespace {

constexpr float kListWidth = 380;
constexpr float kListMinHeight = 328;
constexpr float kRowX = 190;
// For each list, the step is the distance between neighbouring rows and the margin that of the
// first row from the top of the inner container.
constexpr float kSkillStep = 117;
constexpr float kSkillMargin = 56;
constexpr float kTraitStep = 80;
constexpr float kTraitMargin = 40;
constexpr float kGroupStep = 195;
constexpr float kGroupMargin = 97;
constexpr int kSkillRows = 3;

PetManager& pets() { return *PetManager::getInstence(); }

/// The pet whose skills the skills tab shows: a pet that can still evolve shows those of its family's highest form.
PetItem skillSourceOf(const PetItem& shown) {
  // Form 0 and a pet already at its highest form return unchanged. A pet of form 2 in a family
  // that reaches form 4 returns a copy with the config id of form 4; if that form has no config,
  // the copy keeps its own id. The shown pet itself is never altered.
  const PetConfig* config = shown.getConfig();
  const int highest = pets().findHighstForm(config->evolve_group_id);
  if (config->form == 0 || highest <= config->form) return shown;
  PetItem preview = shown;
  if (const PetConfig* top = pets().findPetConfig(config->evolve_group_id, highest)) preview.config_id = top->config_id;
  return preview;
}

}  // namespace

void PetDetailLayer::tabBtnOnTouch(CheckBox* box, CheckBoxEvent event) {
  if (event == CheckBoxEvent::Unselected) return box->setSelectedState(true);  // a tab cannot be turned off
  for (int tab = kTabAttributes; tab <= kTabGroups; ++tab) {
    if (m_tabs[tab] == box) m_currentTab = tab;
  }
  constexpr int kTabZ[] = {4, 3, 2, 1};
  constexpr int kChosenTabZ = 5;
  // Every tab goes back to its resting order first, or the tab chosen before would keep 5 and tie
  // with the new one.
  for (int tab = kTabAttributes; tab <= kTabGroups; ++tab) m_tabs[tab]->setZOrder(kTabZ[tab]);
  box->setZOrder(kChosenTabZ);
  updateTab();
}

void PetDetailLayer::updateTab() {
  for (int tab = kTabAttributes; tab <= kTabGroups; ++tab) m_tabs[tab]->setSelectedState(tab == m_currentTab);
  m_list->setVisible(m_currentTab != kTabAttributes);
  m_attributesTab->setVisible(m_currentTab == kTabAttributes);
  if (m_currentTab == kTabAttributes) return;

  // The list is emptied before the pet is looked up, so a pet that has left the store leaves a
  // blank list instead of its old rows.
  m_list->removeAllChildren();
  PetItem* pet = shownPet();
  if (!pet) return;
  switch (m_currentTab) {
    case kTabSkills: return fillSkills(*pet);
    case kTabTraits: return fillTraits(*pet);
    case kTabGroups: return fillGroups(*pet);
    default: return;
  }
}

// Must run before the rows are placed: their y is counted down from the inner height that is set
// here.
void PetDetailLayer::setListRows(int rows, float step, float margin) {
  m_list->setInnerContainerSize(getScrollViewSizeV(rows, 1, step, margin, kListMinHeight, kListWidth));
  m_list->jumpToTop();
}

// Uses the skill step and margin, so it suits skill rows only: rows 0, 1 and 2 lie 56, 173 and 290
// below the top.
void PetDetailLayer::setCellPostionAndAddToBox(Widget* cell, int row) {
  const float height = m_list->getInnerContainerSize().height;
  cell->setPosition({kRowX, height - kSkillStep * row - kSkillMargin});
  m_list->addChild(cell);
}

// The super skill is not looked at. An id of 0 would match an empty slot, so `fillSkills` drops
// zeros before asking.
bool PetDetailLayer::hasSkill(const PetItem* pet, int skillId) {
  if (!pet) return false;
  for (const SkillItem& slot : pet->skills) {
    if (slot.id == skillId) return true;
  }
  return false;
}

// Two pets are at work: `source` decides which skills are listed, `pet` which of them count as
// owned. Both refresh their skills before any slot is read, because the copy still carries those
// of the shown pet.
void PetDetailLayer::fillSkills(PetItem& pet) {
  PetItem source = skillSourceOf(pet);
  source.updateSkillInfo();
  pet.updateSkillInfo();
  setListRows(kSkillRows, kSkillStep, kSkillMargin);
  setCellPostionAndAddToBox(skillcell::create(source.final_skill.id, true, pet.final_skill.id != 0), 0);

  // Two ordinary skills and the super skill make up the three rows. The order changes only if the
  // pet has the second and lacks the first.
  const int first = source.skills[0].id;
  const int second = source.skills[1].id;
  std::vector<int> small;
  if (first != 0) small.push_back(first);
  if (second != 0) small.push_back(second);
  // The skills that the pet has come first.
  if (small.size() == 2 && !hasSkill(&pet, first) && hasSkill(&pet, second)) std::swap(small[0], small[1]);
  // Row 0 belongs to the super skill, so the small ones start at row 1.
  for (std::size_t row = 0; row < small.size(); ++row) {
    setCellPostionAndAddToBox(skillcell::create(small[row], false, hasSkill(&pet, small[row])), int(row) + 1);
  }
}

void PetDetailLayer::fillTraits(const PetItem& pet) {
  const PetConfig* config = pet.getConfig();
  const int steps = Config::getInstence()->getConstDataInt("max_specially");
  // Steps without a trait are skipped and the rows close up. With traits at steps 1, 3 and 5, a
  // pet at advance 3 gets three adjacent rows, the first two lit.
  std::vector<int> advances;
  for (int step = 1; step <= steps; ++step) {
    if (config->special(step) != 0) advances.push_back(step);
  }
  if (advances.empty()) return;
  setListRows(int(advances.size()), kTraitStep, kTraitMargin);
  const float height = m_list->getInnerContainerSize().height;
  for (std::size_t k = 0; k < advances.size(); ++k) {
    const int step = advances[k];
    texingCell* row = texingCell::createTexing(config->special(step), pet.advance >= step);
    row->setPosition({kRowX, height - kTraitStep * k - kTraitMargin});
    m_list->addChild(row);
  }
}

void PetDetailLayer::fillGroups(const PetItem& pet) {
  const std::array<int, 7> groups = pet.getConfig()->combinations();
  // Counts up to the last group in use, gaps included: 7, 0, 9, 0, 0, 0, 0 gives three rows, with
  // group 9 at 487 below the top and a blank place above it.
  int rows = 0;
  for (std::size_t n = 0; n < groups.size(); ++n) {
    if (groups[n] != 0) rows = int(n) + 1;
  }
  if (rows == 0) return;
  setListRows(rows, kGroupStep, kGroupMargin);
  const float height = m_list->getInnerContainerSize().height;
  // An empty group keeps its place, so the rows stay where the table puts them.
  for (int n = 0; n < rows; ++n) {
    if (groups[n] == 0) continue;
    zuheCell* row = zuheCell::createGroup(groups[n]);
    row->setPosition({kRowX, height - kGroupStep * n - kGroupMargin});
    m_list->addChild(row);
  }
}
