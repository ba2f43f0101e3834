/*
 * Fills a scrolling list with equipment cells and keeps the selected piece's summary and buttons
 * in step with it. `show()` stores the candidates as ids and starts a fill that calls
 * `placeCell()` once a frame; pieces are looked up again by id when needed, since they can vanish
 * in between. The selection changes only in `setSelect()`: a touch on a cell is merely reported to
 * the listener. When equipment changes, `update()` prunes ids and cells, closes the gaps and
 * selects again. Touches also follow the beginner's guide, whose steps act on the press instead of
 * the release.
 */
#include "bag/EquipChooseLayer.h"

#include <algorithm>

#include "bag/EquipInfo.h"
#include "bag/EquipStrengthLayer.h"
#include "common/PickerEnds.h"
#include "data/Config.h"
#include "data/EquipCFGManager.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/TutorialSteps.h"
#include "engine/scene/Picture.h"
#include "engine/ui/Widgets.h"
#include "shell/Feature.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/Usable.h"
#include "ui/Window.h"
#include "ui/cells/EquipCells.h"

using namespace engine;

namespace {

constexpr int kRecommendedZ = 100;
constexpr Vec2 kRecommendedAt{30, -30};
/// How long the picker, built as the team opens, waits before it readies its grey take-off button: the team's own first
/// frames show its pictures.
constexpr float kGreyAfterSeconds = 0.1f;

EquipTempCell* cellOf(Node* node) { return dynamic_cast<EquipTempCell*>(node); }

}  // namespace

// Pairs with the registration in `init()`, so that the event centre keeps no entry for a layer
// that is gone.
EquipChooseLayer::~EquipChooseLayer() { QorEventCenter::getInstence()->deleteQorEvent(EVENT_EQUIP_CHANGED, this); }

bool EquipChooseLayer::init() {
  Widget* root = addLayout(this, "equip_choose.json");
  Widget* body = root->child("Image_1_0")->child("Image_bg");
  Widget* holder = body->child("Panel_equip");
  m_detailCell = EquipBagCell::create();
  m_detailCell->alwaysHideEquipFlag(true);
  m_detailCell->setPosition({40, 40});
  holder->addChild(m_detailCell);
  // Row 1 has its name in "Label_shuxing1_0" and its value in "Label_shuxing1"; row 2 follows the
  // same pattern.
  for (int i = 0; i < 2; ++i) {
    const std::string row = std::to_string(i + 1);
    m_names[i] = body->child<Label>("Label_shuxing" + row + "_0");
    m_values[i] = body->child<Label>("Label_shuxing" + row);
  }
  m_detail = body->child("Button_xiangqing");
  m_strengthen = body->child("Button_qianghua");
  m_takeOff = body->child<Button>("Button_xiexia");
  m_leftEnd = body->child("Image_left2");
  m_rightEnd = body->child("Image_right2");
  m_box = body->child<ScrollView>("ScrollView_box");
  m_box->addEventListener(this, &EquipChooseLayer::rolling);

  body->child("Button_close")->onTap(this, &EquipChooseLayer::close);
  m_detail->onTap(this, &EquipChooseLayer::showDetail);
  // Takes raw touch events where the other buttons use taps, because `gotoStrength()` must also
  // see the press.
  m_strengthen->addTouchEventListener(this, &EquipChooseLayer::gotoStrength);
  m_takeOff->onTap(this, &EquipChooseLayer::unequipTouch);
  QorEventCenter::getInstence()->registerQorEvent(EVENT_EQUIP_CHANGED, this, &EquipChooseLayer::update);
  // Writes to the widgets found above, so it can run only after all of them are set.
  setSelect(nullptr);
  schedule(
      "readyGreyTakeOff", [this](float) { readyGreyTakeOff(); }, Timing::once(kGreyAfterSeconds));
  return true;
}

void EquipChooseLayer::readyGreyTakeOff() {
  // The take-off button is grey until a piece is selected, which is every opening's first frame. Its grey face is drawn from
  // the grey form of the whole sheet that the button lies on, which would otherwise be decoded in that frame.
  if (const Picture face = Picture::load(m_takeOff->getTexturePath())) face.texture->prepare(true, Readied::Uploaded);
}

// The pieces in `list` must not be null; `recommended` may be.
void EquipChooseLayer::show(const std::vector<Equip*>& list, bool firstIsCurrent, Equip* recommended) {
  QorLayer::show();
  m_recommended = recommended ? std::optional(recommended->nEquipId) : std::nullopt;
  m_list.clear();
  for (const Equip* equip : list) m_list.push_back(equip->nEquipId);
  m_box->removeAllChildren();
  m_firstIsCurrent = firstIsCurrent;
  // The size comes before the cells, since `placeCell()` reads the container's height to position
  // each one.
  m_box->setInnerContainerSize(pickerListSize(static_cast<int>(m_list.size())));
  m_box->jumpToLeft();
  // Called by hand so that the end marks fit the new list before anyone scrolls it.
  rolling(m_box, ScrollEvent::Scrolling);
  // Drops the previous slot's selection; with `firstIsCurrent`, `placeCell(0)` sets the new one.
  setSelect(nullptr);
  fillOneCellPerFrame(m_box, static_cast<int>(m_list.size()), [this](int index) { placeCell(index); });
}

void EquipChooseLayer::placeCell(int index) {
  Equip* equip = CGlobalEquipInfo::GetInstance()->findEquip(m_list[static_cast<std::size_t>(index)]);
  EquipTempCell* cell = EquipTempCell::create();
  cell->setTag(index);
  cell->setPosition(pickerCellPlace(index, m_box->getInnerContainerSize().height));
  // Added even when its piece is gone, so that the number of children stays equal to the number of
  // ids handled, from which `layOutCells()` resumes a fill.
  m_box->addChild(cell);
  if (!equip) return;  // Gone while the list filled; the next refresh drops it.
  cell->setData(equip);
  cell->setTouchEnabled(true);
  cell->addTouchEventListener(this, &EquipChooseLayer::cellOnTouch);
  // The cell must already be in the list and hold its piece, because `setSelect()` marks cells by
  // walking the list's children.
  if (m_firstIsCurrent && index == 0) setSelect(equip);
  // An empty `m_recommended` equals no id, so nothing is marked when there is no recommendation.
  if (m_recommended == equip->nEquipId) {
    ImageView* mark = ImageView::create("gonggong/tuijian.png");
    mark->setPosition(kRecommendedAt);
    cell->addChild(mark, kRecommendedZ);
  }
  // Covers a piece that was selected before its cell existed.
  cell->setSelect(m_selected == equip->nEquipId);
}

void EquipChooseLayer::cellOnTouch(Widget* sender, TouchEvent event) {
  auto* cell = cellOf(sender);
  if (!cell || !cell->getData()) return;
  int& step = profile().Enum_NewbieGuideIndex;
  // In this guide step the press itself counts, and the finger moves on to the forge button.
  if (event == TouchEvent::Began && step == kGuidePickEquipment) {
    guideToWidget(kGuideToForge, *m_strengthen);
    if (m_chooseListener) m_chooseListener(cell);
    return;
  }
  // The release that ends a guided press is dropped, or the listener would hear of the same touch
  // twice.
  if (event != TouchEvent::Ended || step == kGuidePickEquipment || step == kGuideToForge) return;
  if (m_chooseListener) m_chooseListener(cell);
}

// Null both when nothing is selected and when the selected piece no longer exists, so callers have
// one case to check.
Equip* EquipChooseLayer::selectedEquip() const {
  return m_selected ? CGlobalEquipInfo::GetInstance()->findEquip(*m_selected) : nullptr;
}

// Counts all children of the list, so nothing but cells may be added to it directly; the
// recommended mark goes into its cell.
int EquipChooseLayer::cellCount() const { return static_cast<int>(m_box->getChildren().size()); }

void EquipChooseLayer::setSelect(Equip* equip) {
  m_selected = equip ? std::optional(equip->nEquipId) : std::nullopt;
  for (Node* node : m_box->getChildren()) {
    EquipTempCell* cell = cellOf(node);
    if (!cell) continue;
    Equip* shown = cell->getData();
    // Handing the cell its own piece again redraws it with the current levels.
    cell->setData(shown);
    // Matched by pointer, so a copy of the piece would mark no cell. The null test keeps emptied
    // cells from matching a cleared selection.
    cell->setSelect(shown && shown == equip);
  }
  const bool has = equip != nullptr;
  m_detailCell->setVisible(has);
  m_detail->setTouchEnabled(has);
  m_strengthen->setTouchEnabled(has);
  setUsable(m_takeOff, has, Withheld::Grey);
  // Cleared before the early returns below, so that no text of the previous piece stays behind.
  for (Label* name : m_names) name->setVisible(false);
  for (Label* value : m_values) value->setText({});
  if (!has) return;

  m_detailCell->setData(equip);
  // Called for its effect on `equip->attrs`, which is read next.
  EquipCFGManager::getInstence()->getAttr(equip);
  // Both rows are filled or neither: the loop reads two entries, so a single attribute leaves both
  // blank.
  if (equip->attrs.size() <= 1) return;
  for (std::size_t i = 0; i < 2; ++i) {
    std::string valueText;
    m_names[i]->setText(Config::getInstence()->GetAttrNameAndValueStr(equip->attrs[i].type, equip->attrs[i].value, valueText));
    m_values[i]->setText(valueText);
    m_names[i]->setVisible(true);
  }
}

void EquipChooseLayer::update() {
  // Refining eats spare copies of a piece under this list: their cells go, and the others close ranks.
  std::erase_if(m_list, [](int id) { return !CGlobalEquipInfo::GetInstance()->findEquip(id); });
  // Collected first, as removing a child during the walk would change the list being walked.
  std::vector<Node*> gone;
  for (Node* node : m_box->getChildren()) {
    if (EquipTempCell* cell = cellOf(node); cell && !cell->getData()) gone.push_back(node);
  }
  for (Node* node : gone) node->removeFromParent();
  layOutCells();
  // Comes last: it redraws the cells that are left, and clears the selection if its piece is gone.
  setSelect(selectedEquip());
}

// Expects ids and cells to be pruned already, so that the nth child belongs to the nth id. Say six
// pieces have four cells when the third piece goes: five ids and three cells remain, and the fill
// goes on with indices 3 and 4.
void EquipChooseLayer::layOutCells() {
  const int placed = cellCount();
  m_box->setInnerContainerSize(pickerListSize(static_cast<int>(m_list.size())));
  for (int index = 0; Node * node : m_box->getChildren()) {
    node->setTag(index);
    node->setPosition(pickerCellPlace(index++, m_box->getInnerContainerSize().height));
  }
  // A fill still under way goes on from the first piece that has no cell yet.
  if (placed < static_cast<int>(m_list.size())) {
    // The fill counts from 0, so `placed` is added back; it is captured as a value because the
    // live count grows with every cell.
    fillOneCellPerFrame(m_box, static_cast<int>(m_list.size()) - placed,
                        [this, placed](int index) { placeCell(placed + index); });
  }
}

void EquipChooseLayer::showDetail() {
  Equip* equip = selectedEquip();
  if (!equip) return;
  EquipInfo::createAndAddToCurrentScene()->updateinfo(equip);
}

void EquipChooseLayer::gotoStrength(Widget*, TouchEvent event) {
  const Equip* equip = selectedEquip();
  if (!equip) return;
  int& step = profile().Enum_NewbieGuideIndex;
  // The guided press opens the forge at once; its window can be looked up only after that.
  if (event == TouchEvent::Began && step == kGuideToForge) {
    openFeature(Feature::Forge, equip->nEquipId);
    // The finger waits on the forge's own button, wherever its layout puts it.
    if (const auto* forge = findWindow<EquipStrengthLayer>(EquipStrengthLayer::kTag))
      guideToWidget(kGuideEnhance, *forge->panelRoot(EquipStrengthLayer::kEnhance)->child("Button_xiangqing"));
    return;
  }
  // Leaves out both guide steps, so the release after a guided press does not open the forge
  // again.
  if (event != TouchEvent::Ended || step == kGuideToForge || step == kGuideEnhance) return;
  openFeature(Feature::Forge, equip->nEquipId);
}

void EquipChooseLayer::unequipTouch() {
  Equip* equip = selectedEquip();
  if (!equip) return (void)showMessage("equip_is_null");
  // Only reports the piece; the list and the selection stay as they are until the listener or an
  // equipment event changes them.
  if (m_unequipListener) m_unequipListener(equip);
}

void EquipChooseLayer::rolling(ScrollView* list, ScrollEvent) {
  showPickerEnds(*list, kPickerListWidth, *m_leftEnd, *m_rightEnd);
}
