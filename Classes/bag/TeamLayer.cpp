/*
 * Builds the team window's widgets once, then redraws them from the seats that TeamManager holds.
 * The window itself keeps the selected seat and the combination ids on its labels, so a new
 * selection has to be stored before the content is drawn. Touches on seats, slots and labels
 * change the selection, open one of two pickers or show a tip, and the pickers report back through
 * listeners. Server replies arrive through the handlers set in registMsg, while the pet and
 * equipment events lead to updateInfo, which redraws everything. At tutorial steps the ordinary
 * touches are held back and the overlay's callback moves the player on.
 */
#include "bag/TeamLayer.h"

#include <algorithm>

#include "Public/PicturePaths.h"
#include "bag/EquipChooseLayer.h"
#include "common/PetChooseLayer.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PetGroupManager.h"
#include "data/PetManager.h"
#include "data/TeamManager.h"
#include "data/TeamRules.h"
#include "data/TutorialSteps.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Widgets.h"
#include "net/MsgPool.h"
#include "net/msg/game_cmd.pb.h"
#include "shell/Feature.h"
#include "shell/Hub.h"
#include "stages/StageGuide.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/HelpBook.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/cells/EquipCells.h"
#include "ui/cells/PetCells.h"
#include "ui/tips/GroupTip.h"

using namespace engine;

namespace {

// The layout numbers the four slots in a row, so slot 0 is tag 533 and slot 3 is tag 536. The
// combination labels below work the same way, from 386 to 391.
constexpr int kFirstEquipSlotTag = 533;
constexpr int kFirstGroupLabelTag = 386;
constexpr int kShownGroups = 6;  // The seventh counts, but has no label.
constexpr Vec2 kEquipCellAt{40, 40};
constexpr Vec2 kEquipRedPointOffset{80, 80};
constexpr Vec2 kPetCellAt{50, 50};
constexpr Vec2 kPetRedPointOffset{100, 100};
constexpr Color kGroupActive{224, 161, 43};
constexpr int kEquipPickerZ = 3;
constexpr int kPetPickerZ = 10;
constexpr int kEquipRedPointZ = 10;
constexpr int kPetRedPointZ = 20;
constexpr float kTownTurnedToStages = -1;
/// The team's first frames build it and draw its pictures; a combination's tip is readied in a frame after them.
constexpr float kTipAfterSeconds = 0.1f;

// Where the tutorial's finger points, in its frame of 960 points.
constexpr Vec2 kSecondSeat{475, 450};
// This has to match the seat that OnNewClickCell selects for the wearer, index 2.
constexpr Vec2 kWearerSeat{575, 450};
constexpr Vec2 kFirstPetInPicker{182, 327};
constexpr Vec2 kFirstEquipSlot{170, 303};
constexpr Vec2 kFirstPieceInPicker{182, 331};
constexpr Vec2 kStagesBuilding{610, 113};

ImageView* addRedPoint(Node* parent, Vec2 at, int z) {
  ImageView* point = ImageView::create("gonggong/redPoint.png");
  point->setPosition(at);
  parent->addChild(point, z);
  return point;
}

}  // namespace

// The awakening texts are read once per window, so a touch on the details button only has to look
// one up.
TeamLayer::TeamLayer() { loadJuexingData(); }

// Takes back the two registrations that registMsg makes, with the same events and the same
// pointer. An event added there needs its line here too.
TeamLayer::~TeamLayer() {
  QorEventCenter::getInstence()->deleteQorEvent(EVENT_PET_CHANGED, this);
  QorEventCenter::getInstence()->deleteQorEvent(EVENT_EQUIP_CHANGED, this);
}

// Finds the widgets and keeps plain pointers to them; the node tree holds them. No pet or
// equipment is drawn yet: that waits for onEnter, which relies on every pointer set here.
bool TeamLayer::init() {
  Widget* root = addLayout(this, "Team_choose.json");
  Widget* background = root->child("Image_24")->child("ImageView_bg");
  root->child("Button_bangzhu")->onTap(this, &TeamLayer::showHelp);

  // One index serves the panel, the cell, the red point, the member's equips and kSlotParts, so
  // the order of the slots must stay the same in all of them.
  for (int slot = 0; slot < 4; ++slot) {
    auto* panel = root->child<Panel>(kFirstEquipSlotTag + slot);
    panel->setBackGroundColorEnabled(false);
    m_equipSlots[slot] = panel;
    m_equipCells[slot] = EquipBagCell::create();
    m_equipCells[slot]->alwaysHideEquipFlag(true);
    m_equipCells[slot]->setPosition(kEquipCellAt);
    panel->addChild(m_equipCells[slot]);
    // The point hangs on the root and not on the panel, because setOneEquip hides the panel of an
    // empty slot while its point may still have to show. A panel at (100, 50) gets its point at
    // (180, 130).
    m_equipRedPoints[slot] = addRedPoint(root, panel->getPosition() + kEquipRedPointOffset, kEquipRedPointZ);
    panel->addTouchEventListener(this, &TeamLayer::changeEquipOnTouch);
  }
  // The layout counts seats from 1 and the code from 0, so seat 0 is Panel_pet1. As with the
  // slots, the red point is the panel's sibling and can show on an empty seat.
  for (int slot = 0; slot < kTeamSize; ++slot) {
    auto* panel = background->child<Panel>("Panel_pet" + std::to_string(slot + 1));
    panel->setBackGroundColorEnabled(false);
    m_petSlots[slot] = panel;
    m_petRedPoints[slot] = addRedPoint(background, panel->getPosition() + kPetRedPointOffset, kPetRedPointZ);
    m_petCells[slot] = PetTempCell::create();
    m_petCells[slot]->alwaysHideFightFlag(true);
    m_petCells[slot]->setPosition(kPetCellAt);
    panel->addChild(m_petCells[slot]);
    panel->addTouchEventListener(this, &TeamLayer::cellOnTouch);
  }
  for (int i = 0; i < kShownGroups; ++i) {
    m_groupLabels[i] = background->child<Label>(kFirstGroupLabelTag + i);
    m_groupLabels[i]->addTouchEventListener(this, &TeamLayer::showZhuHeTips);
  }
  m_petFull = background->child<ImageView>("ImageView_petfull");
  m_hp = background->child<Label>("Label_hp");
  m_attack = background->child<Label>("Label_ap");
  m_speed = background->child<Label>("Label_sp");
  m_defence = background->child<Label>("Label_df");
  m_power = background->child<AtlasLabel>("AtlasLabel_zhandouli");
  m_juexingNumber = background->child<AtlasLabel>("AtlasLabel_JL");

  background->child("Button_close")->addTouchEventListener(this, &TeamLayer::backOnTouch);
  background->child("Button_change")->onTap(this, &TeamLayer::changePetOnTouch);
  background->child("Button_zhuangbei")->onTap(this, &TeamLayer::autoEquipOnTouch);
  background->child("Button_27")->onTap(this, &TeamLayer::onJuexingDetailTouched);
  m_petFull->onTap(this, &TeamLayer::showPetDetail);

  m_equipPicker = EquipChooseLayer::create();
  addChild(m_equipPicker, kEquipPickerZ);
  m_equipPicker->addChooseListener(this, &TeamLayer::selectEquipCallback);
  m_equipPicker->addUnEquipListener(this, &TeamLayer::unequipCallback);
  m_petPicker = PetChooseLayer::create(PetChooseLayer::kTeamMode);
  addChild(m_petPicker, kPetPickerZ);
  m_petPicker->addCellTouchListener(this, &TeamLayer::selectPetCallback);
  m_petPicker->setNewCellGuide(&TeamLayer::OnNewClickCell);
  registMsg();
  schedule(
      "readyGroupTip", [](float) { GroupTip::readyAhead(); }, Timing::once(kTipAfterSeconds));
  return true;
}

void TeamLayer::registMsg() {
  m_replies.on(game_cmd::SUsePet, &TeamLayer::petFightCallback);
  m_replies.on(game_cmd::SUseEquip, &TeamLayer::equipUseCallback);
  m_replies.on(game_cmd::SUnUseEquip, &TeamLayer::equipUnUseCallback);
  QorEventCenter::getInstence()->registerQorEvent(EVENT_PET_CHANGED, this, &TeamLayer::updateInfo);
  QorEventCenter::getInstence()->registerQorEvent(EVENT_EQUIP_CHANGED, this, &TeamLayer::updateInfo);
}

// Entering the scene starts from the first seat with both pickers hidden. The tutorial's finger
// comes last, over content that is already drawn.
void TeamLayer::onEnter() {
  QorLayer::onEnter();
  m_equipPicker->hide();
  m_petPicker->hide();
  updateRedPoint();
  m_selected = 0;
  showSelected();
  // cellOnTouch ignores the seats at both of these steps, so the overlay's callback is what
  // carries the tutorial on.
  if (isGuideAt({kGuideInTeam})) CCNewbieGuideLayer::show(kSecondSeat.x, kSecondSeat.y, {}, this, &TeamLayer::OnNewClickCell);
  // From the welfare window, after the first task's reward: the pet that is to wear it.
  if (isGuideAt({kGuidePickWearer})) CCNewbieGuideLayer::show(kWearerSeat.x, kWearerSeat.y, {}, this, &TeamLayer::OnNewClickCell);
}

// The method is const yet hands out a changeable member, since the seats belong to TeamManager and
// not to the window. m_selected must be a valid seat index; it is not checked here.
TeamMember& TeamLayer::selectedMember() const {
  return TeamManager::getInstence()->members[static_cast<std::size_t>(m_selected)];
}

PetItem* TeamLayer::selectedPet() const { return selectedMember().pet; }

// The two setSelect overloads differ: the one with a pet fills the content, the one with a number
// moves the mark. An empty seat passes -1, which equals no index and so leaves all cells unmarked.
void TeamLayer::showSelected() {
  if (PetItem* pet = selectedPet()) {
    setSelect(pet);
    setSelect(m_selected);
  } else {
    clearContent();
    setSelect(-1);
  }
}

// Draws the pet's picture and combinations, but takes equipment and numbers from the selected
// seat. The pet must therefore be the one in that seat, and m_selected must be set before the
// call. A null pet clears the content instead.
void TeamLayer::setSelect(PetItem* pet) {
  if (!pet) return clearContent();
  TeamMember& member = selectedMember();
  m_petFull->loadTexture(getPetBodyPath(pet->getConfig()->icon_id));
  m_petFull->setVisible(true);
  for (int slot = 0; slot < 4; ++slot) setOneEquip(member.equips[slot], slot, pet->getConfig()->element);
  // This comes before the attributes are read; after them, the labels would show the values from
  // before the refresh.
  member.fresh();
  m_hp->setText(std::to_string(member.attrs.getAttr(ATTR_HP)));
  m_attack->setText(std::to_string(member.attrs.getAttr(ATTR_ATTACK)));
  // Speed is the one number divided for display; the other three appear as stored.
  m_speed->setText(std::to_string(member.attrs.getAttr(ATTR_SPEED) / kSpeedScale));
  m_defence->setText(std::to_string(member.attrs.getAttr(ATTR_DEFENSE)));
  // The power belongs to the whole team, so it does not depend on which pet is selected.
  m_power->setText(std::to_string(TeamManager::getInstence()->getTeamPower()));
  const auto combinations = pet->getConfig()->combinations();
  for (int i = 0; i < kShownGroups; ++i) setOneGroup(combinations[static_cast<std::size_t>(i)], m_groupLabels[i]);
}

void TeamLayer::setSelect(int slot) {
  for (int i = 0; i < kTeamSize; ++i) m_petCells[i]->setSelect(i == slot);
}

// Red points of the slots go too, since without a pet there is no element to choose a piece by.
// Passing 0 to setOneGroup also resets the stored ids, so no tip of the previous pet can open. The
// awakening number is left alone; updatePetJuexingLV writes it.
void TeamLayer::clearContent() {
  m_petFull->setVisible(false);
  for (int slot = 0; slot < 4; ++slot) {
    m_equipSlots[slot]->setVisible(false);
    m_equipRedPoints[slot]->setVisible(false);
  }
  for (Label* label : {m_hp, m_attack, m_speed, m_defence}) label->setText("0");
  m_power->setText("0");
  for (int i = 0; i < kShownGroups; ++i) setOneGroup(0, m_groupLabels[i]);
}

// The red point is decided even when the slot is empty: findBestEquip is then asked with a null
// current piece, and any result lights the point. The cell keeps its old piece in that case,
// hidden with its panel.
void TeamLayer::setOneEquip(Equip* equip, int slot, int element) {
  m_equipSlots[slot]->setVisible(equip != nullptr);
  if (equip) m_equipCells[slot]->setData(equip);
  const EquipPart part = kSlotParts[static_cast<std::size_t>(slot)];
  m_equipRedPoints[slot]->setVisible(
      CGlobalEquipInfo::GetInstance()->findBestEquip(equip, part, static_cast<PetShuXing>(element)) != nullptr);
}

// The label's place in m_groupLabels gives the index for its id, so the third label writes
// m_groupIds[2]. The label must come from that array, because a failed search would give index 6,
// one past the end. An id of 0, or one without a config, leaves the label blank and deaf to
// touches.
void TeamLayer::setOneGroup(int combinationId, Label* label) {
  const std::size_t index = static_cast<std::size_t>(std::ranges::find(m_groupLabels, label) - m_groupLabels.begin());
  m_groupIds[index] = combinationId;
  const PetGroupConfig* group = combinationId ? PetGroupManager::getInstence()->getPetGroupConfig(combinationId) : nullptr;
  label->setTouchEnabled(group != nullptr);
  if (!group) return label->setText({});
  label->setText(group->name);
  label->setColor(TeamManager::getInstence()->isGroupWork(combinationId) ? kGroupActive : kWhite);
}

// The red point has two meanings. On an empty seat it says that hasNewFightPet found something; on
// a taken one, that a better piece exists for at least one slot.
void TeamLayer::setPetData(PetItem* pet, int slot) {
  m_petSlots[slot]->setVisible(pet != nullptr);
  if (!pet) return m_petRedPoints[slot]->setVisible(PetManager::getInstence()->hasNewFightPet());
  m_petCells[slot]->setData(pet);
  const TeamMember& member = TeamManager::getInstence()->members[static_cast<std::size_t>(slot)];
  const PetShuXing element = pet->getConfig()->element;
  bool better = false;
  // One better piece is enough, so the search stops there: a hit in slot 1 leaves slots 2 and 3
  // unasked.
  for (std::size_t j = 0; j < kSlotParts.size() && !better; ++j) {
    better = CGlobalEquipInfo::GetInstance()->findBestEquip(member.equips[j], kSlotParts[j], element) != nullptr;
  }
  m_petRedPoints[slot]->setVisible(better);
}

void TeamLayer::updateRedPoint() {
  for (int slot = 0; slot < kTeamSize; ++slot) setPetData(TeamManager::getInstence()->members[slot].pet, slot);
  updatePetJuexingLV();
}

// Handles both change events and keeps the selected seat. The awakening number is renewed through
// updateRedPoint.
void TeamLayer::updateInfo() {
  showSelected();
  updateRedPoint();
}

// The buttons

void TeamLayer::showHelp() { HelpBook::createAndAddToCurrentScene(HELP_TEAM); }

void TeamLayer::backOnTouch(Widget*, TouchEvent event) {
  const int step = profile().Enum_NewbieGuideIndex;
  if (event == TouchEvent::Began && (step == kGuideLeaveTeam || step == kGuideLeaveTeamAgain)) {
    // removeFromParent gives up the parent's hold on the window, so this reference keeps it alive
    // until the method returns.
    const RefPtr<TeamLayer> keep(this);
    removeFromParent();
    turnTown(kTownTurnedToStages);
    // The scene stands for the town, which outlives this window and whose building the finger points at.
    guideTo(step == kGuideLeaveTeam ? kGuideToFirstStage : kGuideToSecondStage, kStagesBuilding, runningScene(),
            [] { openStagesInGuide(); });
    return;
  }
  if (event != TouchEvent::Ended) return;
  // In the tutorial the window has already closed on Began, and guideTo was given the next step.
  // The list names the steps before and after, so the end of that same touch does not close the
  // window a second time.
  if (isGuideAt({kGuideLeaveTeam, kGuideToFirstStage, kGuideLeaveTeamAgain, kGuideToSecondStage})) return;
  removeFromParent();
}

// Offers the seated pet first, then the free pets that mayTakeSeat accepts for this seat, judged
// by the families in all seats. An empty seat counts as family 0.
void TeamLayer::changePetOnTouch() {
  const PetItem* current = selectedPet();
  std::vector<PetItem*> list;
  if (current) list.push_back(const_cast<PetItem*>(current));
  SeatedFamilies families{};
  for (int slot = 0; slot < kTeamSize; ++slot) {
    const PetItem* seated = TeamManager::getInstence()->members[slot].pet;
    families[static_cast<std::size_t>(slot)] = seated ? seated->getConfig()->evolve_group_id : 0;
  }
  for (auto& [id, pet] : PetManager::getInstence()->my_pets) {
    if (pet.status != pet_free || pet.config_id == kNeverInTeam) continue;
    if (mayTakeSeat(pet.getConfig()->evolve_group_id, m_selected, families)) list.push_back(&pet);
  }
  // Sorting skips the seated pet, so with the list current, A, B only A and B can change places.
  // The picker is told by its flag whether the first entry is that pet.
  std::sort(list.begin() + (current ? 1 : 0), list.end(), petSortFun);
  // The list is empty only if the seat is empty and no pet qualifies; a seated pet alone still
  // opens the picker.
  if (list.empty()) return (void)showMessage("no_pet_to_be_change");
  m_petPicker->show(list, current != nullptr);
}

// Sends one request for each slot where findBestEquip names a piece, in slot order, and skips the
// others. Nothing is redrawn here.
void TeamLayer::autoEquipOnTouch() {
  const PetItem* pet = selectedPet();
  if (!pet) return;
  const TeamMember& member = selectedMember();
  for (std::size_t slot = 0; slot < kSlotParts.size(); ++slot) {
    const Equip* best =
        CGlobalEquipInfo::GetInstance()->findBestEquip(member.equips[slot], kSlotParts[slot], pet->getConfig()->element);
    if (best) sendUseEquip(best->nEquipId);
  }
}

void TeamLayer::showPetDetail() {
  PetItem* pet = selectedPet();
  if (!m_petFull->isVisible() || !pet) return;
  openFeature(Feature::PetDetails, pet->pet_id);
}

// The selection is stored first, because selectedPet and the calls after it read m_selected. A
// touch on an empty seat goes straight on to the pet picker.
void TeamLayer::cellOnTouch(Widget* sender, TouchEvent event) {
  if (event != TouchEvent::Ended || isGuideAt({kGuideInTeam, kGuidePickFirstPet, kGuidePickWearer, kGuideToEquipSlot})) return;
  const auto slot = std::ranges::find(m_petSlots, sender);
  if (slot == m_petSlots.end()) return;
  m_selected = static_cast<int>(slot - m_petSlots.begin());
  setSelect(m_selected);
  if (PetItem* pet = selectedPet()) {
    setSelect(pet);
  } else {
    clearContent();
    changePetOnTouch();
  }
  updatePetJuexingLV();
}

void TeamLayer::changeEquipOnTouch(Widget* sender, TouchEvent event) {
  const auto slot = std::ranges::find(m_equipSlots, sender);
  if (slot == m_equipSlots.end() || !selectedPet()) return;
  // The tutorial reacts to the press and opens slot 0 whichever slot was touched. The release that
  // follows is dropped below, where the next step is listed as well.
  if (event == TouchEvent::Began && isGuideAt({kGuideToEquipSlot})) {
    guideTo(kGuidePickEquipment, kFirstPieceInPicker);
    return openEquipPicker(0);
  }
  if (event != TouchEvent::Ended || isGuideAt({kGuideToEquipSlot, kGuidePickEquipment})) return;
  openEquipPicker(static_cast<int>(slot - m_equipSlots.begin()));
}

// The worn piece goes into the list first, and the flag tells the picker whether there is one. The
// last argument comes from the same search that lights the slot's red point, and is null when that
// finds nothing.
void TeamLayer::openEquipPicker(int slot) {
  const PetItem* pet = selectedPet();
  if (!pet) return;
  Equip* current = selectedMember().equips[static_cast<std::size_t>(slot)];
  const EquipPart part = kSlotParts[static_cast<std::size_t>(slot)];
  const PetShuXing element = pet->getConfig()->element;
  std::vector<Equip*> list;
  if (current) list.push_back(current);
  CGlobalEquipInfo::GetInstance()->findEquipsByPart(part, list, element);
  m_equipPicker->show(list, current != nullptr, CGlobalEquipInfo::GetInstance()->findBestEquip(current, part, element));
}

// The tip lasts as long as the finger is down: a press opens it if the label has an id, and a
// release or a cancelled touch closes it.
void TeamLayer::showZhuHeTips(Widget* sender, TouchEvent event) {
  const auto label = std::ranges::find(m_groupLabels, sender);
  if (label == m_groupLabels.end()) return;
  const int combinationId = m_groupIds[static_cast<std::size_t>(label - m_groupLabels.begin())];
  if (event == TouchEvent::Began && combinationId) return GroupTip::show(combinationId, sender->getTouchStartPos());
  if (event == TouchEvent::Ended || event == TouchEvent::Cancelled) GroupTip::close();
}

// The tutorial

void TeamLayer::OnNewClickCell() {
  const int step = profile().Enum_NewbieGuideIndex;
  if (step == kGuideInTeam || step == kGuideToSecondPlace) {
    guideTo(step == kGuideInTeam ? kGuidePickFirstPet : kGuidePickSecondPet, kFirstPetInPicker);
    // Seats count from 0, so the first step fills the second seat and the later one the third. It
    // must be set before changePetOnTouch, which builds its list for the selected seat.
    m_selected = step == kGuideInTeam ? 1 : 2;
    setSelect(m_selected);
    clearContent();
    changePetOnTouch();
  } else if (step == kGuidePickWearer) {
    guideTo(kGuideToEquipSlot, kFirstEquipSlot);
    m_selected = 2;
    setSelect(m_selected);
    // If the seat has no pet, this clears the content.
    setSelect(selectedPet());
  }
}
