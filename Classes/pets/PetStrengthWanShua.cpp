/*
 * Lets the player spend toys on a pet's bond, with the effect visible before the server answers. A
 * press records the toy's count and the bond, each step changes bag, pet and labels locally, and
 * lifting the finger sends one report for the whole press. Reports wait in m_reports, and replies
 * are matched to them in the order of sending. A success takes over the server's totals; a refusal
 * puts back what the report recorded.
 */
#include "pets/PetStrengthWanShua.h"

#include <algorithm>

#include "data/Attribute.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "data/Percent.h"
#include "data/PetManager.h"
#include "data/PropManger.h"
#include "data/QorEvent.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "pets/PetStrenthPulic.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"

using namespace engine;

namespace {

// A hold starts to repeat after one second and then plays ten times a second, so three seconds use
// about 20 toys.
constexpr float kHoldSeconds = 1.0f;
constexpr float kRepeatSeconds = 0.1f;
constexpr Color kCaptionColor{252, 176, 35};
constexpr float kCaptionFontSize = 12;
/// Below the icon, where the strip leaves room.
constexpr Vec2 kCaptionPlace{0, -56};
/// Where the floating bond starts, by the right end of its caption, in the tab's canvas.
constexpr Vec2 kGainPlace{900, 470};
constexpr float kCritNumberScale = 1.5f;

const FloatingGain kGain{"fanyi/siyang/CWWY_qinmidu.png", "siyang/CWWY_num1.png", {23, 28}};
const FloatingGain kCritGain{"fanyi/siyang/CWWY_qinmidubaoji.png", "siyang/CWWY_num3.png", {23, 28}, kCritNumberScale};

/// A bond level is in the pet's figures, which an open picker or team shows.
void keepBond(PetItem& pet, int close, int level) {
  // Compared before the writes below, after which the two levels would be equal.
  const bool levelled = level != pet.pet_close_level;
  pet.pet_close = close;
  pet.pet_close_level = level;
  if (levelled) QorEventCenter::getInstence()->dispatchEvent(EVENT_PET_CHANGED);
}

/// The bonus rows, in the order of the panel, and the name of each one's value label.
struct BonusRow {
  int attribute;
  const char* name;
  const char* valueName;
  bool isPercent;
};
// The value labels are spelt Label_num in the first three rows and Label_NUM in the two percent
// rows, as the lookup by name needs. The next level's row carries the same name with "_1" added.
constexpr BonusRow kBonuses[] = {
    {ATTR_HP, "Label_HP", "Label_num", false},
    {ATTR_DEFENSE, "Label_DF", "Label_num", false},
    {ATTR_ATTACK, "Label_atk", "Label_num", false},
    {ATTR_CRIT_RATE, "Label_baoji", "Label_NUM", true},
    {ATTR_CRIT_DMG, "Label_baojishanghai", "Label_NUM", true},
};

std::string bonusText(int value, bool isPercent) { return "+" + std::to_string(value) + (isPercent ? "%" : ""); }

// The top is reached at the top level itself, or one level below it once that level's need is met.
// If that need were 500, a bond of 500 there would count as the top.
bool isAtTop(growth::Bond bond, const growth::BondTable& table) {
  return bond.level >= growth::kTopBondLevel ||
         (bond.level == growth::kTopBondLevel - 1 && bond.close >= table.need(growth::kTopBondLevel - 1));
}

}  // namespace

bool PetStrengthWanShua::init() {
  m_body = addTabLayout("pet_strength_wanshua.json")->child("ImageView_bg");
  ScrollView* strip = m_body->find<ScrollView>("ScrollView_gundong");
  m_strip = CareStrip(strip, m_body->find("Image_jiantou"), m_body->find("Image_jiantou2"));
  strip->addEventListener(this, &PetStrengthWanShua::OnScrollViewEventPlay);
  m_level = m_body->find<Label>("Label_num1");
  m_bondText = m_body->find("Image_LV_0")->find<Label>("Label_num1_0");
  m_bondBar = m_body->find("Image_LV_0")->find<LoadingBar>("ProgressBar_LV");
  m_toys = careItemsOf(growth::kToyEffect);
  // Needs m_strip and m_toys, both set just above.
  updatePlayScroll();
  m_overlay = TouchGroup::create();
  // The high order puts the floating numbers over the strip and the panel.
  addChild(m_overlay, 9999);
  m_replies.on(game_cmd::SPetPlay, &PetStrengthWanShua::OnSPetPlay);
  return true;
}

void PetStrengthWanShua::updatePlayScroll() {
  // A cell's tag is read back as an index into m_toys, so strip and vector must hold the same toys
  // in the same order.
  m_strip.build(m_toys, [this](RewardCell* cell, const FeedProp& toy) {
    ImageView* plate = ImageView::create("siyang/CWWY_jingyanbeijing.png");
    plate->setPosition(kCaptionPlace);
    cell->addChild(plate);
    Label* caption =
        Label::create(lang("Liking_X", PropManger::getInstence()->getPropConfig(toy.nPropId)->param1), kCaptionFontSize);
    caption->setColor(kCaptionColor);
    caption->setPosition(kCaptionPlace);
    cell->addChild(caption);
    cell->addTouchEventListener(this, &PetStrengthWanShua::OnClickPlay);
  });
}

void PetStrengthWanShua::OnScrollViewEventPlay(ScrollView*, ScrollEvent event) {
  log("PetStrengthWanShua::OnScrollViewEventPlay");
  m_scrolled = true;  // A hold that began before it plays nothing.
  m_strip.onScroll(event);
}

void PetStrengthWanShua::updateSelectPet(PetItem* pet) {
  if (!pet) return;
  m_petId = pet->pet_id;
  updateExp();
}

PetItem* PetStrengthWanShua::chosenPet() const { return PetManager::getInstence()->findPet(m_petId); }

// Null between presses. The pointer leads into m_toys and is stale once a toy is erased or the
// list is rebuilt.
FeedProp* PetStrengthWanShua::pressedToy() {
  return m_pressed >= 0 && m_pressed < static_cast<int>(m_toys.size()) ? &m_toys[static_cast<std::size_t>(m_pressed)] : nullptr;
}

void PetStrengthWanShua::OnClickPlay(Widget* sender, TouchEvent event) {
  switch (event) {
    case TouchEvent::Began: return onPress(sender->getTag());
    case TouchEvent::Ended: return onLift(false);
    // A cancelled touch still has to pass through onLift, since a hold may already have used toys
    // that must be reported.
    case TouchEvent::Cancelled: return onLift(true);
    case TouchEvent::Moved: return;
  }
}

void PetStrengthWanShua::onPress(int index) {
  const PetItem* pet = chosenPet();
  // A press refused here leaves m_pressed at -1, so the lift that follows finds no toy and does
  // nothing.
  if (!pet || index < 0 || index >= static_cast<int>(m_toys.size()) || !m_bonds.isLoaded()) return;
  const growth::Bond bond{pet->pet_close_level, pet->pet_close};
  if (!growth::canPlay(bond, profile().nLevel, m_bonds)) return (void)showMessage("CannotExceedTheLevelOfTrainers");
  m_pressed = index;
  // The count and the bond as they were before the first step: onLift gets the number used from
  // the one, undo goes back to the other.
  m_countAtPress = m_toys[static_cast<std::size_t>(index)].nCount;
  m_bondAtPress = bond;
  if (m_longPress) return;
  m_scrolled = false;
  scheduleOnce(&PetStrengthWanShua::LongPress, kHoldSeconds);
}

void PetStrengthWanShua::LongPress(float) {
  // Set even when the strip was scrolled, so that the lift does not take the press for a tap and
  // play a toy.
  m_longPress = true;
  if (!m_scrolled) schedule(&PetStrengthWanShua::MutUpdata, kRepeatSeconds);
}

void PetStrengthWanShua::onLift(bool cancelled) {
  FeedProp* toy = pressedToy();
  if (!toy) return;
  if (m_longPress) {
    unschedule(&PetStrengthWanShua::MutUpdata);
  } else {
    // Lifted within the first second: the timer is stopped before it can start a hold, and a tap
    // plays its one toy here.
    unschedule(&PetStrengthWanShua::LongPress);
    // A swipe across the strip cancels the touch, and plays nothing.
    if (!cancelled) MutUpdata();
  }

  // With 12 toys at the press and 9 now, the report says 3. At 0, as after a swipe or a step that
  // was not possible, nothing is sent.
  const int used = m_countAtPress - toy->nCount;
  if (used > 0) {
    // Copied because the erase below makes the toy pointer invalid.
    const int propId = toy->nPropId;
    // A used-up toy is removed only now, as the steps of the press needed its index. Cell, bag
    // entry and vector element go together, which keeps tags and indexes in line.
    if (m_ranOut) {
      m_strip.removeCell(m_pressed);
      CGlobalPropInfo::GetInstance()->deleteProp(propId);
      m_toys.erase(m_toys.begin() + m_pressed);
    }
    // Queued with each request sent, since replies are matched by order alone.
    m_reports.push_back({m_petId, propId, used, m_bondAtPress});
    pro_pet::CPetPlay request;
    request.set_pet_id(m_petId);
    request.set_prop_id(propId);
    request.set_prop_number(used);
    GAME_SEND(game_cmd::CPetPlay, &request, true);
  }
  m_pressed = -1;
  m_ranOut = false;
  m_countAtPress = 0;
  m_longPress = false;
  m_scrolled = false;
}

void PetStrengthWanShua::MutUpdata(float) {
  const FeedProp* toy = pressedToy();
  const PetItem* pet = chosenPet();
  // After the last toy the timer may still run until the finger lifts; those calls end here.
  if (!toy || !pet || m_ranOut) return;
  const PropConfig& kind = *PropManger::getInstence()->getPropConfig(toy->nPropId);
  const growth::Bond bond{pet->pet_close_level, pet->pet_close};
  const auto next = growth::play(bond, kind.param1, kind.param2, profile().nLevel, m_bonds);
  if (!next) return;
  // Judged by the level before the step. With param1 10 and param2 5, a pet at bond level 5 floats
  // 30 and one at level 6 floats 10.
  const bool crit = bond.level <= kind.param2;
  OnPlaySuccess(next->close, next->level);
  OnPlayArmature(crit, crit ? 3 * kind.param1 : kind.param1);
  if (PetStrenthPulic* hub = getPubic()) hub->OnPlayAnimation();
}

// Expects a pressed toy and a chosen pet, which MutUpdata has checked.
void PetStrengthWanShua::OnPlaySuccess(int close, int level) {
  log("PetStrengthWanShua::OnPlaySuccess..exp == %d", close);
  log("PetStrengthWanShua::OnPlaySuccess..level == %d", level);
  FeedProp& toy = *pressedToy();
  --toy.nCount;
  m_strip.cell(m_pressed)->SetNumber(toy.nCount);
  if (toy.nCount > 0) {
    CGlobalPropInfo::GetInstance()->propChange(toy.nPropId, toy.nCount);
  } else {
    m_ranOut = true;  // Its cell shows 0 until the finger lifts.
  }
  // The pet must hold the new bond before updateExp, which reads it from there.
  keepBond(*chosenPet(), close, level);
  updateExp();
}

void PetStrengthWanShua::updateExp() {
  PetItem* pet = chosenPet();
  if (!pet) return;
  const int level = pet->pet_close_level;
  m_level->setText(std::to_string(level));
  if (isAtTop({level, pet->pet_close}, m_bonds)) {
    m_bondBar->setPercent(LoadingBar::kFull);
    m_bondText->setText("0/0");
    m_level->setText(std::to_string(growth::kTopBondLevel));
    // Writes to the pet, not just to the labels: a full bar one level below the top becomes the
    // top level, and the bonus rows below are read for it.
    pet->pet_close_level = growth::kTopBondLevel;
  } else if (const int need = m_bonds.need(level); need > 0) {
    m_bondText->setText(std::to_string(pet->pet_close) + "/" + std::to_string(need));
    m_bondBar->setPercent(percentOf(pet->pet_close, need));
  } else {
    // A level with no need has no progress to show, and nothing is divided by zero.
    m_bondText->setText("0/0");
    m_bondBar->setPercent(0);
  }

  const PetManager& pets = *PetManager::getInstence();
  const Widget* panel = m_body->find("Image_shuxin");
  for (const BonusRow& row : kBonuses) {
    // At bond level 4 the plain rows show the bonus of level 4 and the "_1" rows that of level 5.
    const int now = pets.getPetPlay(row.attribute, pet->pet_close_level);
    const int next = pets.getPetPlay(row.attribute, pet->pet_close_level + 1);
    panel->find(row.name)->find<Label>(row.valueName)->setText(bonusText(now, row.isPercent));
    panel->find(std::string(row.name) + "_1")->find<Label>(row.valueName)->setText(bonusText(next, row.isPercent));
  }
}

void PetStrengthWanShua::OnPlayArmature(bool crit, int gain) { floatGain(m_overlay, crit ? kCritGain : kGain, kGainPlace, gain); }

void PetStrengthWanShua::OnSPetPlay(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SPetPlay>(data, len);
  if (m_reports.empty()) return;
  // Copied and taken off the queue before the result is checked. A refusal must use up its report
  // too, or the next reply would be matched to the wrong one.
  const Report report = m_reports.front();
  m_reports.pop_front();
  if (!succeeded(reply)) return undo(report);
  // The server played the same steps; its totals are the ones to keep.
  PetItem* pet = PetManager::getInstence()->findPet(report.petId);
  // Level and progress belong together, so they are taken over only when both came.
  if (pet && reply->has_pet_close() && reply->has_pet_close_level()) keepBond(*pet, reply->pet_close(), reply->pet_close_level());
  if (reply->has_prop_change())
    CGlobalPropInfo::GetInstance()->propChange(reply->prop_change().prop_id(), reply->prop_change().prop_number());
  updateExp();
}

// Puts back the bond from before the press and returns the toys: with 2 left in the bag and 3
// reported, the count goes back to 5.
void PetStrengthWanShua::undo(const Report& report) {
  if (PetItem* pet = PetManager::getInstence()->findPet(report.petId)) {
    pet->pet_close_level = report.before.level;
    pet->pet_close = report.before.close;
  }
  CGlobalPropInfo* bag = CGlobalPropInfo::GetInstance();
  bag->propChange(report.propId, bag->propNum(report.propId) + report.used);
  // A used-up toy has lost its cell, so the list and strip are built again, after the bag has its
  // count back.
  m_toys = careItemsOf(growth::kToyEffect);
  updatePlayScroll();
  updateExp();
}
