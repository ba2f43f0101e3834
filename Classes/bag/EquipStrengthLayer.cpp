/*
 * Runs the forge window: four stacked tab layers, each with a strip of pieces and a panel that
 * works on the selected one. Entering builds the layers, then the panels that look up widgets in
 * them, and then fills the strips. reloadAndSelect sorts the stored pieces into one list per tab,
 * and update places the cells over the following frames. The first cell placed, or a tapped one,
 * sets the tab's selection, which goes to its panel. Server replies go straight to the panel of
 * their tab, shown or not. Selections and lists hold ids, not pointers, because pieces can be
 * deleted.
 */
#include "bag/EquipStrengthLayer.h"

#include <algorithm>
#include <utility>

#include "Public/ListLayout.h"
#include "bag/ForgeTab.h"
#include "data/Config.h"
#include "data/EquipCFGManager.h"
#include "data/EquipRules.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalUserInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "net/MsgPool.h"
#include "net/msg/game_cmd.pb.h"
#include "ui/HelpBook.h"
#include "ui/MainBgLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/cells/EquipCells.h"

using namespace engine;

namespace {

/// A tab box that opens only from a player level on; 0 for one that is always open.
struct TabBox {
  const char* name;
  // The key under which Config looks up the required player level, not the level itself.
  int openingFunction;
};

// What buildTab needs to wire one tab's layout. The rows of kLayouts and the boxes in each row are
// both indexed by Tab, so their order must follow that enum.
struct TabLayout {
  const char* file;
  const char* root;
  const char* scrollView;
  const char* close;
  const char* help;
  HelpBookType helpPage;
  std::array<TabBox, EquipStrengthLayer::kTabCount> boxes;  ///< By the tab that each box leads to.
};

constexpr int kEnchantOpening = 8;
constexpr int kLevelUpOpening = 12;
constexpr int kPurifyOpening = 15;

// By tab: enhance, enchant, level-up, refine.
const std::array<TabLayout, EquipStrengthLayer::kTabCount> kLayouts{{
    {"EquipUI_qianghua.json",
     "Image_bg",
     "ScrollView_equip_0",
     "Button_qianghua",
     "Button_help_0",
     HELP_EQUIP_ENHANCE,
     {{{"CheckBox_qianghua", 0},
       {"CheckBox_fumo", kEnchantOpening},
       {"CheckBox_shengji", kLevelUpOpening},
       {"CheckBox_jinglian", kPurifyOpening}}}},
    {"EquipUI_fumo.json",
     "Image_bg",
     "ScrollView_equip",
     "Button_close",
     "Button_help_0",
     HELP_EQUIP_ENCHANT,
     {{{"CheckBox_qianghua", 0},
       {"CheckBox_fumo", 0},
       {"CheckBox_shengji", kLevelUpOpening},
       {"CheckBox_jinglian", kPurifyOpening}}}},
    {"EquipUI_shengji.json",
     "Image_bg_0",
     "ScrollView_equip",
     "Button_close",
     "Button_help",
     HELP_EQUIP_LEVEL_UP,
     {{{"CheckBox_qianghua", 0}, {"CheckBox_fumo", 0}, {"CheckBox_shengji", 0}, {"CheckBox_jinglian", kPurifyOpening}}}},
    {"EquipUI_jinglian.json",
     "Image_bg_0",
     "ScrollView_equip",
     "Button_close",
     "Button_help",
     HELP_EQUIP_REFINE,
     {{{"CheckBox_qianghua", 0}, {"CheckBox_fumo_", 0}, {"CheckBox_shengji", 0}, {"CheckBox_jinglian", 0}}}},
}};

// The strip of pieces: one cell every 72 points, the first centred 36 in, and at least the width of the view.
constexpr float kCellStep = 72;
constexpr float kCellMargin = 36;
// Also the visible width that rolling measures against, so it has to agree with the scroll views
// in the layouts.
constexpr float kStripWidth = 639;
constexpr float kStripHeight = 80;
// Half the strip's height, which centres a cell vertically in a strip 80 high.
constexpr float kCellDrop = 40;

// Requires the piece's kind to have a table row, as the result is a reference.
const EquipConfig& configOf(const Equip& equip) { return *EquipCFGManager::getInstence()->getEquipConfig(equip.nConfigId); }

// Returns a separate list, so a caller may remove cells from the view while going through it.
// Children that are not cells are left out.
std::vector<EquipStrengthCell*> cellsOf(ScrollView* scrollView) {
  std::vector<EquipStrengthCell*> cells;
  for (Node* child : scrollView->getChildren())
    if (auto* cell = dynamic_cast<EquipStrengthCell*>(child)) cells.push_back(cell);
  return cells;
}

}  // namespace

EquipStrengthLayer::EquipStrengthLayer() = default;

EquipStrengthLayer::~EquipStrengthLayer() { EquipCFGManager::getInstence()->clearLvUpMap(); }

bool EquipStrengthLayer::init() {
  if (!QorLayer::init()) return false;
  dealMsg();
  // Has to be loaded before the first reloadAndSelect, which asks canLvUp for each piece; the
  // destructor clears it again.
  EquipCFGManager::getInstence()->loadEquipLevelUpData();
  return true;
}

void EquipStrengthLayer::dealMsg() {
  // The replies are bound for the window's whole life, whatever tab is shown; a reply before the tabs exist finds none.
  const auto bind = [this](game_cmd::GameCmd command, Tab tab) {
    m_replies.on(command, [this, tab](const char* data, int len) {
      if (m_tabs[tab].panel) m_tabs[tab].panel->onReply(data, len);
    });
  };
  bind(game_cmd::SEquipEnhance, kEnhance);
  bind(game_cmd::SEquipSophi, kFumo);
  bind(game_cmd::SEquipLevelup, kLevelUp);
  bind(game_cmd::SEquipRefine, kPurify);
}

void EquipStrengthLayer::onEnter() {
  QorLayer::onEnter();
  if (m_tabs[kEnhance].layer) return;  // Built once; entering again changes nothing.
  addChild(MainBgLayer::create(), -1);
  for (const Tab tab : {kEnhance, kFumo, kLevelUp, kPurify}) buildTab(tab);
  // The panels look up their widgets under the roots that buildTab has just set.
  m_tabs[kEnhance].panel = makeEnhanceTab(*this, m_tabs[kEnhance].root);
  m_tabs[kFumo].panel = makeFumoTab(*this, m_tabs[kFumo].root);
  m_tabs[kLevelUp].panel = makeLevelUpTab(*this, m_tabs[kLevelUp].root);
  m_tabs[kPurify].panel = makePurifyTab(*this, m_tabs[kPurify].root);

  updateLayer();
  QHreset();
  reloadAndSelect(-1);
  // Sets the arrows for the strips' new sizes, as no scroll event has come yet.
  for (const Tab tab : {kEnhance, kFumo, kLevelUp, kPurify}) rolling(tab);
}

// Loads one tab's layout and connects its strip, its buttons and the boxes leading to the other
// tabs. The layers lie above the background, and updateLayer decides which one is visible.
void EquipStrengthLayer::buildTab(Tab tab) {
  const TabLayout& layout = kLayouts[tab];
  TabState& state = m_tabs[tab];
  state.layer = QorLayer::create();
  addChild(state.layer, tab + 1);
  Widget* root = addLayout(state.layer, layout.file);
  root->setTouchEnabled(true);
  state.root = root->child(layout.root);
  state.scrollView = state.root->child<ScrollView>(layout.scrollView);
  state.scrollView->addEventListener(this, [this, tab](ScrollView*, ScrollEvent event) {
    if (event == ScrollEvent::Scrolling) rolling(tab);
  });
  state.root->child(layout.close)->onTap(this, &EquipStrengthLayer::closeTouch);
  state.root->child(layout.help)->onTap(this, [page = layout.helpPage] { HelpBook::createAndAddToCurrentScene(page); });

  const int playerLevel = profile().nLevel;
  for (const Tab target : {kEnhance, kFumo, kLevelUp, kPurify}) {
    const TabBox& box = layout.boxes[target];
    auto* check = state.root->child<CheckBox>(box.name);
    if (target == tab) {
      check->setSelectedState(true);
      // A tab's own box stays checked and takes no touch, so it cannot be unchecked.
      check->setTouchEnabled(false);
      continue;
    }
    check->setSelectedState(false);
    if (box.openingFunction != 0) {
      // Decided once, when the tab is built: a player level gained while the window is open does
      // not open a box.
      const bool open = playerLevel >= Config::getInstence()->getOpenLv(box.openingFunction);
      check->setBright(open);
      check->setTouchEnabled(open);
    }
    check->addEventListener(this, [this, target](CheckBox* sender, CheckBoxEvent event) {
      if (event == CheckBoxEvent::Selected) onTabChecked(target, sender);
    });
  }
}

// Before the window is entered there are no layers yet and this only records the tab, which
// onEnter then shows through updateLayer. It refreshes nothing; onTabChecked does that for a tap.
void EquipStrengthLayer::gotoTab(Tab tab) {
  m_currentTab = tab;
  updateLayer();
}

void EquipStrengthLayer::updateLayer() {
  for (TabState& state : m_tabs)
    if (state.layer) state.layer->hide();
  if (QorLayer* current = m_tabs[m_currentTab].layer) current->show();
}

void EquipStrengthLayer::onTabChecked(Tab target, Widget* box) {
  gotoTab(target);
  // The tapped box belongs to the tab being left. It is unchecked again so that it can be chosen
  // anew when that tab comes back.
  static_cast<CheckBox*>(box)->setSelectedState(false);
  // Work done in another tab may have changed pieces that this strip and panel showed before they
  // were hidden.
  updateCells(scrollView(target));
  showSelection(target);
}

// Stronger pieces come first and equal ones by lower id: strengths 50, 50 and 80 with ids 7, 3 and
// 9 give 9, 3, 7. As ids differ, the order is the same on every reload, although std::sort is not
// stable.
bool EquipStrengthLayer::equipSortFun(const Equip* a, const Equip* b) {
  const int strengthA = configOf(*a).strength;
  const int strengthB = configOf(*b).strength;
  if (strengthA != strengthB) return strengthA > strengthB;
  return a->nEquipId < b->nEquipId;
}

// Rebuilds all four lists from the store: the piece with the given id leads, then the worn pieces,
// then the rest. Leading a list also means being selected, as the first cell placed selects
// itself. With -1 no piece is put ahead. Each tab filters the same order, so the leading piece is
// missing where it does not qualify.
void EquipStrengthLayer::reloadAndSelect(int equipId) {
  std::vector<Equip*> worn;
  std::vector<Equip*> free;
  Equip* first = nullptr;
  for (auto& [id, equip] : CGlobalEquipInfo::GetInstance()->tagEquip) {
    if (equip.nEquipId == equipId)
      first = &equip;
    else
      (equip.nGrid != -1 ? worn : free).push_back(&equip);
  }
  std::sort(worn.begin(), worn.end(), equipSortFun);
  std::sort(free.begin(), free.end(), equipSortFun);
  std::vector<Equip*> ordered;
  if (first) ordered.push_back(first);
  ordered.insert(ordered.end(), worn.begin(), worn.end());
  ordered.insert(ordered.end(), free.begin(), free.end());

  const auto ids = [&](auto&& keep) {
    std::vector<int> list;
    for (const Equip* equip : ordered)
      if (keep(*equip)) list.push_back(equip->nEquipId);
    return list;
  };
  m_tabs[kEnhance].list = ids([](const Equip&) { return true; });
  m_tabs[kFumo].list = m_tabs[kEnhance].list;
  m_tabs[kLevelUp].list = ids([](const Equip& equip) { return EquipCFGManager::getInstence()->canLvUp(equip.nConfigId); });
  m_tabs[kPurify].list = ids([](const Equip& equip) { return canPurify(configOf(equip).quality, equip.nRefineLevel); });
  log("purify equip data size : %d", static_cast<int>(m_tabs[kPurify].list.size()));

  for (const Tab tab : {kEnhance, kFumo, kLevelUp, kPurify}) {
    TabState& state = m_tabs[tab];
    state.placed = 0;
    // A selection that the list no longer holds (the piece was consumed, or left the tab's reach) is dropped at once; the
    // first cell placed replaces any other.
    if (state.selectedId != -1 && std::find(state.list.begin(), state.list.end(), state.selectedId) == state.list.end())
      select(tab, -1);
    ScrollView* view = state.scrollView;
    // Before the tabs are built there are no strips, but the lists are still filled.
    if (!view) continue;
    view->setInnerContainerSize(
        getScrollViewSizeH(static_cast<int>(state.list.size()), 1, kCellStep, kCellMargin, kStripWidth, kStripHeight));
    view->jumpToLeft();
    view->removeAllChildren();
  }
  // The strips are empty now; update fills them and stops itself when done.
  scheduleUpdate();
}

// Places at most one cell per tab and frame, which spreads the cost of long lists: lists of 30,
// 20, 10 and 5 pieces are complete after 30 frames.
void EquipStrengthLayer::update(float) {
  bool complete = true;
  for (const Tab tab : {kEnhance, kFumo, kLevelUp, kPurify}) {
    TabState& state = m_tabs[tab];
    if (!state.scrollView) continue;
    if (state.placed < static_cast<int>(state.list.size())) placeNextCell(tab);
    complete = complete && state.placed == static_cast<int>(state.list.size());
    // Waits for the whole refine strip, since the wanted cell may be the last one. The exchange
    // makes the request count once, even if no cell matches.
    if (tab == kPurify && state.placed == static_cast<int>(state.list.size()) && m_pendingPurify != -1)
      setPurifyEquipPost(std::exchange(m_pendingPurify, -1));
  }
  if (complete) unscheduleUpdate();
}

void EquipStrengthLayer::placeNextCell(Tab tab) {
  TabState& state = m_tabs[tab];
  const int n = state.placed;
  EquipStrengthCell* cell = EquipStrengthCell::create();
  cell->setTag(n);
  state.scrollView->addChild(cell);
  // Cell 0 sits at 36 and cell 2 at 72 * 2 + 36 = 180.
  cell->setPosition({kCellStep * n + kCellMargin, state.scrollView->getInnerContainerSize().height - kCellDrop});
  cell->setData(CGlobalEquipInfo::GetInstance()->findEquip(state.list[static_cast<std::size_t>(n)]));
  ++state.placed;
  cell->setTouchEnabled(true);
  cell->onTap(this, [this, tab](Widget* sender) { onCellTouched(tab, sender); });
  // Handled as a tap, so a refilled strip has a selection from its first cell on.
  if (state.placed == 1) onCellTouched(tab, cell);
}

void EquipStrengthLayer::onCellTouched(Tab tab, Widget* sender) {
  auto* cell = static_cast<EquipStrengthCell*>(sender);
  setselect(cell, scrollView(tab));
  const Equip* equip = cell->getData();
  // A cell without a piece clears the selection, and the panel with it.
  select(tab, equip ? equip->nEquipId : -1);
}

void EquipStrengthLayer::setselect(EquipStrengthCell* cell, ScrollView* scrollView) {
  for (EquipStrengthCell* other : cellsOf(scrollView)) other->setSelect(other == cell);
}

// Redraws the cells from their pieces and removes those that have none, without sorting or
// selecting anew.
void EquipStrengthLayer::updateCells(ScrollView* scrollView) {
  if (!scrollView) return;
  for (EquipStrengthCell* cell : cellsOf(scrollView)) {
    if (Equip* equip = cell->getData())
      cell->setData(equip);
    else
      cell->removeFromParent();
  }
}

Equip* EquipStrengthLayer::selected(Tab tab) const {
  const int id = m_tabs[tab].selectedId;
  // Looked up on each call, so callers must expect null for a piece that is gone as well as for no
  // selection.
  return id == -1 ? nullptr : CGlobalEquipInfo::GetInstance()->findEquip(id);
}

void EquipStrengthLayer::select(Tab tab, int equipId) {
  m_tabs[tab].selectedId = equipId;
  showSelection(tab);
}

void EquipStrengthLayer::showSelection(Tab tab) {
  // The panel is missing until onEnter has made it; until then only the id is kept.
  if (ForgeTab* panel = m_tabs[tab].panel.get()) panel->setData(selected(tab));
}

// These four fill a panel directly and leave the tab's selection as it was. They need the panels,
// so they may be called only after onEnter has built them.
void EquipStrengthLayer::QHsetData(Equip* equip) { m_tabs[kEnhance].panel->setData(equip); }
void EquipStrengthLayer::FMsetData(Equip* equip) { m_tabs[kFumo].panel->setData(equip); }
void EquipStrengthLayer::LUsetData(Equip* equip) { m_tabs[kLevelUp].panel->setData(equip); }
void EquipStrengthLayer::setPurifyData(Equip* equip) { m_tabs[kPurify].panel->setData(equip); }

void EquipStrengthLayer::QHreset() {
  m_tabs[kEnhance].panel->clear();
  m_tabs[kFumo].panel->clear();
}

// Selects the cell of a piece in the refine strip and scrolls it to the middle; without such a
// cell nothing changes.
void EquipStrengthLayer::setPurifyEquipPost(int equipId) {
  ScrollView* view = scrollView(kPurify);
  for (EquipStrengthCell* cell : cellsOf(view)) {
    const Equip* equip = cell->getData();
    if (!equip || equip->nEquipId != equipId) continue;
    setselect(cell, view);
    select(kPurify, equipId);
    // In a view 639 wide, a cell at 756 needs the inner position 319.5 - 756 = -436.5 to be
    // centred.
    view->setInnerPosition({view->getSize().width / 2 - cell->getPositionX(), view->getInnerPosition().y});
    rolling(kPurify);
    return;
  }
}

// Swaps the two pictures at each end of a strip, depending on whether it can scroll further that
// way.
void EquipStrengthLayer::rolling(Tab tab) {
  ScrollView* view = scrollView(tab);
  if (!view) return;
  Widget* root = m_tabs[tab].root;
  const float width = view->getInnerContainerSize().width;
  const float x = view->getInnerPosition().x;
  const bool fits = width <= kStripWidth;
  const bool atLeft = fits || x >= 0;
  // The inner position goes from 0 at the left end down to minus the hidden width: a strip 1000
  // wide reaches its right end at -361. The comparisons also cover positions beyond either end.
  const bool atRight = fits || x <= -(width - kStripWidth);
  root->child("Image_jiantouleft1")->setVisible(atLeft);
  root->child("Image_left")->setVisible(!atLeft);
  root->child("Image_jiantouright2")->setVisible(atRight);
  root->child("Image_right")->setVisible(!atRight);
}

void EquipStrengthLayer::closeTouch() {
  // Sent while the window is still in place; its removal follows.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_EQUIP_STRENGTH_CLOSED);
  removeFromParent();
  log("close touch end !");
}
