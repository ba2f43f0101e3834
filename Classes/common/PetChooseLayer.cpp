/*
 * Fills a pet picker one cell a frame and keeps it in step with the pet store while it is open.
 * `show` stores the ids and starts the frame updates; `update(float)` places cells until
 * `m_placed` reaches the number of ids. The change event runs the other `update`, which drops the
 * cells of vanished pets and redraws the rest. Pets are kept by id and looked up at each use, so a
 * lookup may give null. Some tutorial steps make a touch count when it begins instead of when it
 * ends.
 */
#include "common/PetChooseLayer.h"

#include <algorithm>

#include "common/PetDetailLayer.h"
#include "common/PickerEnds.h"
#include "data/GlobalUserInfo.h"
#include "data/PetManager.h"
#include "data/TutorialSteps.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "shell/Feature.h"
#include "ui/QorEventCenter.h"
#include "ui/Window.h"
#include "ui/cells/PetCells.h"

using namespace engine;
using std::to_string;

namespace {

// The list itself is narrower than its least inner width, since it begins where the tutorial's finger looks for its first cell,
// so a short list slides a little.

Enum_NewbieGuide guideStep() { return profile().Enum_NewbieGuideIndex; }

bool isStepAmong(std::initializer_list<Enum_NewbieGuide> steps) { return std::ranges::count(steps, guideStep()) > 0; }

PetItem* findPet(int petId) { return PetManager::getInstence()->findPet(petId); }

}  // namespace

// Undoes the registration made in `init`, so that the event centre keeps no listener for a picker
// that is gone.
PetChooseLayer::~PetChooseLayer() { QorEventCenter::getInstence()->deleteQorEvent(EVENT_PET_CHANGED, this); }

bool PetChooseLayer::init() {
  if (!QorLayer::init()) return false;
  const Widget* root = addLayout(this, "PET_choose.json");
  Widget* background = root->child("Image_1")->child("Image_bg");
  if (m_mode == kTransformMode) root->child("Image_1")->child<ImageView>("Image_bg")->loadTexture("mega/megaui_choose.png");

  // A raw touch listener, because `close` has to see the beginning of a touch during the tutorial.
  background->child("Button_close")->addTouchEventListener(this, &PetChooseLayer::close);
  Widget* panel = background->find("Panel_pet");
  if (auto* surface = dynamic_cast<Panel*>(panel)) surface->setBackGroundColorEnabled(false);
  m_chosenCell = PetBagCell::create();
  m_chosenCell->alwaysHideFightFlag(true);
  m_chosenCell->setPosition({40, 40});
  panel->addChild(m_chosenCell);
  m_hp = background->find<Label>("Label_hp");
  m_attack = background->find<Label>("Label_ap");
  m_defence = background->find<Label>("Label_df");
  m_speed = background->find<Label>("Label_sp");

  m_detail = background->find("Button_xiangqing");
  m_strengthen = background->find("Button_qianghua");
  m_detail->onTap(this, &PetChooseLayer::showDetail);
  m_strengthen->onTap(this, &PetChooseLayer::gotoStength);
  // Transform has no use for them, and a hidden button still takes touches.
  for (Widget* button : {m_detail, m_strengthen}) {
    button->setVisible(m_mode == kTeamMode);
    button->setTouchEnabled(m_mode == kTeamMode);
  }

  m_leftEnd = background->child("Image_left2");
  m_rightEnd = background->child("Image_right2");
  m_list = background->child<ScrollView>("ScrollView_box");
  m_list->setBackGroundColorEnabled(false);
  m_list->addEventListener(this, &PetChooseLayer::scrolling);
  QorEventCenter::getInstence()->registerQorEvent(EVENT_PET_CHANGED, this, &PetChooseLayer::update);
  return true;
}

void PetChooseLayer::show(const std::vector<PetItem*>& pets, bool selectFirst) {
  QorLayer::show();
  m_selectFirst = selectFirst;
  m_petIds.clear();
  for (const PetItem* pet : pets) {
    if (pet) m_petIds.push_back(pet->pet_id);
  }
  // Reset together with the cells: the picker may be shown again, and cells of the last showing
  // would clash with the new indices.
  m_placed = 0;
  m_list->removeAllChildren();
  // Sized for the full count before the first cell exists, since `placeCell` reckons each place
  // from the inner height.
  m_list->setInnerContainerSize(pickerListSize(int(m_petIds.size())));
  scheduleUpdate();
}

void PetChooseLayer::update(float) {
  // Stops one frame after the last cell: three pets are placed in frames one to three, and the
  // fourth unschedules.
  if (m_placed >= std::ssize(m_petIds)) return unscheduleUpdate();
  placeCell(m_placed);
  ++m_placed;
  // The side panel is settled once, along with the first cell; by then that cell is in the list
  // and `setSelect` can mark it.
  if (m_placed != 1) return;
  if (m_selectFirst) {
    setSelect(findPet(m_petIds.front()));
  } else {
    clearPetInfo();
  }
}

void PetChooseLayer::placeCell(int index) {
  PetTempCell* cell = PetTempCell::create();
  cell->setTag(index);
  cell->setPosition(pickerCellPlace(index, m_list->getInnerContainerSize().height));
  m_list->addChild(cell);
  cell->setData(findPet(m_petIds[index]));
  cell->setTouchEnabled(true);
  cell->addTouchEventListener(this, &PetChooseLayer::cellOnTouch);
}

void PetChooseLayer::cellOnTouch(Widget* sender, TouchEvent event) {
  auto* cell = dynamic_cast<PetTempCell*>(sender);
  if (!cell) return;
  // At the tutorial's pick steps the cell is reported as soon as it is touched, and the finger
  // moves on to the close button.
  if (event == TouchEvent::Began && isStepAmong({kGuidePickFirstPet, kGuidePickSecondPet})) {
    constexpr Vec2 kCloseButton{726, 120};
    guideTo(guideStep() == kGuidePickFirstPet ? kGuideConfirmFirstPet : kGuideConfirmSecondPet, kCloseButton);
    return notify(m_cellListener, cell);
  }
  if (event != TouchEvent::Ended) return;
  // Swallows the end of that same touch. A touch that began at `kGuidePickFirstPet` ends at
  // `kGuideConfirmFirstPet`, and would otherwise be reported twice.
  if (isStepAmong({kGuidePickFirstPet, kGuideConfirmFirstPet, kGuidePickSecondPet, kGuideConfirmSecondPet})) return;
  notify(m_cellListener, cell);
  // In transform mode the picker chooses the touched pet by itself, after the listener has run. In
  // team mode that is left to the opener, through `setSelect`.
  if (m_mode == kTransformMode) setSelect(cell->getData());
}

void PetChooseLayer::setSelect(PetItem* pet) {
  if (!pet) return;
  m_chosenPetId = pet->pet_id;
  // Clears out gone pets first, so that the loop marks and redraws cells that still have one.
  dropGoneCells();
  for (const auto& node : m_list->getChildren()) {
    auto* cell = dynamic_cast<PetTempCell*>(node.get());
    if (!cell) continue;
    PetItem* shown = cell->getData();
    cell->setSelect(shown == pet);
    cell->setData(shown);  // redraws a pet that has changed
  }
  setPetInfo(pet->getFinalAttr());
  m_chosenCell->setData(pet);
}

void PetChooseLayer::update() {
  // Read before `dropGoneCells`, which forgets the choice when its pet is gone; afterwards a lost
  // choice would look like none at all.
  const bool hadChosen = m_chosenPetId.has_value();
  dropGoneCells();
  // `setSelect` redraws the cells too, so the loop below is needed only when no pet is chosen.
  if (PetItem* chosen = chosenPet()) return setSelect(chosen);
  for (const auto& node : m_list->getChildren()) {
    if (auto* cell = dynamic_cast<PetTempCell*>(node.get())) cell->setData(cell->getData());
  }
  if (hadChosen) clearPetInfo();
}

void PetChooseLayer::dropGoneCells() {
  // Devouring and selling erase pets while the picker is open: their cells go, and the rest close up.
  std::vector<int> kept;
  // Counts the surviving pets that already have a cell, so that placing can go on in mid-list.
  // With ids 5, 7, 9, 11, three placed and 7 gone, two stay placed and the next frame places index
  // 2, which is 11.
  int placedKept = 0;
  for (int index = 0; index < std::ssize(m_petIds); ++index) {
    if (!findPet(m_petIds[index])) continue;
    kept.push_back(m_petIds[index]);
    if (index < m_placed) ++placedKept;
  }
  // Nothing has gone, so the cells keep their places and the list its size.
  if (kept.size() == m_petIds.size()) return;
  m_petIds = std::move(kept);
  m_placed = placedKept;
  if (m_chosenPetId && !findPet(*m_chosenPetId)) m_chosenPetId.reset();

  // Gathered first, because removing a cell changes the children that the loop would be walking.
  std::vector<PetTempCell*> cells;
  for (const auto& node : m_list->getChildren()) {
    if (auto* cell = dynamic_cast<PetTempCell*>(node.get())) cells.push_back(cell);
  }
  for (PetTempCell* cell : cells) {
    if (!cell->getData()) cell->removeFromParent();
  }
  m_list->setInnerContainerSize(pickerListSize(int(m_petIds.size())));
  // The height follows the count and each place is reckoned from it, so all remaining cells are
  // placed and tagged afresh, not just those behind the gap.
  const float height = m_list->getInnerContainerSize().height;
  int index = 0;
  for (const auto& node : m_list->getChildren()) {
    if (auto* cell = dynamic_cast<PetTempCell*>(node.get())) {
      cell->setTag(index);
      cell->setPosition(pickerCellPlace(index++, height));
    }
  }
}

PetItem* PetChooseLayer::chosenPet() const { return m_chosenPetId ? findPet(*m_chosenPetId) : nullptr; }

void PetChooseLayer::setPetInfo(const PetAttribute& attributes) {
  m_hp->setText(to_string(attributes.getAttr(ATTR_HP)));
  m_attack->setText(to_string(attributes.getAttr(ATTR_ATTACK)));
  // Speed is shown in hundredths, by whole-number division: 12345 reads 123.
  m_speed->setText(to_string(attributes.getAttr(ATTR_SPEED) / 100));
  m_defence->setText(to_string(attributes.getAttr(ATTR_DEFENSE)));
  // Asks for the mode again, so that showing a pet doesn't wake the buttons that `init` made deaf
  // for transform.
  const bool offered = m_mode == kTeamMode;
  m_detail->setTouchEnabled(offered);
  m_strengthen->setTouchEnabled(offered);
  m_chosenCell->setVisible(true);
}

void PetChooseLayer::clearPetInfo() {
  for (Label* label : {m_hp, m_attack, m_speed, m_defence}) label->setText("0");
  m_detail->setTouchEnabled(false);
  m_strengthen->setTouchEnabled(false);
  m_chosenCell->setVisible(false);
}

void PetChooseLayer::showDetail() {
  log("show detail");
  if (const PetItem* pet = chosenPet()) openPetDetails(pet->pet_id);
}

void PetChooseLayer::gotoStength() {
  log("goto strength");
  if (const PetItem* pet = chosenPet()) openFeature(Feature::PetGrowth, pet->pet_id);
}

void PetChooseLayer::close(Widget*, TouchEvent event) {
  // At the two confirm steps the button works on the first touch: the finger is sent on to the
  // second place or to the leave button, and the picker closes at once.
  if (event == TouchEvent::Began && isStepAmong({kGuideConfirmFirstPet, kGuideConfirmSecondPet})) {
    if (guideStep() == kGuideConfirmFirstPet) {
      constexpr Vec2 kSecondPlace{575, 450};
      guideTo(kGuideToSecondPlace, kSecondPlace, m_cellListenerTarget.get(), m_newCellGuide);
    } else {
      constexpr Vec2 kLeaveButton{858, 576};
      guideTo(kGuideLeaveTeam, kLeaveButton);
    }
    return hideAndNotify();
  }
  if (event != TouchEvent::Ended) return;
  // The end of that touch arrives with the step already moved on, so the later steps are listed as
  // well; without them the close listener would be called twice.
  if (isStepAmong({kGuideConfirmFirstPet, kGuideToSecondPlace, kGuideConfirmSecondPet, kGuideLeaveTeam})) return;
  hideAndNotify();
}

void PetChooseLayer::hideAndNotify() {
  // Hiding may remove the picker from its opener. This reference and the copied listener last
  // until the call is over.
  const RefPtr<PetChooseLayer> keep(this);
  const CloseListener listener = m_closeListener;
  hide();
  if (listener) listener();
}

void PetChooseLayer::scrolling(ScrollView* list, ScrollEvent event) {
  // The end marks are worked out anew only while the list scrolls; other scroll events are passed
  // over.
  if (event == ScrollEvent::Scrolling) showPickerEnds(*list, kPickerListWidth, *m_leftEnd, *m_rightEnd);
}
