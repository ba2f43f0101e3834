#include "collection/CCFeedLayer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "collection/CCFeedShopLayer.h"
#include "data/FoodShopRules.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "data/PetManager.h"
#include "data/PropManger.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Picture.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "pets/PetStrengthSuccess.h"
#include "ui/HelpBook.h"
#include "ui/UIDialogLayer.h"
#include "ui/cells/RewardCell.h"
#include "ui/icons/IconParts.h"
#include "ui/icons/PetIconFeed.h"
#include "ui/icons/Stars.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr int kFoodEffect = 16;
constexpr int kToyEffect = 22;
constexpr int kRewardItem = 5;
constexpr int kFighting = 2;
constexpr int kPlayLevel = 60;
constexpr int kFoodsInView = 6;
constexpr int kToysInView = 6;
constexpr int kPetsInView = 5;
constexpr int kFramesPerStep = 10;
constexpr float kShiftX = -120;  // The screen's own place; its canvas and the pet are placed against it.
constexpr float kCellScale = 0.9f;
constexpr Vec2 kCaptionPlace{0, 30};
constexpr Color kCaptionColor{252, 176, 35};
constexpr float kFoodCaptionSize = 18;
constexpr float kToyCaptionSize = 12;
constexpr float kModelScale = 0.9f;
constexpr int kEffectsZ = 10;
/// Above the feeding screen.
constexpr int kGrowthResultZ = CCFeedLayer::kTag + 1;
constexpr const char* kBurst = "TX_nulizengjia";

Vec2 canvasCorner() { return {visibleSize().width / 2 - 480, visibleSize().height / 2 - 320}; }

std::string ofTotal(int part, int whole) { return std::to_string(part) + "/" + std::to_string(whole); }
/// A need of 0 would divide by nothing: such a bar shows empty.
float percentOf(float part, float whole) { return whole > 0 && part > 0 ? std::min(part * 100 / whole, 100.f) : 0; }

const PropConfig* itemOf(int itemId) { return PropManger::getInstence()->getPropConfig(itemId); }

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

ImageView* gainPicture(const Gain& gain, int amount) {
  ImageView* caption = ImageView::create(gain.caption);
  caption->setAnchorPoint({1, 0.5f});
  caption->setScale(0.7f);
  AtlasLabel* number = AtlasLabel::create(std::to_string(amount), gain.digits, gain.glyph, '0');
  number->setAnchorPoint({0, 0.5f});
  number->setScale(gain.scale);
  number->setPosition({caption->getContentSize().width, caption->getContentSize().height / 2});
  caption->addChild(number);
  return caption;
}

}  // namespace

void CCFeedLayer::show() {
  removeWindow<CCFeedLayer>(kTag);
  addWindow(create(), kTag);
}

CCFeedLayer::~CCFeedLayer() {
  MsgPool& pool = *MsgPool::getInstence();
  pool.UnregisterMsg(game_cmd::SFeedPet, this);
  pool.UnregisterMsg(game_cmd::SPetPlay, this);
}

bool CCFeedLayer::init() {
  if (!TouchGroup::init()) return false;
  m_levels = DataTable("AllData/st_pet_level_config.json", "AllData/st_pet_level_config.json   failure!");
  m_bonds = DataTable("AllData/st_pet_play.json", "AllData/st_pet_play.json   failure!");
  const DataTable vip("AllData/st_vip.json", "AllData/st_vip.json   failure!");
  // The VIP row is read by its place; a level that the table lacks allows no feeding rather than reading past its end.
  m_feedLimit = vip[profile().nVIP].integer("feed_times");
  loadLists();

  setPositionX(kShiftX);
  // The canvas of 1200 then lies centred on the screen, whose own place is 120 to the left.
  Widget* root = addLayout(this, "pet-weiyang.json", canvasCorner());
  m_body = root->find("ImageView_bg");
  m_body->find("Button_close")->onTap(this, &CCFeedLayer::OnButtonExit);
  m_body->find("Button_bangzhu")->onTap(this, &CCFeedLayer::OnButtonHelp);
  m_modeBox = m_body->find<CheckBox>("CheckBox_1");
  m_modeBox->onTap(this, &CCFeedLayer::OnEatOrPlay);
  m_body->find("Button_buy")->onTap(this, &CCFeedLayer::OnButtonBuy);
  m_toyPanel = m_body->child("Image_wanshua");
  m_toyPanel->setVisible(false);
  m_toyList = m_toyPanel->find<ScrollView>("ScrollView_shiwu");
  m_toyList->setTouchEnabled(false);
  m_foodPanel = m_body->child("Image_shiwudiban");
  m_foodList = m_foodPanel->find<ScrollView>("ScrollView_shiwu");
  m_foodList->setBounceEnabled(true);
  m_feedsLeft = m_foodPanel->find<AtlasLabel>("AtlasLabel_shengyucishu");
  m_foodList->addEventListener(this, &CCFeedLayer::OnScrollViewEventFood);
  m_toyList->addEventListener(this, &CCFeedLayer::OnScrollViewEventPlay);

  buildFoodGrid();
  m_feedsLeft->setText(std::to_string(m_feedLimit - profile().pet_feed_times));
  m_foodPanel->find<AtlasLabel>("AtlasLabel_zongcishu")->setText(std::to_string(m_feedLimit));
  buildPetStrip();
  bindPanels();
  buildToyGrid();

  auto* effects = TouchGroup::create();
  effects->setPosition(canvasCorner());
  addChild(effects, kEffectsZ);
  m_effects = effects;
  addArmatureFile("animation/TX_nulizengjia/TX_nulizengjia.ExportJson");

  MsgPool& pool = *MsgPool::getInstence();
  pool.RegisterMsgCallback(game_cmd::SFeedPet, this, &CCFeedLayer::OnSFeedPet);
  pool.RegisterMsgCallback(game_cmd::SPetPlay, this, &CCFeedLayer::OnSPetPlay);
  return true;
}

void CCFeedLayer::loadLists() {
  for (const auto& [id, item] : CGlobalPropInfo::GetInstance()->tagProp) {
    const PropConfig* config = itemOf(id);
    if (!config || item.nNumber <= 0) continue;
    if (config->effect == kFoodEffect) m_foods.push_back({item.nNumber, id});
    if (config->effect == kToyEffect) m_toys.push_back({item.nNumber, id});
  }
  const auto comFeedProp = [](const FeedProp& a, const FeedProp& b) { return a.item_id > b.item_id; };
  std::ranges::sort(m_foods, comFeedProp);
  std::ranges::sort(m_toys, comFeedProp);

  PetManager& pets = *PetManager::getInstence();
  for (const auto& [id, pet] : pets.my_pets) {
    const PetConfig* config = pets.getPetConfig(pet.config_id);
    if (!config || config->form == 0) continue;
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
    if ((a.status == kFighting) != (b.status == kFighting)) return a.status == kFighting;
    return a.level > b.level;
  };
  std::ranges::stable_sort(m_pets, comFeedPet);
}

void CCFeedLayer::layGrid(ScrollView* list, const std::vector<FeedProp>& items, bool isFood) {
  list->removeAllChildren();
  const Size size = list->getSize();
  const float w = size.width / 3;
  const float h = size.height / 2;
  const int n = static_cast<int>(items.size());
  for (int k = 0; k < n; ++k) {
    RewardCell* cell = RewardCell::create(kRewardItem, items[k].item_id, items[k].count);
    cell->setScale(kCellScale);
    cell->setPosition({w / 2 + static_cast<float>(k / 2) * w, size.height - h / 2 - static_cast<float>(k % 2) * h});
    cell->setTag(k);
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
  list->setInnerContainerSize({static_cast<float>(n / 2 + n % 2) * w, size.height});
}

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
  const int pitch = static_cast<int>(Picture::load("pet/bgbigicon.png").size().width + 2);
  const float height = m_petList->getSize().height;
  for (int k = 0; k < static_cast<int>(m_pets.size()); ++k) {
    const FeedPet& pet = m_pets[k];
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
  strip->find("Image_41_0")->setVisible(left->isVisible());
  strip->find("Image_41")->setVisible(right->isVisible());
}

void CCFeedLayer::bindPanels() {
  Widget* petBase = m_body->find("Image_petdiban");
  m_feedPanel = petBase->find("Image_14_0");
  m_bondPanel = petBase->child("Image_wanshua");
  m_bondPanel->setVisible(false);
  m_bondDetails = m_bondPanel->find("Image_48");
  m_bondDetails->setTouchEnabled(false);
  m_bondDetails->onTap(this, &CCFeedLayer::OnClickXiang);
  // With no pet the star row, the panels and the bars stay as the layout has them, and nothing can be fed.
  if (m_pets.empty()) return;
  m_stars = Stars::create(static_cast<unsigned>(m_pets.front().star));
  m_stars->setPosition({canvasCorner().x + 460, 210});
  addChild(m_stars);
  OnUpdataInfo(0);
  OnUpdateExp(0);
  OnUpdateLikingExp(0);
}

CCFeedLayer::FeedPet* CCFeedLayer::chosen() {
  return m_selected >= 0 && m_selected < static_cast<int>(m_pets.size()) ? &m_pets[m_selected] : nullptr;
}

int CCFeedLayer::levelNeed(int level) const { return m_levels[std::max(level, 1) - 1].integer("exp"); }

int CCFeedLayer::bondNeed(int bondLevel) const { return m_bonds[bondLevel].integer("close"); }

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
  strip->find("Image_41_0")->setVisible(left->isVisible());
  strip->find("Image_41")->setVisible(right->isVisible());
}

void CCFeedLayer::OnEatOrPlay() {
  if (profile().nLevel < kPlayLevel) {
    // The box turns itself after this listener: back to where it was.
    m_modeBox->setSelectedState(!m_modeBox->getSelectedState());
    return (void)showMessage("Pet_Play_60");
  }
  m_isFeedMode = !m_isFeedMode;
  OnSwitchEatOrPlay();
}

void CCFeedLayer::OnSwitchEatOrPlay() {
  const bool feed = m_isFeedMode;
  m_feedPanel->setVisible(feed);
  m_foodPanel->setVisible(feed);
  m_foodList->setTouchEnabled(feed);
  for (const auto& cell : m_foodList->getChildren()) {
    if (auto* widget = dynamic_cast<Widget*>(cell.get())) widget->setTouchEnabled(feed);
  }
  m_bondPanel->setVisible(!feed);
  m_toyPanel->setVisible(!feed);
  m_toyPanel->setTouchEnabled(!feed);
  m_toyList->setTouchEnabled(!feed);
  m_bondDetails->setTouchEnabled(!feed);
  for (const auto& cell : m_toyList->getChildren()) {
    if (auto* widget = dynamic_cast<Widget*>(cell.get())) widget->setTouchEnabled(!feed);
  }
}

void CCFeedLayer::OnClickPet(Widget* icon) {
  const int index = icon->getTag();
  if (index == m_selected || index < 0 || index >= static_cast<int>(m_pets.size())) return;
  if (auto* old = m_petList->getChildByTag<PetIconFeed>(m_selected)) old->SetSele(false);
  if (auto* touched = dynamic_cast<PetIconFeed*>(icon)) touched->SetSele(true);
  // A climb of the experience bar belongs to the pet that was fed; the bond bar's goes on.
  unschedule(&CCFeedLayer::OnExpTime);
  m_expBar.queue.clear();
  OnUpdataInfo(index);
  OnUpdateExp(index);
  OnUpdateLikingExp(index);
}

void CCFeedLayer::OnUpdataInfo(int index) {
  if (index < 0 || index >= static_cast<int>(m_pets.size())) return;
  const FeedPet& pet = m_pets[index];
  if (index != m_selected && (m_selected < 0 || m_pets[m_selected].config_id != pet.config_id)) {
    OnUpdateArmature(pet.config_id);
  }
  if (m_stars) m_stars->setNum(static_cast<unsigned>(pet.star));
  m_selected = index;
  const PetManager& pets = *PetManager::getInstence();
  const int target = pet.star < kMaxPetStar ? pets.getStrive(pet.star + 1) : pets.getStrive(pet.star);
  m_feedPanel->find<Label>("Label_nulizhi")->setText(ofTotal(pet.strive, target));
  m_feedPanel->find<LoadingBar>("ProgressBar_nulizhi")
      ->setPercent(pet.strive == 0          ? 0
                   : pet.star < kMaxPetStar ? percentOf(static_cast<float>(pet.strive), static_cast<float>(target))
                                            : 100);
}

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
  if (pet.pet_close_level >= 0 && pet.pet_close_level < m_bonds.size()) {
    const int need = bondNeed(pet.pet_close_level);
    text->setText(ofTotal(pet.pet_close, need));
    bar->setPercent(percentOf(static_cast<float>(pet.pet_close), static_cast<float>(need)));
  } else {
    text->setText("0/0");
    bar->setPercent(100);
  }
}

void CCFeedLayer::OnUpdateArmature(int configId) {
  if (Armature* old = m_model.get()) old->removeFromParent();
  m_model = nullptr;
  const PetConfig* config = PetManager::getInstence()->getPetConfig(configId);
  if (!config) return;
  Armature* model = Armature::load("pet" + std::to_string(config->icon_id));
  model->setPosition({canvasCorner().x + 452, 237});
  model->setScale(kModelScale);
  addChild(model);
  model->play("stand");
  // A cheer comes back to standing when it has played once (AnimationEventPet).
  model->setMovementListener([](Armature* armature, MovementEvent event, const std::string& movement) {
    if (event == MovementEvent::LoopComplete && movement == "win") armature->play("stand");
  });
  m_model = model;
}

void CCFeedLayer::OnClickFood(Widget* cell) {
  const int index = cell->getTag();
  FeedPet* pet = chosen();
  // No pet, a cell that is gone, or a reply awaited: nothing to send.
  if (!pet || index < 0 || index >= static_cast<int>(m_foods.size()) || m_isFeeding) return;
  if (m_feedLimit - profile().pet_feed_times <= 0) return (void)showMessage("Feed_Over");
  if (profile().nLevel == pet->level && pet->exp == levelNeed(pet->level) - 1 &&
      pet->advance == PetManager::getInstence()->getStrive(kMaxPetStar)) {
    return (void)showMessage("Feed_Not");
  }
  m_food = index;
  const PropConfig* food = itemOf(m_foods[index].item_id);
  m_feedGain = food ? food->param1 : 0;
  m_isFeeding = true;
  pro_pet::CFeedPet request;
  request.set_pet_id(pet->pet_id);
  request.set_prop_id(m_foods[index].item_id);
  GAME_SEND(game_cmd::CFeedPet, &request, true);
}

void CCFeedLayer::OnClickPlay(Widget* cell) {
  const int index = cell->getTag();
  FeedPet* pet = chosen();
  if (!pet || index < 0 || index >= static_cast<int>(m_toys.size()) || m_isPlaying) return;
  m_toy = index;
  const PropConfig* toy = itemOf(m_toys[index].item_id);
  m_playGain = toy ? toy->param1 : 0;
  m_isBonus = toy && toy->param2 >= pet->pet_close_level;
  if (m_isBonus) m_playGain *= 3;
  m_isPlaying = true;
  pro_pet::CPetPlay request;
  request.set_pet_id(pet->pet_id);
  request.set_prop_id(m_toys[index].item_id);
  request.set_prop_number(1);
  GAME_SEND(game_cmd::CPetPlay, &request, true);
}

/// A refused feed changes nothing.
void CCFeedLayer::OnSFeedPet(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SFeedPet>(data, len);
  if (!std::exchange(m_isFeeding, false) || !succeeded(reply)) return;
  OnFeedSuccess(reply->exp(), reply->strive(), reply->level());
}

void CCFeedLayer::OnSPetPlay(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SPetPlay>(data, len);
  if (!std::exchange(m_isPlaying, false) || !succeeded(reply)) return;
  OnPlaySuccess(reply->pet_close(), reply->pet_close_level());
}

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
  for (int k = index + 1; k < static_cast<int>(items.size()); ++k) {
    if (Node* cell = list->getChildByTag(k)) {
      cell->setTag(k - 1);
      cell->setPosition({w / 2 + static_cast<float>((k - 1) / 2) * w, size.height - h / 2 - static_cast<float>((k - 1) % 2) * h});
    }
  }
  store.deleteProp(item.item_id);
  items.erase(items.begin() + index);
  const int n = static_cast<int>(items.size());
  list->setInnerContainerSize({static_cast<float>(n / 2 + n % 2) * w, size.height});
}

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
  std::optional<PetItem> before, after;
  if (PetItem* stored = pets.findPet(pet->pet_id)) {
    before = *stored;
    stored->exp = exp;
    stored->strive = strive;
    stored->level = level;
    after = *stored;
  }
  pet->star = pets.getStar(strive);
  if (auto* icon = m_petList->getChildByTag<PetIconFeed>(m_selected)) icon->SetInfo(pet->star, pet->level, pet->advance);
  OnUpdataInfo(m_selected);
  OnPlayArmature(m_feedGain, strive - oldStrive);
  if (pet->star != oldStar && before && after) {
    PetStrengthSuccess* result = PetStrengthSuccess::getInstence();
    runningScene()->addChild(result, kGrowthResultZ);
    result->show(*before, *after, PetStrengthSuccess::kStarUpTitle);
  }

  if (!changed) return;
  m_expBar.queue.push_back({static_cast<float>(oldExp), static_cast<float>(m_feedGain)});
  if (m_expBar.queue.size() != 1) return;
  m_expBar.level = oldLevel;
  m_expBar.tick = 0;
  m_expBar.start = static_cast<float>(oldExp);
  m_expBar.gain = static_cast<float>(m_feedGain);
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
  }
  if (changed) {
    m_bondBar.queue.push_back({static_cast<float>(oldBond), static_cast<float>(m_playGain)});
    if (m_bondBar.queue.size() == 1) {
      m_bondBar.level = oldLevel;
      m_bondBar.tick = 0;
      m_bondBar.start = static_cast<float>(oldBond);
      m_bondBar.gain = static_cast<float>(m_playGain);
      m_bondBar.need = static_cast<float>(bondNeed(oldLevel));
      schedule(&CCFeedLayer::OnExpTimePlay);
    }
  }
  OnPlayArmature(m_isBonus, m_playGain);
}

bool CCFeedLayer::climb(BarClimb& bar, AtlasLabel* level, Label* text, LoadingBar* fill, bool isBond) {
  const auto stop = [&] {
    bar.queue.clear();
    isBond ? OnUpdateLikingExp(m_selected) : OnUpdateExp(m_selected);
    return false;
  };
  const int t = bar.tick++;
  if (t == kFramesPerStep) {
    if (bar.queue.size() < 2) return stop();
    bar.queue.pop_front();
    bar.start = bar.queue.front().start;
    bar.gain = bar.queue.front().gain;
    bar.tick = 0;
  }
  const float value = bar.start + bar.gain * static_cast<float>(bar.tick) / kFramesPerStep;
  if (bar.need <= value && bar.need > 0) {
    bar.gain -= bar.need - bar.start;
    ++bar.level;
    if (bar.level >= profile().nLevel) return stop();
    bar.start = 0;
    bar.need = static_cast<float>(isBond ? bondNeed(bar.level) : levelNeed(bar.level));
    level->setText(std::to_string(bar.level));
  }
  text->setText(ofTotal(static_cast<int>(value), static_cast<int>(bar.need)));
  fill->setPercent(bar.need <= 0 ? 100 : percentOf(value, bar.need));
  return true;
}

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
  burst->setPosition(m_effects->convertToNodeSpace(model->convertToWorldSpace({})) + Vec2{-120, 0});
  burst->playByIndex(0);
  burst->setMovementListener([](Armature* armature, MovementEvent event, const std::string&) {
    if (event != MovementEvent::Start) armature->removeFromParent();  // AnimationEvent
  });
  m_effects->addChild(burst);
}

void CCFeedLayer::SetArmature(Node* picture) {
  m_effects->addChild(picture);
  picture->runAction(sequence({delay(0.2f), moveBy(0.5f, {0, 100}), removeSelf()}));  // OnAnimationOver
}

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

void CCFeedLayer::OnPlayArmature(bool bonus, int bondGain) {
  Armature* model = m_model.get();
  if (!model) return;
  const Vec2 pet = m_effects->convertToNodeSpace(model->convertToWorldSpace({}));
  if (bonus) playBurst();
  ImageView* gained = gainPicture(bonus ? kBonusGain : kBondGain, bondGain);
  gained->setPosition(pet + (bonus ? Vec2{-50, 50} : Vec2{-90, 50}));
  SetArmature(gained);
}

void CCFeedLayer::OnClickXiang() {
  const FeedPet* pet = chosen();
  if (!pet) return;
  auto* details = TouchGroup::create();
  addChild(details, kEffectsZ + 1);
  Widget* root = addLayout(details, "pet-qinmishuxing.json", canvasCorner());
  Widget* table = root->find("Image_qinmishuxing");
  table->setTouchEnabled(true);
  for (Widget* panel : {root, table}) panel->onTap(details, [details] { details->removeFromParent(); });  // OnCloseXiang
  constexpr const char* kAttributes[] = {"add_hp", "add_def", "add_atk", "add_crit_rate", "add_crit_dmg"};
  const int level = pet->pet_close_level;
  const int rows = m_bonds.size();
  for (int i = 0; i < 5; ++i) {
    const auto value = [&](int row) { return row >= 0 && row < rows ? m_bonds[row].integer(kAttributes[i]) : 0; };
    const int current = level <= 0 ? 0 : value(level - 1);
    const int next = level <= 0 ? value(0) : level < rows ? value(level) : 0;
    table->find<Label>("Label_" + std::to_string(i))->setText(lang("Pet_Liking_Label_" + std::to_string(i), current, next));
  }
}

void CCFeedLayer::OnButtonHelp() { HelpBook::createAndAddToCurrentScene(HELP_PET_FEED); }

void CCFeedLayer::OnButtonBuy() {
  Scene* scene = runningScene();
  removeFromParent();
  if (scene) scene->addChild(CCFeedShopLayer::create(kFeedTabFoodShop));
}

void CCFeedLayer::OnButtonExit() {
  m_foods.clear();
  m_pets.clear();
  removeFromParent();
  purgeLayouts();
  purgeSpriteFrames();
  purgeTextures();
  purgeArmatureData();
}
