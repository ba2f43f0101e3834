/*
 * Fills a ranking pop-up of ten rows in one of two layouts. `init` chooses the form: the kill
 * ranking shows the rows it was made with, the contest's copies them once from the open contest.
 * `build` then finds the widgets, and `UpdataRank` writes the rows into them.
 */
#include "common/CCCatchPetRank.h"

#include "engine/ui/Widgets.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

using namespace engine;

namespace {

constexpr CCCatchPetRank::Form kContestRanking{
    "zhuochongdasai_paihangbang.json", "Image_1", "Label_rank", "Label_id", "Label_score", "AtlasLabel_rank"};
constexpr CCCatchPetRank::Form kKillRanking{
    "tuanzhanUi_paihang.json", "Image_bg", "Label_", "Label_id", "Label_jisha", "AtlasLabel_63"};

}  // namespace

bool CCCatchPetRank::init() {
  if (m_killsPlace) {
    build(kKillRanking, *m_killsPlace);
    return true;
  }
  const RankedScreen* contest = findWindow<RankedScreen>(TAG_CATCH_CONTEST);
  if (contest) m_rows = contest->ranking();
  // Without an open contest the table is empty and the own place reads 0.
  build(kContestRanking, contest ? contest->getMyRank() : 0);
  return true;
}

void CCCatchPetRank::build(const Form& form, int self) {
  m_form = &form;
  Widget* root = addLayout(this, form.layout);
  root->find("Button_close")->onTap(this, &CCCatchPetRank::OnButtonExit);
  m_table = root->find(form.table);
  root->find<AtlasLabel>(form.self)->setText(std::to_string(self));
  UpdataRank();
}

void CCCatchPetRank::UpdataRank() {
  for (int i = 0; i < kRows; ++i) {
    const bool filled = i < std::ssize(m_rows);
    const std::string n = std::to_string(i);
    // A label's name is the form's prefix and the row's index: the kill ranking's first row uses
    // "Label_0", "Label_id0" and "Label_jisha0".
    auto* rank = m_table->find<Label>(m_form->rank + n);
    auto* name = m_table->find<Label>(m_form->name + n);
    auto* score = m_table->find<Label>(m_form->score + n);
    for (Widget* label : {rank, name, score}) label->setVisible(filled);
    if (!filled) continue;
    rank->setText(std::to_string(m_rows[i].rank));
    name->setText(m_rows[i].name);
    score->setText(std::to_string(m_rows[i].score));
  }
}
