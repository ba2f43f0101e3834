/*
 * Keeps the player's favourite stages in the device settings as a count and numbered slots, slot 1
 * being the newest, and lists them in a scrolling window. The static methods work on the settings
 * alone, while the window reads them and adds one cell per scheduled call until the slots run out.
 * The cell for slot n is tagged n - 1, and later steps find cells by these tags, so the tags must
 * run from 0 without gaps. OnRemoveCell changes the cells but not the settings, which are
 * RemoveCollect's part.
 */
#include "stages/CCCollectLayer.h"

#include <algorithm>

#include "data/GlobalUserInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/Widgets.h"
#include "stages/CCCollectImage.h"
#include "ui/UIDialogLayer.h"
#include "ui/WindowTags.h"

using namespace engine;

namespace {

constexpr int kCellsInView = 3;

std::string countKey() { return "CollectNumber_" + std::to_string(profile().nUserId); }
std::string slotKey(int slot) { return "Collect_" + std::to_string(slot) + "_" + std::to_string(profile().nUserId); }

// Bounds whatever number the settings hold, so that loops over the slots stay within 1 to
// kMostFavourites.
int storedCount() { return std::clamp(settings().getInt(countKey()), 0, CCCollectLayer::kMostFavourites); }
int stageIn(int slot) { return settings().getInt(slotKey(slot)); }

void offer(Widget* button, bool offered) {
  button->setVisible(offered);
  button->setTouchEnabled(offered);
}

}  // namespace

void CCCollectLayer::AddCollect(int stage) {
  // A stage that is already listed keeps its slot; adding it again does not move it to the front.
  if (isHaveCollect(stage)) return;
  const int count = storedCount();
  if (count == kMostFavourites) {
    showMessage("Collect_X", kMostFavourites);
    return;
  }
  settings().setInt(countKey(), count + 1);
  // Works from the end down, so each slot is read before it is overwritten. With stages A and B in
  // slots 1 and 2, B goes to slot 3, then A to slot 2, which frees slot 1.
  for (int slot = count + 1; slot > 1; --slot) settings().setInt(slotKey(slot), stageIn(slot - 1));
  settings().setInt(slotKey(1), stage);
}

int CCCollectLayer::isHaveCollect(int stage) {
  // An empty list or a stage that no slot holds lets the search run down to 0, which is the answer
  // for "no favourite".
  int slot = storedCount();
  while (slot > 0 && stageIn(slot) != stage) --slot;
  return slot;
}

void CCCollectLayer::RemoveCollect(int stage) {
  const int removed = isHaveCollect(stage);
  if (!removed) return;
  const int count = storedCount();
  settings().setInt(countKey(), count - 1);
  // Closes the gap by moving the older stages one slot down. Removing slot 2 of 3 copies slot 3
  // into slot 2; slot 3 keeps its old value, which the lowered count puts out of reach.
  for (int slot = removed; slot < count; ++slot) settings().setInt(slotKey(slot), stageIn(slot + 1));
}

void CCCollectLayer::Show() {
  removeWindow<CCCollectLayer>(TAG_STAGE_FAVOURITES);
  runningScene()->addChild(create(), 0, TAG_STAGE_FAVOURITES);
}

bool CCCollectLayer::init() {
  m_body = addLayout(this, "shouchang_1.json")->child("Image_46")->child("Image_diban");
  m_list = m_body->child<ScrollView>("ScrollView_13");
  m_body->child("Button_guanbi")->onTap(this, &CCCollectLayer::OnButtonExit);
  m_body->child("Button_qvxiao")->onTap(this, &CCCollectLayer::OnButtonClose);
  m_body->child("Button_5")->onTap(this, &CCCollectLayer::OnButtonRemove);
  offer(m_body->child("Button_qvxiao"), false);
  OnUpdateUI();
  OnUpdateScrollView();
  return true;
}

void CCCollectLayer::OnUpdateUI() {
  m_body->child<AtlasLabel>("AtlasLabel_11")->setText(std::to_string(std::max(profile().nSweep, 0)));
  // Cells are tagged from 0, so the initial cell of -1 matches none of them.
  if (auto* cell = m_list->getChildByTag<CCCollectImage>(m_pendingSweep.cell)) cell->updateUI();
}

void CCCollectLayer::OnUpdateScrollView() {
  m_list->setBounceEnabled(true);
  // Comes before the cells, since placeOf measures from the top of the resized container.
  resizeList(storedCount());
  m_nextSlot = 0;
  schedule(&CCCollectLayer::updateScrollCell);
}

void CCCollectLayer::updateScrollCell(float) {
  // Stage 0 stands for the end of the list as well as for a slot without a stage; both end the
  // filling.
  const int stage = m_nextSlot < m_cellCount ? stageIn(m_nextSlot + 1) : 0;
  if (stage != 0) {
    CCCollectImage* cell = CCCollectImage::create(stage);
    cell->setPosition(placeOf(m_nextSlot));
    return m_list->addChild(cell, 0, m_nextSlot++);
  }
  if (m_nextSlot < m_cellCount) engine::log("not find nTollgateId!");
  // Cuts the count to the cells really made, so that SetButton finds a cell for each index, and
  // then lets SetButton work.
  m_cellCount = m_nextSlot;
  m_filling = false;
  unschedule(&CCCollectLayer::updateScrollCell);
}

void CCCollectLayer::resizeList(int cellCount) {
  const Size view = m_list->getSize();
  m_cellCount = cellCount;
  // A cell is a third of the view high: six favourites make the container two views high.
  m_list->setInnerContainerSize({view.width, static_cast<float>(cellCount) * view.height / kCellsInView});
  m_body->child("Label_empty")->setVisible(cellCount == 0);
}

Vec2 CCCollectLayer::placeOf(int index) const {
  const Size view = m_list->getSize();
  // Heights count from the bottom. In a view 300 high with five cells the container is 500 high,
  // so index 0 is centred at 450 and index 4 at 50.
  return {view.width / 2,
          m_list->getInnerContainerSize().height - (static_cast<float>(index) + 0.5f) * view.height / kCellsInView};
}

void CCCollectLayer::SetButton(bool normal) {
  // During filling m_cellCount runs ahead of the cells, and the loop below would look up cells
  // that do not exist yet.
  if (m_filling) return;
  offer(m_body->child("Button_qvxiao"), !normal);
  offer(m_body->child("Button_5"), normal);
  for (int index = 0; index < m_cellCount; ++index) m_list->getChildByTag<CCCollectImage>(index)->SetRemove(!normal);
}

void CCCollectLayer::OnRemoveCell(int index) {
  m_list->removeChildByTag(index);
  resizeList(m_cellCount - 1);
  // The tags after the gap move down by one, so they stay without gaps. The cells before it are
  // placed anew too, because the container's height has changed.
  for (const auto& cell : m_list->getChildren()) {
    if (cell->getTag() > index) cell->setTag(cell->getTag() - 1);
    cell->setPosition(placeOf(cell->getTag()));
  }
}
