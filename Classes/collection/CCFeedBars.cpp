// The feeding screen's bars, and what a feed or a play brings: the replies, the items used up, the bars' climb and the gains
// that float up from the pet.

#include "collection/CCFeedLayer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/PetStrengthSuccess.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PetManager.h"
#include "data/QorEvent.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Widgets.h"
#include "net/msg/Reply.h"
#include "net/msg/pet.pb.h"
#include "ui/QorEventCenter.h"
#include "ui/cells/RewardCell.h"
#include "ui/icons/PetIconFeed.h"
#include "ui/icons/Stars.h"

using namespace engine;
using namespace engine::act;

namespace {

// Steps over which one queued gain is spread: a gain of 40 moves its bar by 4 at each call of
// climb.
constexpr int kFramesPerStep = 10;
/// Above the feeding screen.
constexpr int kGrowthResultZ = CCFeedLayer::kTag + 1;
constexpr const char* kBurst = "TX_nulizengjia";

std::string ofTotal(int part, int whole) { return std::to_string(part) + "/" + std::to_string(whole); }
/// A need of 0 would divide by nothing: such a bar shows empty.
float percentOf(float part, float whole) { return whole > 0 && part > 0 ? std::min(part * 100 / whole, 100.f) : 0; }

/// A number in a digit font beside its caption, both floating up from where the caption's right end starts.
struct Gain {
  const char* caption;
  const char* digits;
  Size glyph;
  float scale = 1;
};
constexpr Gain kStriveGain{"petweiyang/WYUI_zi1.png", "petweiyang/WYUI_shuzi1.png", {23, 28}, 1.5f};
constexpr Gain kExpGain{"petweiyang/WYUI_zi2.png", "petweiyang/WYUI_shuzi2.png", {23, 29}};
constexpr Gain kBonusGain{"petweiyang/CWWY_qinmidubaoji.png", "petweiyang/CWWY_num3.png", {23, 28}, 1.5f};
constexpr Gain kBondGain{"petweiyang/CWWY_qinmidu.png", "petweiyang/WYUI_shuzi1.png", {23, 28}};

// Builds one node out of two: the caption ends where the node is placed and the number begins
// there, so the pair stays joined at that point whatever their widths.
ImageView* gainPicture(const Gain& gain, int amount) {
  ImageView* caption = ImageView::create(gain.caption);
  caption->setAnchorPoint({1, 0.5f});
  caption->setScale(0.7f);
  AtlasLabel* number = AtlasLabel::create(std::to_string(amount), gain.digits, gain.glyph, '0');
  number->setAnchorPoint({0, 0.5f});
  number->setScale(gain.scale);
  // A widget places its children from its own anchor point: here the caption's right end, halfway up.
  caption->addChild(number);
  return caption;
}

}  // namespace

// Shows the stars and strive of the pet at index and makes it the selected one. An index outside
// the list changes nothing. The other two bars are left to OnUpdateExp and OnUpdateLikingExp.
void CCFeedLayer::OnUpdataInfo(int index) {
  if (index < 0 || index >= static_cast<int>(m_pets.size())) return;
  const FeedPet& pet = m_pets[index];
  // The comparison needs the old m_selected, so it comes before the assignment below. Pets with
  // the same config_id share a model, and a refresh of the selected pet keeps the one on show.
  if (index != m_selected && (m_selected < 0 || m_pets[m_selected].config_id != pet.config_id)) {
    OnUpdateArmature(pet.config_id);
  }
  if (m_stars) m_stars->setNum(static_cast<unsigned>(pet.star));
  m_selected = index;
  const PetManager& pets = *PetManager::getInstence();
  // The goal is the strive of the next star, so 30 of 120 fills 25 percent. A pet at kMaxPetStar
  // has no next star: its own star's figure is shown, and the bar is full unless the strive is 0.
  const int target = pet.star < kMaxPetStar ? pets.getStrive(pet.star + 1) : pets.getStrive(pet.star);
  m_feedPanel->find<Label>("Label_nulizhi")->setText(ofTotal(pet.strive, target));
  m_feedPanel->find<LoadingBar>("ProgressBar_nulizhi")
      ->setPercent(pet.strive == 0          ? 0
                   : pet.star < kMaxPetStar ? percentOf(static_cast<float>(pet.strive), static_cast<float>(target))
                                            : 100);
}

// Writes the stored level and experience at once. A climb draws on the same widgets and comes back
// here through its stop when it ends.
void CCFeedLayer::OnUpdateExp(int index) {
  if (index < 0 || index >= static_cast<int>(m_pets.size())) return;
  const FeedPet& pet = m_pets[index];
  m_feedPanel->find<AtlasLabel>("AtlasLabel_lv")->setText(std::to_string(pet.level));
  const int need = levelNeed(pet.level);
  m_feedPanel->find<Label>("Label_exp")->setText(ofTotal(pet.exp, need));
  m_feedPanel->find<LoadingBar>("ProgressBar_exp")->setPercent(percentOf(static_cast<float>(pet.exp), static_cast<float>(need)));
}

void CCFeedLayer::OnUpdateLikingExp(int index) {
  if (index < 0 || index >= static_cast<int>(m_pets.size())) return;
  const FeedPet& pet = m_pets[index];
  m_bondPanel->find<AtlasLabel>("AtlasLabel_lv")->setText(std::to_string(pet.pet_close_level));
  auto* text = m_bondPanel->find<Label>("Label_exp");
  auto* bar = m_bondPanel->find<LoadingBar>("ProgressBar_exp");
  // A level outside the bond table has no need to count towards, so the bar is shown full.
  if (pet.pet_close_level >= 0 && pet.pet_close_level < m_bonds.size()) {
    const int need = bondNeed(pet.pet_close_level);
    text->setText(ofTotal(pet.pet_close, need));
    bar->setPercent(percentOf(static_cast<float>(pet.pet_close), static_cast<float>(need)));
  } else {
    text->setText("0/0");
    bar->setPercent(100);
  }
}

/// A refused feed changes nothing.
void CCFeedLayer::OnSFeedPet(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SFeedPet>(data, len);
  // The flag is lowered before the result is looked at, so a failed reply also ends the wait. A
  // reply that comes while no feed is pending is dropped.
  if (!std::exchange(m_isFeeding, false) || !succeeded(reply)) return;
  OnFeedSuccess(reply->exp(), reply->strive(), reply->level());
}

void CCFeedLayer::OnSPetPlay(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SPetPlay>(data, len);
  if (!std::exchange(m_isPlaying, false) || !succeeded(reply)) return;
  OnPlaySuccess(reply->pet_close(), reply->pet_close_level());
}

// Takes one of the item at index out of the list, the scroll view and the player's store together.
// A cell's tag is the index of its item, and this must hold again when the method returns.
void CCFeedLayer::useUp(std::vector<FeedProp>& items, ScrollView* list, int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  CGlobalPropInfo& store = *CGlobalPropInfo::GetInstance();
  FeedProp& item = items[index];
  --item.count;
  if (item.count > 0) {
    if (auto* cell = list->getChildByTag<RewardCell>(index)) cell->SetNumber(item.count);
    store.propChange(item.item_id, store.propNum(item.item_id) - 1);
    return;
  }
  // The cells after it move up a slot each, taking its tag and place.
  const Size size = list->getSize();
  const float w = size.width / 3;
  const float h = size.height / 2;
  if (Node* gone = list->getChildByTag(index)) gone->removeFromParent();
  // Going upwards frees each tag before the next cell takes it. Slots fill a column from top to
  // bottom: in a view 300 wide and 200 high, w and h are 100, and slot 3 lies at x = 50 + 1 * 100
  // = 150 and y = 200 - 50 - 1 * 100 = 50.
  for (int k = index + 1; k < static_cast<int>(items.size()); ++k) {
    if (Node* cell = list->getChildByTag(k)) {
      cell->setTag(k - 1);
      cell->setPosition({w / 2 + static_cast<float>((k - 1) / 2) * w, size.height - h / 2 - static_cast<float>((k - 1) % 2) * h});
    }
  }
  // item refers into the vector, so its id must be read before the erase.
  store.deleteProp(item.item_id);
  items.erase(items.begin() + index);
  const int n = static_cast<int>(items.size());
  // Two items share a column and an odd one gets its own: 5 items need 5 / 2 + 5 % 2 = 3 columns.
  list->setInnerContainerSize({static_cast<float>(n / 2 + n % 2) * w, size.height});
}

// The arguments are the pet's new totals, not gains. They are stored at once, while the experience
// bar lags behind and climbs from the old values. The food is used up even if no pet is chosen any
// more.
void CCFeedLayer::OnFeedSuccess(int exp, int strive, int level) {
  ++profile().pet_feed_times;
  m_feedsLeft->setText(std::to_string(m_feedLimit - profile().pet_feed_times));
  useUp(m_foods, m_foodList, m_food);
  if (m_foods.size() <= kFoodsInView) {
    m_foodPanel->find("Image_left1")->setVisible(false);
    m_foodPanel->find("Image_right1")->setVisible(false);
  }

  FeedPet* pet = chosen();
  if (!pet) return;
  const int oldStrive = pet->strive;
  const int oldExp = pet->exp;
  const int oldLevel = pet->level;
  const bool changed = exp != oldExp || level != oldLevel;
  pet->exp = exp;
  pet->strive = strive;
  pet->level = level;
  PetManager& pets = *PetManager::getInstence();
  const int oldStar = pet->star;
  // These are copies because stored is changed in place, and the result screen needs the pet from
  // before and after the feed. They stay empty when PetManager lacks the pet, and then no result
  // is shown.
  std::optional<PetItem> before, after;
  if (PetItem* stored = pets.findPet(pet->pet_id)) {
    before = *stored;
    stored->exp = exp;
    stored->strive = strive;
    stored->level = level;
    after = *stored;
  }
  // The star follows from the strive and must be set before the icon and OnUpdataInfo read it.
  pet->star = pets.getStar(strive);
  if (auto* icon = m_petList->getChildByTag<PetIconFeed>(m_selected)) icon->SetInfo(pet->star, pet->level, pet->advance);
  OnUpdataInfo(m_selected);
  OnPlayArmature(m_feedGain, strive - oldStrive);
  if (pet->star != oldStar && before && after) {
    PetStrengthSuccess* result = PetStrengthSuccess::getInstence();
    runningScene()->addChild(result, kGrowthResultZ);
    result->show(*before, *after, PetStrengthSuccess::kStarUpTitle);
  }

  // The climb starts at the old level with that level's need, though the pet already holds the new
  // values. When push returns false, the bar's level, its need and the timer are left as they are.
  if (!changed || !m_expBar.push(static_cast<float>(oldExp), static_cast<float>(m_feedGain))) return;
  m_expBar.level = oldLevel;
  m_expBar.need = static_cast<float>(levelNeed(oldLevel));
  schedule(&CCFeedLayer::OnExpTime);
}

void CCFeedLayer::OnPlaySuccess(int pet_close, int pet_close_level) {
  useUp(m_toys, m_toyList, m_toy);
  FeedPet* pet = chosen();
  if (!pet) return;
  const int oldBond = pet->pet_close;
  const int oldLevel = pet->pet_close_level;
  const bool changed = pet_close != oldBond || pet_close_level != oldLevel;
  pet->pet_close = pet_close;
  pet->pet_close_level = pet_close_level;
  if (PetItem* stored = PetManager::getInstence()->findPet(pet->pet_id)) {
    stored->pet_close = pet_close;
    stored->pet_close_level = pet_close_level;
    // A bond level is in the pet's figures, which an open picker or team shows.
    if (pet_close_level != oldLevel) QorEventCenter::getInstence()->dispatchEvent(EVENT_PET_CHANGED);
  }
  if (changed && m_bondBar.push(static_cast<float>(oldBond), static_cast<float>(m_playGain))) {
    m_bondBar.level = oldLevel;
    m_bondBar.need = static_cast<float>(bondNeed(oldLevel));
    schedule(&CCFeedLayer::OnExpTimePlay);
  }
  OnPlayArmature(m_isBonus, m_playGain);
}

// Moves a bar one step and returns false when the climb is over. It counts in the bar's own level
// and need, which may lag behind the pet's; stop drops the waiting gains and writes the stored
// figures.
bool CCFeedLayer::climb(BarClimb& bar, AtlasLabel* level, Label* text, LoadingBar* fill, bool isBond) {
  const auto stop = [&] {
    bar.queue.clear();
    isBond ? OnUpdateLikingExp(m_selected) : OnUpdateExp(m_selected);
    return false;
  };
  const int t = bar.tick++;
  // Ten steps finish the front gain. It stays in the queue until here, so fewer than two entries
  // means that none is waiting.
  if (t == kFramesPerStep) {
    if (bar.queue.size() < 2) return stop();
    bar.queue.pop_front();
    bar.start = bar.queue.front().start;
    bar.gain = bar.queue.front().gain;
    bar.tick = 0;
  }
  const float value = bar.start + bar.gain * static_cast<float>(bar.tick) / kFramesPerStep;
  // From 80 with a gain of 40 and a need of 100, the fifth step reaches 100: the gain becomes 40 -
  // 20 = 20 and the start 0, so the tenth step ends at 20 in the next level. A need of 0 would
  // count as reached on every step, hence the second test.
  if (bar.need <= value && bar.need > 0) {
    bar.gain -= bar.need - bar.start;
    ++bar.level;
    // The climb ends early once the bar's level reaches the player's own.
    if (bar.level >= profile().nLevel) return stop();
    bar.start = 0;
    bar.need = static_cast<float>(isBond ? bondNeed(bar.level) : levelNeed(bar.level));
    level->setText(std::to_string(bar.level));
  }
  text->setText(ofTotal(static_cast<int>(value), static_cast<int>(bar.need)));
  // A need of 0 shows a full bar here, where percentOf alone would give an empty one.
  fill->setPercent(bar.need <= 0 ? 100 : percentOf(value, bar.need));
  return true;
}

// The elapsed time is not used: progress counts calls, so the speed of the climb depends on how
// often the scheduler calls.
void CCFeedLayer::OnExpTime(float) {
  if (!climb(m_expBar, m_feedPanel->find<AtlasLabel>("AtlasLabel_lv"), m_feedPanel->find<Label>("Label_exp"),
             m_feedPanel->find<LoadingBar>("ProgressBar_exp"), false)) {
    unschedule(&CCFeedLayer::OnExpTime);
  }
}

void CCFeedLayer::OnExpTimePlay(float) {
  if (!climb(m_bondBar, m_bondPanel->find<AtlasLabel>("AtlasLabel_lv"), m_bondPanel->find<Label>("Label_exp"),
             m_bondPanel->find<LoadingBar>("ProgressBar_exp"), true)) {
    unschedule(&CCFeedLayer::OnExpTimePlay);
  }
}

void CCFeedLayer::playBurst() {
  Armature* model = m_model.get();
  if (!model) return;
  model->play("win");
  Armature* burst = Armature::create(kBurst);
  // The model's origin goes through world space, because the effects node has its own coordinates.
  burst->setPosition(m_effects->convertToNodeSpace(model->convertToWorldSpace({})) + Vec2{-120, 0});
  burst->playByIndex(0);
  burst->setMovementListener([](Armature* armature, MovementEvent event, const std::string&) {
    // The first event other than Start takes the burst away, so it plays once even if its movement
    // loops.
    if (event != MovementEvent::Start) armature->removeFromParent();  // AnimationEvent
  });
  m_effects->addChild(burst);
}

void CCFeedLayer::SetArmature(Node* picture) {
  m_effects->addChild(picture);
  // The picture waits 0.2 seconds, rises by 100 in half a second and removes itself, so no caller
  // has to take it down.
  picture->runAction(sequence({delay(0.2f), moveBy(0.5f, {0, 100}), removeSelf()}));  // OnAnimationOver
}

// The int first argument tells this overload, for a feed, from the one for a play. The experience
// gain floats up even when the strive gained nothing; the burst and the strive picture need a
// positive gain.
void CCFeedLayer::OnPlayArmature(int expGain, int striveGain) {
  Armature* model = m_model.get();
  if (!model) return;
  const Vec2 pet = m_effects->convertToNodeSpace(model->convertToWorldSpace({}));
  if (striveGain > 0) {
    playBurst();
    ImageView* strive = gainPicture(kStriveGain, striveGain);
    strive->setPosition(pet + Vec2{-90, 20});
    SetArmature(strive);
  }
  ImageView* gained = gainPicture(kExpGain, expGain);
  gained->setPosition(pet + Vec2{-120, 50});
  SetArmature(gained);
}

// A bonus adds the burst and changes the caption, digits and place; the number is bondGain either
// way.
void CCFeedLayer::OnPlayArmature(bool bonus, int bondGain) {
  Armature* model = m_model.get();
  if (!model) return;
  const Vec2 pet = m_effects->convertToNodeSpace(model->convertToWorldSpace({}));
  if (bonus) playBurst();
  ImageView* gained = gainPicture(bonus ? kBonusGain : kBondGain, bondGain);
  gained->setPosition(pet + (bonus ? Vec2{-50, 50} : Vec2{-90, 50}));
  SetArmature(gained);
}
