/*
 * Loads the tables and the owned foods, toys and pets, builds the widgets over them, and turns
 * taps into feed and play requests. init fills the lists first, because the grids, the pet strip
 * and bindPanels read them. The tag of a cell or an icon is its index in the matching vector, so a
 * tap leads from tag to entry to request. chosen gives the pet that m_selected points at, while
 * m_isFeeding and m_isPlaying each hold back a second request of their own kind. The reply
 * handlers are registered last, once the widgets exist.
 */
#include "collection/CCFeedLayer.h"

#include <algorithm>
#include <string>

#include "collection/CCFeedShopLayer.h"
#include "data/FoodShopRules.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "data/PetManager.h"
#include "data/PropManger.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/Picture.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "ui/HelpBook.h"
#include "ui/UIDialogLayer.h"
#include "ui/WindowTags.h"
#include "ui/icons/IconParts.h"
#include "ui/icons/PetIconFeed.h"
#include "ui/icons/Stars.h"

using namespace engine;

namespace {

constexpr int kPlayLevel = 60;
constexpr float kShiftX = -120;  // The screen's own place; its canvas and the pet are placed against it.
constexpr float kModelScale = 0.9f;
constexpr int kEffectsZ = 10;

// The corner lies 480 left of and 320 below the middle of the visible area: a visible size of 1136
// x 640 gives (88, 0).
Vec2 canvasCorner() { return {visibleSize().width / 2 - 480, visibleSize().height / 2 - 320}; }

const PropConfig* itemOf(int itemId) { return PropManger::getInstence()->getPropConfig(itemId); }

}  // namespace

void CCFeedLayer::show() {
  removeWindow<CCFeedLayer>(kTag);
  addWindow(create(), kTag);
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
  // The toy side starts hidden and untouchable to agree with m_isFeedMode, which starts true;
  // OnSwitchEatOrPlay later flips both sides together.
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
  // Feedings left are the limit minus those already used: a limit of 10 with 3 used shows 7.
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
  m_replies.on(game_cmd::SFeedPet, &CCFeedLayer::OnSFeedPet);
  m_replies.on(game_cmd::SPetPlay, &CCFeedLayer::OnSPetPlay);
  return true;
}

// Needs m_body and a filled m_pets, so it runs after loadLists. The first pet in sorted order
// becomes the one shown.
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

// Null while m_selected is -1 or outside the list, so callers must test it. The pointer leads into
// m_pets and is good only until that vector changes.
CCFeedLayer::FeedPet* CCFeedLayer::chosen() {
  return m_selected >= 0 && m_selected < static_cast<int>(m_pets.size()) ? &m_pets[m_selected] : nullptr;
}

// Row 0 belongs to level 1, so level 5 reads row 4. Level 0 is raised to 1 and reads row 0 too.
int CCFeedLayer::levelNeed(int level) const { return m_levels[std::max(level, 1) - 1].integer("exp"); }

// Not shifted by one as in levelNeed: bond level 0 reads row 0 and bond level 3 reads row 3.
int CCFeedLayer::bondNeed(int bondLevel) const { return m_bonds[bondLevel].integer("close"); }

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
  // Each cell has a touch flag of its own, so switching the list alone is not enough. Children
  // that are not widgets are passed over.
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
  // m_selected still names the previous pet here, so its mark must be taken off before the new pet
  // is drawn.
  if (auto* old = m_petList->getChildByTag<PetIconFeed>(m_selected)) old->SetSele(false);
  if (auto* touched = dynamic_cast<PetIconFeed*>(icon)) touched->SetSele(true);
  // A climb of the experience bar belongs to the pet that was fed; the bond bar's goes on.
  unschedule(&CCFeedLayer::OnExpTime);
  // BarClimb::push starts a climb only when its entry is the sole one. A leftover entry would make
  // it return false, and the next climb would not be started.
  m_expBar.queue.clear();
  OnUpdataInfo(index);
  OnUpdateExp(index);
  OnUpdateLikingExp(index);
}

// Removes the old model before looking up the new one, so an unknown config id leaves the place
// empty instead of showing the previous pet.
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
    // Only the end of "win" is acted on; "stand" also reports its loops, and those need no
    // restart.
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
  // All three conditions must hold to refuse. With keeper and pet both at level 50 and a need of
  // 1000, an exp of 999 alone does not stop the feeding while the advance is still short.
  if (profile().nLevel == pet->level && pet->exp == levelNeed(pet->level) - 1 &&
      pet->advance == PetManager::getInstence()->getStrive(kMaxPetStar)) {
    return (void)showMessage("Feed_Not");
  }
  // The index and the gain go into members because they must outlast this call while the request
  // is on its way. An item without a config counts as a gain of 0, yet the request is still sent.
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
  // The bonus needs a param2 no lower than the pet's bond level. A toy with param1 20 and param2 3
  // gives 60 at bond level 3 but 20 at bond level 4. A missing config gives no bonus and a gain of
  // 0.
  m_isBonus = toy && toy->param2 >= pet->pet_close_level;
  if (m_isBonus) m_playGain *= 3;
  m_isPlaying = true;
  pro_pet::CPetPlay request;
  request.set_pet_id(pet->pet_id);
  request.set_prop_id(m_toys[index].item_id);
  // One toy is spent per tap, however many the cell shows.
  request.set_prop_number(1);
  GAME_SEND(game_cmd::CPetPlay, &request, true);
}

// Lays a panel one step above the effects, comparing the five bonuses of the present bond level
// with those of the next. A tap on the backdrop or the table removes it.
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
    // Rows outside the table count as 0, so the first and the last bond level need no table row
    // before or after them.
    const auto value = [&](int row) { return row >= 0 && row < rows ? m_bonds[row].integer(kAttributes[i]) : 0; };
    // The bonus of bond level n stands in row n - 1. With 10 rows, level 3 shows rows 2 and 3,
    // level 0 shows 0 and row 0, and level 10 shows row 9 and 0.
    const int current = level <= 0 ? 0 : value(level - 1);
    const int next = level <= 0 ? value(0) : level < rows ? value(level) : 0;
    // The index ties attribute, label and text together, so the order of kAttributes must match
    // the numbering of both the layout and the language keys.
    table->find<Label>("Label_" + std::to_string(i))->setText(lang("Pet_Liking_Label_" + std::to_string(i), current, next));
  }
}

void CCFeedLayer::OnButtonHelp() { HelpBook::createAndAddToCurrentScene(HELP_PET_FEED); }

void CCFeedLayer::OnButtonBuy() {
  Scene* scene = runningScene();
  // The scene owns this screen, so removal can destroy it; from here on only the local scene
  // pointer is used, and no member.
  removeFromParent();
  if (scene) scene->addChild(CCFeedShopLayer::create(kFeedTabFoodShop));
}

void CCFeedLayer::OnButtonExit() {
  m_foods.clear();
  m_pets.clear();
  // A script can open the screen over a battle, which loaded its effects at its start and makes them by name as it goes on;
  // the battle empties the caches itself when it ends.
  Scene* scene = runningScene();
  // Kept in a local because it is read after the removal, when members may no longer exist.
  const bool isOverBattle = scene && scene->getChildByTag(TAG_BATTLE_LAYER);
  removeFromParent();
  if (isOverBattle) return;
  // The caches are emptied after the screen has left the scene, so its own widgets are not still
  // on show while their pictures are dropped.
  purgeLayouts();
  purgeSpriteFrames();
  purgeTextures();
  purgeArmatureData();
}
