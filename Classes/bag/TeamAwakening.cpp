// The team screen's awakening: the level that the selected pet's refined equipment adds up to, and the pop-up that says what
// it gives. The team screen owns both; the pop-up closes on a touch.

#include "bag/TeamLayer.h"
#include "data/DataTable.h"
#include "data/TeamManager.h"
#include "engine/ui/Widgets.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {

constexpr int kJuexingFirstRow = 1000;
constexpr int kJuexingLastRow = 1050;
constexpr int kRefineLevelsPerAwakening = 5;
constexpr int kJuexingPanelZ = 100;

}  // namespace

void TeamLayer::loadJuexingData() {
  for (const JsonRow& row : DataTable("AllData/st_pet_special.json")) {
    const int id = row.integer("config_id");
    if (id >= kJuexingFirstRow && id <= kJuexingLastRow) m_juexingTexts.try_emplace(id - kJuexingFirstRow, row.text("desc"));
  }
}

void TeamLayer::updatePetJuexingLV() {
  m_juexingLevel = 0;
  for (const Equip* equip : selectedMember().equips) {
    if (equip) m_juexingLevel += equip->nRefineLevel / kRefineLevelsPerAwakening;
  }
  m_juexingNumber->setText(std::to_string(m_juexingLevel));
}

void TeamLayer::onJuexingDetailTouched() {
  if (m_juexingPanel.get()) return;
  TouchGroup* panel = TouchGroup::create();
  addChild(panel, kJuexingPanelZ);
  m_juexingPanel = panel;
  Widget* root = addLayout(panel, "PublicUI_jl.json");
  Widget* body = root->child("Image_1");
  const auto text = m_juexingTexts.find(m_juexingLevel);
  body->child<Label>("Label_beiji")->setText(text != m_juexingTexts.end() ? text->second : lang("juexing_none"));
  popIn(body);
  root->setTouchEnabled(true);
  root->addTouchEventListener(this, &TeamLayer::onJuexingPanelTouched);
}

void TeamLayer::onJuexingPanelTouched(Widget*, TouchEvent event) {
  if (event != TouchEvent::Began) return;
  if (const RefPtr<TouchGroup> open = m_juexingPanel.get()) open->removeFromParent();
}
