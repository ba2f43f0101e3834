/*
 * Reads the awakening texts from the specials' table and shows one crossing from a stage to the
 * next, with the piece drawn at both refine levels. init builds the board and its two cells, so
 * setData, which writes into them, has to come after create. setData also stores the gains, and
 * the closing touch passes them to the reward alert if there are some.
 */
#include "bag/EquipPurifyScucessLayer.h"

#include "data/DataTable.h"
#include "data/EquipRules.h"
#include "data/Language.h"
#include "engine/ui/Widgets.h"
#include "ui/RewardAlert.h"
#include "ui/Window.h"
#include "ui/cells/EquipCells.h"

using namespace engine;

namespace {

constexpr int kFirstAwakening = 1000;
constexpr int kLastAwakening = 1050;

/// A cell in the middle of its frame, which places its children from its centre.
EquipBagCell* cellIn(Widget* frame) {
  EquipBagCell* cell = EquipBagCell::create();
  cell->alwaysHideEquipFlag(true);
  frame->addChild(cell);
  return cell;
}

std::string awakeningText(const std::map<int, std::string>& awakenings, int stage) {
  const auto found = awakenings.find(stage);
  // A stage without a text gives an empty string, so its line shows just the caption.
  return found == awakenings.end() ? std::string() : found->second;
}

}  // namespace

std::map<int, std::string> EquipPurifyScucessLayer::readAwakenings() {
  std::map<int, std::string> texts;
  for (const JsonRow& row : DataTable("AllData/st_pet_special.json")) {
    const int id = row.integer("config_id");
    // Stages count from 0: row 1000 becomes stage 0 and row 1003 stage 3. Rows outside the range
    // are skipped.
    if (id >= kFirstAwakening && id <= kLastAwakening) texts.try_emplace(id - kFirstAwakening, row.text("desc"));
  }
  return texts;
}

bool EquipPurifyScucessLayer::init() {
  if (!QorLayer::init()) return false;
  Widget* layout = addLayout(this, "EquipsUI_jinglian.json");
  layout->setTouchEnabled(true);
  m_body = layout->child("Image_2");
  Widget* board = m_body->child("ImageView_bg");
  m_before = board->child<Label>("Label_45_0_0");
  m_after = board->child<Label>("Label_45_0");
  m_pieceBefore = cellIn(board->child("ImageView_props_0"));
  m_pieceAfter = cellIn(board->child("ImageView_props"));
  layout->onTap(this, [this] { onCloseTouched(); });
  return true;
}

void EquipPurifyScucessLayer::onEnter() {
  QorLayer::onEnter();
  popIn(m_body);
}

void EquipPurifyScucessLayer::setData(const Equip& equip, const std::map<int, std::string>& awakenings,
                                      std::vector<RewardItem> gains) {
  // The piece arrives already refined, so its level before the step is one less. The later text is
  // simply the next stage's, which holds because the refine tab opens this layer only for a step
  // that completes a stage.
  const int stageBefore = purifyStage(equip.nRefineLevel - 1);
  m_before->setText(lang("equip_purify_before") + awakeningText(awakenings, stageBefore));
  m_after->setText(lang("equip_purify_after") + awakeningText(awakenings, stageBefore + 1));
  Equip before = equip;
  before.nRefineLevel = equip.nRefineLevel - 1;
  m_pieceBefore->setData(&before);
  m_pieceAfter->setData(const_cast<Equip*>(&equip));
  m_gains = std::move(gains);
}

void EquipPurifyScucessLayer::onCloseTouched() {
  removeFromParent();
  if (!m_gains.empty()) RewardAlert::initWithData(m_gains);
}
