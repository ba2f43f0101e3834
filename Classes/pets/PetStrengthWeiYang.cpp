/*
 * Feeds the chosen pet one item per tap and shows its experience and strive. A tap queues a
 * Feeding and sends a request; bag, daily count and pet change when the reply comes, matched to
 * the queue by order. The pet gets its new totals at once, while the experience bar climbs to them
 * over several frames. Feedings answered during a climb wait in m_climbs, and stopExpAnimation
 * brings the labels back to the pet's stored values.
 */
#include "pets/PetStrengthWeiYang.h"

#include <algorithm>

#include "data/Config.h"
#include "data/FoodShopRules.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PetGrowthRules.h"
#include "data/PetManager.h"
#include "data/PropManger.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "pets/PetStrenthPulic.h"
#include "shell/Feature.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"

using namespace engine;

namespace {

// One feeding's gain is spread over ten ticks of OnExpTime, whatever its size.
constexpr int kFramesPerFeeding = 10;
constexpr Color kCaptionColor{252, 176, 35};
constexpr float kCaptionFontSize = 18;
/// Below the icon, where the strip leaves room.
constexpr Vec2 kCaptionPlace{0, -56};
/// Where the floating numbers start, by the right end of their captions, in the tab's canvas.
constexpr Vec2 kStriveGainPlace{940, 310};
constexpr Vec2 kExpGainPlace{940, 370};

const FloatingGain kStriveGain{"fanyi/siyang/CWWY_nulizhi.png", "siyang/CWWY_num1.png", {23, 28}};
const FloatingGain kExpGain{"fanyi/siyang/CWWY_jingyan.png", "siyang/CWWY_num2.png", {23, 29}};

std::string ofTotal(int part, int whole) { return std::to_string(part) + "/" + std::to_string(whole); }

// 30 of 120 gives 25. A whole of zero gives 0 instead of a division by zero; values above the
// whole are not cut off here.
float percentOf(float part, float whole) { return whole > 0 ? part * 100 / whole : 0; }

}  // namespace

bool PetStrengthWeiYang::init() {
  m_levels = DataTable("AllData/st_pet_level_config.json", "AllData/st_pet_level_config.json   failure!");
  m_body = addTabLayout("pet_strength_siyang.json")->child("ImageView_BG");
  m_overlay = TouchGroup::create();
  addChild(m_overlay, 9999);
  m_strip =
      CareStrip(m_body->find<ScrollView>("ScrollView_gundong"), m_body->find("Image_jiantou"), m_body->find("Image_jiantou2"));
  m_body->find<ScrollView>("ScrollView_gundong")->addEventListener(this, &PetStrengthWeiYang::OnScrollViewEventFood);
  m_left = m_body->find<Label>("Label_num1");
  m_level = m_body->find<Label>("Label_num");
  m_expText = m_body->find<Label>("Label_shuzi");
  m_striveText = m_body->find<Label>("Label_shuzi2");
  m_expBar = m_body->find("Image_LV")->find<LoadingBar>("ProgressBar_LV");
  m_striveBar = m_body->find("Image_nulizhi")->find<LoadingBar>("ProgressBar_ap");
  m_body->find("Button_buy")->onTap(this, &PetStrengthWeiYang::OnOpenShop);
  // The two fills below use the labels and the strip, so they come after those are bound.
  updateFoodTimes();
  updateFoodScroll();
  m_replies.on(game_cmd::SFeedPet, &PetStrengthWeiYang::OnSFeedPet);
  return true;
}

void PetStrengthWeiYang::updateSelectPet(PetItem* pet) {
  if (!pet) return;
  // Waiting climbs belong to the pet that was on show, so they are dropped when another is chosen.
  // Choosing the same pet again lets its climb go on.
  if (pet->pet_id != m_petId) stopExpAnimation();
  m_petId = pet->pet_id;
  updateExp();
}

PetItem* PetStrengthWeiYang::chosenPet() const { return PetManager::getInstence()->findPet(m_petId); }

// Row 0 holds level 1, so the level must be at least 1.
int PetStrengthWeiYang::levelExp(int level) const { return m_levels[level - 1].integer("exp"); }

int PetStrengthWeiYang::feedingsLeft() const { return m_limit - profile().pet_feed_times; }

void PetStrengthWeiYang::updateFoodScroll() {
  // The tag of a cell is used as an index into this list, so the strip is built from it in the
  // same step.
  m_foods = careItemsOf(growth::kFoodEffect);
  m_strip.build(m_foods, [this](RewardCell* cell, const FeedProp& food) {
    ImageView* plate = ImageView::create("siyang/CWWY_jingyanbeijing.png");
    plate->setPosition(kCaptionPlace);
    cell->addChild(plate);
    Label* caption =
        Label::create("exp+" + std::to_string(PropManger::getInstence()->getPropConfig(food.nPropId)->param1), kCaptionFontSize);
    caption->setColor(kCaptionColor);
    caption->setPosition(kCaptionPlace);
    cell->addChild(caption);
    cell->onTap(this, &PetStrengthWeiYang::OnClickFood);
  });
}

void PetStrengthWeiYang::updateFoodTimes() {
  // The limit follows the VIP level and is worked out before feedingsLeft, which subtracts from
  // it.
  m_limit = growth::feedingsPerDay(profile().nVIP);
  m_left->setText(std::to_string(feedingsLeft()));
  m_body->find<Label>("Label_num1_1")->setText(std::to_string(m_limit));
}

void PetStrengthWeiYang::OnClickFood(Widget* sender) {
  const int index = sender->getTag();
  const PetItem* pet = chosenPet();
  if (!pet || index < 0 || index >= static_cast<int>(m_foods.size()) || !m_levels.isLoaded()) return;
  const FeedProp& food = m_foods[static_cast<std::size_t>(index)];
  // The birthday cake may be fed with no feedings left, and OnFeedSuccess does not count it
  // either. The level check below applies to it as well.
  if (feedingsLeft() <= 0 && food.nPropId != growth::kBirthdayCake) return (void)showMessage("Feed_Over");
  if (!growth::canFeed(*pet, profile().nLevel)) return (void)showMessage("Feed_Not");

  // The experience is noted now because the item may have left m_foods by the time the reply
  // comes. Several feedings can be on their way at once.
  m_feedings.push_back({pet->pet_id, food.nPropId, PropManger::getInstence()->getPropConfig(food.nPropId)->param1});
  pro_pet::CFeedPet request;
  request.set_pet_id(pet->pet_id);
  request.set_prop_id(food.nPropId);
  GAME_SEND(game_cmd::CFeedPet, &request, true);
  log("m_current_pet->pet_id == %d", pet->pet_id);
  log("(*iteProp)->nPropId == %d", food.nPropId);
}

void PetStrengthWeiYang::OnScrollViewEventFood(ScrollView*, ScrollEvent event) { m_strip.onScroll(event); }

void PetStrengthWeiYang::OnOpenShop() { openFeature(Feature::PetFoodShop, kFeedTabFoodShop); }

void PetStrengthWeiYang::OnSFeedPet(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SFeedPet>(data, len);
  if (m_feedings.empty()) return;
  const Feeding feeding = m_feedings.front();
  // Taken off before the result is checked, so that a refused feeding does not shift the replies
  // after it.
  m_feedings.erase(m_feedings.begin());
  if (!succeeded(reply)) return;
  // Only the totals that came: a missing one leaves the pet's own.
  const PetItem* pet = PetManager::getInstence()->findPet(feeding.petId);
  // With the pet gone the reply's value is passed on as it is: OnFeedSuccess still has the count
  // and the bag to update before it stops for the missing pet.
  const auto total = [pet](bool present, int value, int PetItem::*kept) { return present || !pet ? value : pet->*kept; };
  OnFeedSuccess(feeding, total(reply->has_exp(), reply->exp(), &PetItem::exp),
                total(reply->has_strive(), reply->strive(), &PetItem::strive),
                total(reply->has_level(), reply->level(), &PetItem::level));
  if (PetStrenthPulic* hub = getPubic()) hub->OnPlayAnimation();
}

void PetStrengthWeiYang::OnFeedSuccess(const Feeding& feeding, int exp, int strive, int level) {
  if (feeding.propId != growth::kBirthdayCake) ++profile().pet_feed_times;
  m_left->setText(std::to_string(feedingsLeft()));

  // The server took one of the item; so does the bag here.
  CGlobalPropInfo* bag = CGlobalPropInfo::GetInstance();
  // Searched by item id, since earlier replies may have removed cells and moved the indexes since
  // the tap.
  const auto food = std::ranges::find(m_foods, feeding.propId, &FeedProp::nPropId);
  if (food != m_foods.end()) {
    const int index = static_cast<int>(food - m_foods.begin());
    if (--food->nCount > 0) {
      m_strip.cell(index)->SetNumber(food->nCount);
      bag->propChange(feeding.propId, food->nCount);
    } else {
      // With the last one eaten, the cell, the bag entry and the list entry go together. The index
      // was taken before the erase, which makes the iterator invalid.
      m_strip.removeCell(index);
      bag->deleteProp(feeding.propId);
      m_foods.erase(food);
      if (m_foods.size() <= 2) m_strip.hideArrows();
    }
  } else {
    // The item is no longer in the list, so the bag is lowered directly, and not below 0.
    bag->propChange(feeding.propId, std::max(0, bag->propNum(feeding.propId) - 1));
  }

  PetItem* pet = PetManager::getInstence()->findPet(feeding.petId);
  if (!pet) return;
  // The old values are kept for the climb and the strive gain, as the writes below replace them.
  const int oldExp = pet->exp;
  const int oldStrive = pet->strive;
  const int oldLevel = pet->level;
  const bool grew = exp != oldExp || level != oldLevel;
  pet->exp = exp;
  pet->strive = strive;
  pet->level = level;
  // A pet that is no longer on show has its new totals; just the display is skipped.
  if (feeding.petId != m_petId) return;

  // When neither experience nor level moved, the gain is 0, whatever the item promises.
  const float gain = grew ? static_cast<float>(feeding.exp) : 0;
  OnPlayArmature(static_cast<int>(gain), strive - oldStrive);
  m_climbs.push_back({static_cast<float>(oldExp), gain});
  // More than one entry means a climb is already running; it will fetch this one when it is done.
  if (m_climbs.size() != 1) return;
  m_climbLevel = oldLevel;
  m_frame = 0;
  m_start = static_cast<float>(oldExp);
  m_gain = gain;
  m_levelExp = static_cast<float>(levelExp(oldLevel));
  schedule(&PetStrengthWeiYang::OnExpTime);
}

void PetStrengthWeiYang::OnExpTime(float) {
  // Compared before it is raised, so ten ticks draw frames 1 to 10 and the eleventh moves on to
  // the next feeding or stops.
  if (m_frame++ == kFramesPerFeeding) {
    // Entry 0 stands for the climb in progress and stays until the end, which keeps OnFeedSuccess
    // from starting a second one. The next to run is therefore at 1.
    if (m_climbs.size() < 2) return stopExpAnimation();
    m_start = m_climbs[1].fStart;
    m_gain = m_climbs[1].fGain;
    m_climbs.erase(m_climbs.begin() + 1);
    m_frame = 0;
  }
  const float shown = m_start + m_gain * static_cast<float>(m_frame) / kFramesPerFeeding;
  if (m_levelExp > 0 && shown >= m_levelExp) {
    // The part that filled the old level is taken off the gain. From 80 with a gain of 50 and a
    // level of 100, frame 4 reaches 100; 20 is taken off, and the remaining 30 counts from 0, so
    // frame 10 ends at 30.
    m_gain -= m_levelExp - m_start;
    // On reaching the player's own level the climb ends early, and the labels jump to the stored
    // values.
    if (++m_climbLevel >= profile().nLevel) return stopExpAnimation();
    m_start = 0;
    m_levelExp = static_cast<float>(levelExp(m_climbLevel));
    m_level->setText(std::to_string(m_climbLevel));
  }
  m_expText->setText(ofTotal(static_cast<int>(shown), static_cast<int>(m_levelExp)));
  m_expBar->setPercent(m_levelExp > 0 ? percentOf(shown, m_levelExp) : LoadingBar::kFull);
}

void PetStrengthWeiYang::stopExpAnimation() {
  unschedule(&PetStrengthWeiYang::OnExpTime);
  // An empty list lets the next feeding start a new climb. The labels are then set from the pet,
  // wherever the climb had stopped.
  m_climbs.clear();
  updateExp();
}

void PetStrengthWeiYang::updateExp() {
  const PetItem* pet = chosenPet();
  if (!pet) return;
  m_level->setText(std::to_string(pet->level));
  // Raised to at least 1 so that the row index does not go below 0.
  const int fills = levelExp(std::max(pet->level, 1));
  m_expText->setText(ofTotal(pet->exp, fills));
  m_expBar->setPercent(pet->exp > 0 ? percentOf(static_cast<float>(pet->exp), static_cast<float>(fills)) : 0);

  const PetManager& pets = *PetManager::getInstence();
  const int star = pet->getStar();
  // The bar runs towards the next star's strive, or towards the maximum once the pet has its last
  // star.
  const int cap = star > kMaxPetStar - 1 ? pets.getPetMaxStrive() : pets.getStrive(star + 1);
  m_striveText->setText(ofTotal(pet->strive, cap));
  // percentOf does not limit its result, so a strive above the cap is set to full here.
  m_striveBar->setPercent(pet->strive == 0 ? 0 : pet->strive > cap ? LoadingBar::kFull : percentOf(pet->strive, cap));
}

// The strive number appears only for a real gain; the experience number appears each time, even as
// 0.
void PetStrengthWeiYang::OnPlayArmature(int expGain, int striveGain) {
  if (striveGain > 0) floatGain(m_overlay, kStriveGain, kStriveGainPlace, striveGain);
  floatGain(m_overlay, kExpGain, kExpGainPlace, expGain);
}
