/*
 * Fills a fixed table of ranking rows, reached in two ways: init takes rows and rank from the open
 * contest, while the create with arguments brings its own and does not call init. Both end in
 * build, which must find the table before UpdataRank can fill it.
 */
#include "collection/CCCatchPetRank.h"

#include "collection/CCCatchPet.h"
#include "engine/ui/Widgets.h"

using namespace engine;

bool CCCatchPetRank::init() {
  const CCCatchPet* contest = findWindow<CCCatchPet>(CCCatchPet::kTag);
  if (contest) m_rows = contest->ranking();
  build(contest ? contest->getMyRank() : 0);
  return true;
}

CCCatchPetRank* CCCatchPetRank::create(std::vector<CatchPetRank> rows, int selfRank) {
  RefPtr<CCCatchPetRank> ranking{new CCCatchPetRank()};
  ranking->m_rows = std::move(rows);
  ranking->build(selfRank);
  ranking->autorelease();
  return ranking.get();
}

void CCCatchPetRank::build(int selfRank) {
  Widget* root = addLayout(this, "zhuochongdasai_paihangbang.json");
  root->find("Button_close")->onTap(this, &CCCatchPetRank::OnButtonExit);
  m_table = root->find("Image_1");
  root->find<AtlasLabel>("AtlasLabel_rank")->setText(std::to_string(selfRank));
  UpdataRank();
}

void CCCatchPetRank::UpdataRank() {
  // With 4 rows, indexes 0 to 3 are filled and 4 to 9 hidden. Rows past kRows are not shown.
  for (int i = 0; i < kRows; ++i) {
    const bool filled = i < std::ssize(m_rows);
    const std::string n = std::to_string(i);
    auto* rank = m_table->find<Label>("Label_rank" + n);
    auto* name = m_table->find<Label>("Label_id" + n);
    auto* score = m_table->find<Label>("Label_score" + n);
    for (Widget* label : {rank, name, score}) label->setVisible(filled);
    if (!filled) continue;
    rank->setText(std::to_string(m_rows[i].rank));
    name->setText(m_rows[i].name);
    score->setText(std::to_string(m_rows[i].score));
  }
}
