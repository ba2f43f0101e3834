// The feeding screen's three lists: the foods and the toys that the bag holds, each with its effect, and the strip of pets
// to feed, with the arrows at the ends of each. The screen fills them when it opens and again after each use.

#include <algorithm>
#include <string>

#include "collection/CCFeedLayer.h"
#include "data/GlobalPropInfo.h"
#include "data/Language.h"
#include "data/PetGrowthRules.h"
#include "data/PetManager.h"
#include "data/PropManger.h"
#include "engine/ui/Widgets.h"
#include "ui/cells/RewardCell.h"
#include "ui/icons/PetIconFeed.h"

using namespace engine;

namespace {

constexpr int kRewardItem = 5;
constexpr int kFighting = 2;
// A view holds three columns of two rows, as layGrid divides it, so the seventh toy is the first
// to lie outside.
constexpr int kToysInView = 6;
constexpr int kPetsInView = 5;
constexpr float kCellScale = 0.9f;
constexpr Vec2 kCaptionPlace{0, 30};
constexpr Color kCaptionColor{252, 176, 35};
constexpr float kFoodCaptionSize = 18;
constexpr float kToyCaptionSize = 12;

const PropConfig* itemOf(int itemId) { return PropManger::getInstence()->getPropConfig(itemId); }

}  // namespace

// Appends without clearing, so the vectors must be empty on entry; a second call would list
// everything twice. Items without a config or with no stock are left out.
void CCFeedLayer::loadLists() {
  for (const auto& [id, item] : CGlobalPropInfo::GetInstance()->tagProp) {
    const PropConfig* config = itemOf(id);
    if (!config || item.nNumber <= 0) continue;
    if (config->effect == growth::kFoodEffect) m_foods.push_back({item.nNumber, id});
    if (config->effect == growth::kToyEffect) m_toys.push_back({item.nNumber, id});
  }
  // Higher ids come first: 10, 30, 20 becomes 30, 20, 10. Ids are keys of the bag's map, so there
  // are no ties.
  const auto comFeedProp = [](const FeedProp& a, const FeedProp& b) { return a.item_id > b.item_id; };
  std::ranges::sort(m_foods, comFeedProp);
  std::ranges::sort(m_toys, comFeedProp);

  PetManager& pets = *PetManager::getInstence();
  for (const auto& [id, pet] : pets.my_pets) {
    const PetConfig* config = pets.getPetConfig(pet.config_id);
    // Pets whose config is missing or has form 0 do not appear on the strip and so cannot be
    // chosen.
    if (!config || config->form == 0) continue;
    // The values are copied, so a later change in PetManager does not reach the screen until the
    // entry here is updated as well.
    m_pets.push_back({.config_id = pet.config_id,
                      .pet_id = pet.pet_id,
                      .star = pet.getStar(),
                      .level = pet.level,
                      .exp = pet.exp,
                      .status = pet.status,
                      .advance = pet.advance,
                      .strive = pet.strive,
                      .pet_close_level = pet.pet_close_level,
                      .pet_close = pet.pet_close});
  }
  // Fighting pets first, then the higher level; equals keep no particular order.
  const auto comFeedPet = [](const FeedPet& a, const FeedPet& b) {
    // Status decides before level: a fighting pet of level 10 stands ahead of an idle one of level
    // 50. When both or neither fight, level decides.
    if ((a.status == kFighting) != (b.status == kFighting)) return a.status == kFighting;
    return a.level > b.level;
  };
  // The order must be settled before the strip is built, since positions in m_pets become the icon
  // tags and the value of m_selected.
  std::ranges::stable_sort(m_pets, comFeedPet);
}

// Rebuilds the whole list from items, so it can be called again after a change. Cells fill each
// column from top to bottom and then move right, since the list scrolls sideways.
void CCFeedLayer::layGrid(ScrollView* list, const std::vector<FeedProp>& items, bool isFood) {
  list->removeAllChildren();
  const Size size = list->getSize();
  const float w = size.width / 3;
  const float h = size.height / 2;
  const int n = static_cast<int>(items.size());
  for (int k = 0; k < n; ++k) {
    RewardCell* cell = RewardCell::create(kRewardItem, items[k].item_id, items[k].count);
    cell->setScale(kCellScale);
    // k / 2 is the column and k % 2 the row, with y counted upwards. In a view of 300 x 200, w and
    // h are 100, so k = 3 lands at (150, 50), the lower place of the second column.
    cell->setPosition({w / 2 + static_cast<float>(k / 2) * w, size.height - h / 2 - static_cast<float>(k % 2) * h});
    // The tap handlers use this tag as an index into the vector, so the grid must be laid again
    // whenever entries are removed or reordered.
    cell->setTag(k);
    // Toy cells start untouchable because the screen opens in feed mode; OnSwitchEatOrPlay turns
    // them on.
    cell->setTouchEnabled(isFood);
    cell->onTap(this, isFood ? &CCFeedLayer::OnClickFood : &CCFeedLayer::OnClickPlay);
    addAt(cell, ImageView::create("siyang/CWWY_jingyanbeijing.png"), kCaptionPlace);
    const PropConfig* config = itemOf(items[k].item_id);
    const int value = config ? config->param1 : 0;
    Label* caption = addAt(cell,
                           Label::create(isFood ? "exp+" + std::to_string(value) : lang("Liking_X", value, value),
                                         isFood ? kFoodCaptionSize : kToyCaptionSize),
                           kCaptionPlace);
    caption->setColor(kCaptionColor);
    list->addChild(cell);
  }
  // An odd count rounds up to a full column: 7 items need 4 columns, one more than the view shows.
  // An empty list gives a width of 0.
  list->setInnerContainerSize({static_cast<float>(n / 2 + n % 2) * w, size.height});
}

// The list starts at its left end, so only the right arrow can be needed: 6 foods fit the view and
// hide it, 7 show it.
void CCFeedLayer::buildFoodGrid() {
  layGrid(m_foodList, m_foods, true);
  m_foodPanel->find("Image_left1")->setVisible(false);
  m_foodPanel->find("Image_right1")->setVisible(m_foods.size() > kFoodsInView);
}

void CCFeedLayer::buildToyGrid() {
  layGrid(m_toyList, m_toys, false);
  m_toyPanel->find("Image_left1")->setVisible(false);
  m_toyPanel->find("Image_right1")->setVisible(false);
}

void CCFeedLayer::buildPetStrip() {
  Widget* strip = m_body->find("Image_xiadiban");
  m_petList = strip->find<ScrollView>("ScrollView_pet");
  m_petList->addEventListener(this, &CCFeedLayer::OnScrollViewEventPet);
  // The pitch is the width of the icon background plus a gap of 2, cut to a whole number. A width
  // of 100 gives 102, so icons are centred at 51, 153 and 255, and three of them need a content
  // width of 306.
  const int pitch = static_cast<int>(Picture::load("pet/bgbigicon.png").size().width + 2);
  const float height = m_petList->getSize().height;
  for (int k = 0; k < static_cast<int>(m_pets.size()); ++k) {
    const FeedPet& pet = m_pets[k];
    // The first icon is created as selected, matching bindPanels, which shows pet 0.
    PetIconFeed* icon = PetIconFeed::create(pet.config_id, pet.star, pet.level, pet.advance, k == 0, pet.status == kFighting);
    icon->setPosition({static_cast<float>(pitch / 2 + k * pitch), height / 2});
    icon->setTag(k);
    icon->setTouchEnabled(true);
    icon->onTap(this, &CCFeedLayer::OnClickPet);
    m_petList->addChild(icon);
  }
  m_petList->setInnerContainerSize({static_cast<float>(pitch * static_cast<int>(m_pets.size())), height});
  Widget* left = strip->find("Image_left1");
  Widget* right = strip->find("Image_right1");
  left->setVisible(false);
  right->setVisible(m_pets.size() > kPetsInView);
  left->setZOrder(2);
  right->setZOrder(2);
  // Each of these two pictures follows one arrow, the first the left and the second the right;
  // OnScrollViewEventPet keeps the same pairing.
  strip->find("Image_41_0")->setVisible(left->isVisible());
  strip->find("Image_41")->setVisible(right->isVisible());
}

// Movement shows both arrows, and reaching or bouncing at an end hides the one on that side. With
// 6 foods or fewer, movement hides both.
void CCFeedLayer::OnScrollViewEventFood(ScrollView*, ScrollEvent event) {
  Widget* left = m_foodPanel->find("Image_left1");
  Widget* right = m_foodPanel->find("Image_right1");
  const bool scrolls = m_foods.size() > kFoodsInView;
  if (event == ScrollEvent::Scrolling) {
    left->setVisible(scrolls);
    right->setVisible(scrolls);
  }
  if (event == ScrollEvent::ScrollToLeft || event == ScrollEvent::BounceLeft) left->setVisible(false);
  if (event == ScrollEvent::ScrollToRight || event == ScrollEvent::BounceRight) right->setVisible(false);
}

void CCFeedLayer::OnScrollViewEventPlay(ScrollView*, ScrollEvent event) {
  Widget* left = m_toyPanel->find("Image_left1");
  Widget* right = m_toyPanel->find("Image_right1");
  // The count is read at each event, so a toy list that shrinks to 6 loses its arrows at the next
  // movement.
  const bool scrolls = m_toys.size() > kToysInView;
  if (event == ScrollEvent::Scrolling) {
    left->setVisible(scrolls);
    right->setVisible(scrolls);
  }
  if (event == ScrollEvent::ScrollToLeft || event == ScrollEvent::BounceLeft) left->setVisible(false);
  if (event == ScrollEvent::ScrollToRight || event == ScrollEvent::BounceRight) right->setVisible(false);
}

void CCFeedLayer::OnScrollViewEventPet(ScrollView*, ScrollEvent event) {
  Widget* strip = m_body->find("Image_xiadiban");
  Widget* left = strip->find("Image_left1");
  Widget* right = strip->find("Image_right1");
  const bool scrolls = m_pets.size() > kPetsInView;
  if (event == ScrollEvent::Scrolling) {
    left->setVisible(scrolls);
    right->setVisible(scrolls);
  }
  if (event == ScrollEvent::ScrollToLeft || event == ScrollEvent::BounceLeft) left->setVisible(false);
  if (event == ScrollEvent::ScrollToRight || event == ScrollEvent::BounceRight) right->setVisible(false);
  // Must come after the arrows are settled, because the pictures copy their final state.
  strip->find("Image_41_0")->setVisible(left->isVisible());
  strip->find("Image_41")->setVisible(right->isVisible());
}
