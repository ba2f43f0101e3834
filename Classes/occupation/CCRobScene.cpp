/*
 * Runs the screen on which a player picks an item and asks to rob a chip that he lacks. Opening it
 * loads two tables, lists the usable items and writes the owned chip counts into that list;
 * entering it builds the strip from the list. From then on the index m_nSeleProp ties the steps
 * together: a tap on the strip sets it, the chip cells are rebuilt from it, and the confirmed
 * request reads it back. The icons carry list indexes as tags, so the list must not be reordered
 * once the strip is built.
 */
#include "occupation/CCRobScene.h"

#include <fmt/format.h>

#include "data/GlobalPropInfo.h"
#include "data/Language.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widgets.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/rob.pb.h"
#include "shell/Hub.h"
#include "shell/QorScene.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"

using namespace engine;

namespace {

// A strip icon's tag is this base plus its index in m_tagRobProp, so tag 1003 is the item at index
// 3.
constexpr int kPropTagBase = 1000;
// A chip cell's tag is this base plus the chip's position less one, so tag 2002 is the chip at
// position 3.
constexpr int kChipTagBase = 2000;
constexpr int kPropsInView = 4;
constexpr const char* kUiComponent = "GUIRob";
constexpr const char* kChipCell = "gonggong/bgcell.png";
constexpr const char* kSelectionRing = "skin/selection.png";

std::string iconOf(int propId) { return fmt::format("item/icon/{}.png", propId); }

}  // namespace

void CCRobScene::show() {
  if (CCRobScene* scene = create()) director().replaceScene(scene);
}

bool CCRobScene::init() {
  if (!QorScene::init()) return false;
  m_docProp = DataTable("AllData/st_prop.json");
  if (!m_docProp.isLoaded()) {
    showMessageText("st_prop.json  error!");
    return false;
  }
  m_docPropChip = DataTable("AllData/st_prop_chip.json");
  if (!m_docPropChip.isLoaded()) {
    showMessageText("st_prop_chip.json  error!");
    return false;
  }
  // The usable items go in first, with zero counts; isHaveProp looks for them here, so this loop
  // has to run before the chips are counted.
  for (const JsonRow& row : m_docProp) {
    if (row.integer("can_use") != 1) continue;
    m_tagRobProp.push_back({row.integer("config_id"), static_cast<int>(row.integers("fragments").size()), {}});
  }
  for (const auto& [id, chip] : CGlobalPropInfo::GetInstance()->tagPropChip) (void)isHaveProp(&chip);
  return true;
}

int CCRobScene::propRow(int propId) const {
  for (int row = 0; row < m_docProp.size(); ++row)
    if (m_docProp[row].integer("config_id") == propId) return row;
  return -1;
}

int CCRobScene::GetDocPropChipIndex(int nPropchipId) {
  for (int row = 0; row < m_docPropChip.size(); ++row)
    if (m_docPropChip[row].integer("frag_id") == nPropchipId) return row;
  showMessageText(fmt::format("not find nPropchipId == {}", nPropchipId));
  return -1;
}

int CCRobScene::GetDocPropIndex(int nPropchipId) {
  const int chipRow = GetDocPropChipIndex(nPropchipId);
  // The chip lookup has shown its own message by now, so this exit stays silent.
  if (chipRow < 0) return -1;
  const int row = propRow(m_docPropChip[chipRow].integer("prop_id"));
  if (row < 0) showMessageText(fmt::format("not find nPropchipId == {}", nPropchipId));
  return row;
}

// Writes the owned number of one chip into its item's record. True means that the item was listed
// already; false covers both a chip left out and an item that had to be appended, so it is no sign
// of failure. The number replaces what was there, so a chip seen twice keeps the last one. A chip
// at position 2 goes to nChipCount[1].
bool CCRobScene::isHaveProp(const PropChip* chip) {
  // A chip that the tables do not know, or whose place lies outside the item, is left out rather than counted elsewhere.
  const int chipRow = GetDocPropChipIndex(chip->nPropChipId);
  if (chipRow < 0) return false;
  const int pos = m_docPropChip[chipRow].integer("pos");
  if (pos < 1 || pos > RobProp::kMostChips) return false;
  const int itemRow = GetDocPropIndex(chip->nPropChipId);
  if (itemRow < 0) return false;
  const JsonRow item = m_docProp[itemRow];
  const int propId = item.integer("config_id");
  for (RobProp& prop : m_tagRobProp) {
    if (prop.nPropId != propId) continue;
    prop.nChipCount[pos - 1] = chip->nNumber;
    return true;
  }
  RobProp& added = m_tagRobProp.emplace_back(RobProp{propId, static_cast<int>(item.integers("fragments").size()), {}});
  added.nChipCount[pos - 1] = chip->nNumber;
  return false;
}

void CCRobScene::onEnter() {
  QorScene::onEnter();
  // Entering again finds the file in place and leaves the strip and the choice as they are.
  if (getChildByTag(kSceneFileTag)) return;
  Node* file = loadSceneFile("publish/RobScene.json");
  addChild(file, 0, kSceneFileTag);
  initGameScene();
}

TouchGroup* CCRobScene::GetRobLayer(RobScene_UI ui) {
  if (ui != ROB_SCENE_UI) {
    showMessageText(fmt::format("not find ui  = {}", static_cast<int>(ui)));
    return nullptr;
  }
  // Searches the running scene rather than this object, so the layer is found only while a scene
  // with that file is running.
  Node* file = runningScene() ? runningScene()->getChildByTag(kSceneFileTag) : nullptr;
  auto* holder = file ? file->getChildByTag<SceneNode>(kUiNodeTag) : nullptr;
  return holder ? dynamic_cast<TouchGroup*>(holder->getComponent(kUiComponent)) : nullptr;
}

void CCRobScene::initGameScene() {
  auto* file = getChildByTag(kSceneFileTag);
  auto* holder = file ? file->getChildByTag<SceneNode>(kUiNodeTag) : nullptr;
  auto* ui = holder ? dynamic_cast<TouchGroup*>(holder->getComponent(kUiComponent)) : nullptr;
  if (!ui) return;
  for (Node* child : ui->getChildren()) child->setPosition(canvasOrigin());
  ui->find("Button_close")->onTap(this, &CCRobScene::OnButtonClose);
  m_pScrollEquip = ui->find<ScrollView>("ScrollView_equip");
  // Added before the items, so that it lies beneath the one that it rings.
  m_selection = ImageView::create(kSelectionRing);
  m_selection->setName("Image_selected");
  m_selection->setVisible(false);
  m_pScrollEquip->addChild(m_selection);
  const Size inner = m_pScrollEquip->getInnerContainerSize();
  // A quarter of the file's inner width goes to each item, and the strip is then resized to fit
  // them all: at 640 wide each gets 160, seven items make 1120, and the icons stand at 80, 240,
  // 400 and so on.
  const int width = static_cast<int>(inner.width) / kPropsInView;
  m_pScrollEquip->setInnerContainerSize({static_cast<float>(std::ssize(m_tagRobProp) * width), inner.height});
  const float middle = static_cast<float>(static_cast<int>(m_pScrollEquip->getInnerContainerSize().height) / 2);
  for (int i = 0; i < std::ssize(m_tagRobProp); ++i) {
    ImageView* icon = ImageView::create(iconOf(m_tagRobProp[i].nPropId));
    icon->setPosition({static_cast<float>(i * width + width / 2), middle});
    icon->setTag(kPropTagBase + i);
    icon->setTouchEnabled(true);
    icon->addTouchEventListener(this, &CCRobScene::OnClickProp);
    m_pScrollEquip->addChild(icon);
  }
  // Without this reset a choice of 0 could count as unchanged, and the call below would draw
  // nothing.
  m_nSeleProp = -1;
  UpdataPropChip(0);
}

void CCRobScene::UpdataPropChip(int index) {
  if (index == m_nSeleProp) return;
  if (index < 0 || index >= std::ssize(m_tagRobProp)) {
    showMessageText(fmt::format("n = {}>=m_tagRobProp.size() = {}", index, m_tagRobProp.size()));
    return;
  }
  TouchGroup* ui = GetRobLayer(ROB_SCENE_UI);
  if (!ui) return;
  // Set only once the layer is found, and before the ring moves, since markSelectedProp reads it.
  m_nSeleProp = index;
  markSelectedProp();
  Widget* panel = ui->find("PanelChip");
  panel->removeAllChildren();

  const RobProp& prop = m_tagRobProp[index];
  const int cells = std::min(prop.nChipNum, RobProp::kMostChips);
  if (cells <= 0) return;  // an item without chips shows none
  const Size cell = ImageView::create(kChipCell)->getContentSize();
  const Size area = panel->getContentSize();
  // The cells are centred in equal columns; a count of zero has returned above, so the division
  // holds. An area 500 wide with five cells of 80 gives columns of 100 and x0 = 40 + 10 = 50, so
  // the centres are 50, 150, 250, 350 and 450.
  const int column = static_cast<int>(area.width) / cells;
  const int x0 = static_cast<int>(cell.width / 2 + (column - cell.width) / 2);
  const int y0 = static_cast<int>(cell.height / 2 + (area.height - cell.height) / 2);
  for (int k = 0; k < cells; ++k) {
    const Vec2 place{static_cast<float>(k * column + x0), static_cast<float>(y0)};
    ImageView* slot = ImageView::create(kChipCell);
    slot->setPosition(place);
    slot->setTag(kChipTagBase + k);
    slot->setTouchEnabled(true);
    slot->addTouchEventListener(this, &CCRobScene::OnClickPropChip);
    panel->addChild(slot);
    if (prop.nChipCount[k] <= 0) continue;
    ImageView* owned = ImageView::create(iconOf(prop.nPropId));
    owned->setPosition(place);
    panel->addChild(owned);
  }
}

void CCRobScene::markSelectedProp() {
  if (!m_selection || !m_pScrollEquip) return;
  Node* icon = m_pScrollEquip->getChildByTag(kPropTagBase + m_nSeleProp);
  m_selection->setVisible(icon != nullptr);
  if (icon) m_selection->setPosition(icon->getPosition());
}

// The scene replaced the town, so leaving it builds the town again, as after the login.
void CCRobScene::OnButtonClose() { director().replaceScene(createHubScene()); }

void CCRobScene::OnClickProp(Widget* sender, TouchEvent event) {
  if (event == TouchEvent::Ended) UpdataPropChip(sender->getTag() - kPropTagBase);
}

void CCRobScene::OnClickPropChip(Widget* sender, TouchEvent event) {
  if (event != TouchEvent::Ended || m_nSeleProp < 0) return;
  // Kept in a member because the dialog answers later, through OnWhetherRob, which is told only
  // the button.
  m_nSeleChip = sender->getTag() - kChipTagBase;
  if (m_nSeleChip < 0 || m_nSeleChip >= RobProp::kMostChips) return;
  if (m_tagRobProp[m_nSeleProp].nChipCount[m_nSeleChip] < 1) {
    UIDialogLayer::initDialog(this, &CCRobScene::OnWhetherRob, lang("title"), "Rob chip!", MB_TWO_BUTTONS);
  } else {
    showMessageText("describe!");
  }
}

void CCRobScene::OnWhetherRob(int button) {
  if (button != kDialogConfirm || m_nSeleProp < 0) return;
  const int propId = m_tagRobProp[m_nSeleProp].nPropId;
  const int row = propRow(propId);
  if (row < 0) return;
  // The slot number picks the chip id from the item's fragments, so their order in the table has
  // to match the chips' positions: slot 2 asks for the third fragment.
  const std::vector<int> chips = m_docProp[row].integers("fragments");
  if (m_nSeleChip < 0 || m_nSeleChip >= std::ssize(chips)) return;
  pro_rob::CGetRobPlayer request;
  request.set_prop_id(propId);
  request.set_chip_id(chips[m_nSeleChip]);
  GAME_SEND(game_cmd::CGetRobPlayer, &request, true);
}

void CCRobScene::dealMsg(game_cmd::GameCmd cmd, const char*, int) {
  if (cmd == game_cmd::SGetRobPlayer) showMessageText("SGetRobPlayer");
}
