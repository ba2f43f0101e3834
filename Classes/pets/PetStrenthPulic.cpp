/*
 * Builds the growth window once and then keeps two choices in step: the current pet and the
 * current tab. init makes the layers and finds the widgets, loadingComplete adds the nine tabs,
 * and onEnter fills the carousel and sets the locks. Taps on the arrows or the tab pictures change
 * m_selectedPetId or m_currentType and end in setSelect, which hands the pet to the visible tab.
 * The tabs reach back through the pointer that setPubic gives them, for touches and the shared
 * effect. Server replies enter here and go on to their tabs, and EVENT_PET_CHANGED refreshes the
 * red points.
 */
#include "pets/PetStrenthPulic.h"

#include <algorithm>
#include <string>

#include "Public/PicturePaths.h"
#include "common/PetDetailLayer.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/PetManager.h"
#include "data/TeamManager.h"
#include "engine/armature/Armature.h"
#include "engine/core/Settings.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/game_cmd.pb.h"
#include "pets/PetStrengPeiyang.h"
#include "pets/PetStrengthHuanyuan.h"
#include "pets/PetStrengthJinhua.h"
#include "pets/PetStrengthJinjie.h"
#include "pets/PetStrengthTuPo.h"
#include "pets/PetStrengthTunshi.h"
#include "pets/PetStrengthWanShua.h"
#include "pets/PetStrengthWeiYang.h"
#include "pets/PetStrengthXunlian.h"
#include "pets/PetTempLayer.h"
#include "shell/Hub.h"
#include "shell/WaitingLayer.h"
#include "ui/HelpBook.h"
#include "ui/MainBgLayer.h"
#include "ui/QorEventCenter.h"

using namespace engine;

namespace {

/// What the hub shows for each tab, in `SubViewType` order.
struct TabRow {
  // The three names are looked up below m_bg in init, so they must match widgets in the hub's
  // layout.
  const char* picture;
  const char* selectionMark;
  const char* lock;     ///< Null for a tab that is always open.
  int openingFunction;  ///< An `Open_Function_Type`; 0 for none.
  HelpBookType helpPage;
};
// The row number is the tab's index in m_tabPictures, m_selectMarks, m_locks and m_views as well.
// A new or moved tab has to change place in all of them, and in SubViewType, together.
constexpr TabRow kTabs[kSubViewCount] = {
    {"Image_jinhua", "Image_jinhuachoose", "Image_jinhuadengji", kOpenPetEvolve, HELP_PET_EVOLVE},
    {"Image_jinjie", "Image_jinjiechoose", "Image_jinjiedengji", kOpenPetAdvance, HELP_PET_ADVANCE},
    {"Image_chuanshou", "Image_chuanshouchoose", nullptr, 0, HELP_PET_FUSION},
    {"Image_xunlian", "Image_xunlianchoose", "Image_xunliandengji", kOpenPetTrain, HELP_PET_TRAIN},
    {"Image_huanyuan", "Image_huanyuanchoose", "Image_huanyuandengji", kOpenPetRestore, HELP_PET_RESTORE},
    {"Image_peiyang", "Image_peiyangchoose", "Image_peiyangdengji", kOpenPetCultivate, HELP_PET_CULTIVATE},
    {"Image_siyang", "Image_siyangchoose", "Image_siyangdengji", kOpenPetFeed, HELP_PET_FEED},
    {"Image_wanshua", "Image_wanshuachoose", "Image_wanshuadengji", kOpenPetPlay, HELP_PET_PLAY},
    {"Image_tupo", "Image_tupochoose", "Image_tupodengji", kOpenPetBreak, HELP_PET_BREAK},
};

/// The tabs with a red point, in the order of the hub's points, and the test that lights each.
struct RedPointRow {
  SubViewType tab;
  bool (PetManager::*isDue)(const PetItem*) const;
};
// The loops over these rows run to the size of m_redPoints, so the table needs as many rows as
// that array has places.
constexpr RedPointRow kRedPoints[] = {
    {SUBVIEW_TUNSHI, &PetManager::canTunshi},
    {SUBVIEW_JINHUA, &PetManager::canJinhua},
    {SUBVIEW_JINJIE, &PetManager::canJinjie},
};
constexpr Vec2 kRedPointPlace{50, 10};

constexpr const char* kLayout = "pet_strength_public.json";
/// What the tabs build as they are made, in their order: each its layout, the devour tab its pet picker's too.
constexpr const char* kTabLayouts[] = {
    "pet_strength_jinhua.json",  "pet_strength_jinjie.json",   "pet_strength_chuanshou.json", "PetUI_choose.json",
    "pet_strength_xunlian.json", "pet_strength_huanyuan.json", "pet_strength_peiyang.json",   "pet_strength_siyang.json",
    "pet_strength_wanshua.json", "pet_strength_tupo.json",
};
constexpr const char* kDevourLayout = "pet_strength_chuanshou.json";

constexpr int kEffectZOrder = 999;
constexpr float kEffectY = 356;
constexpr int kContentZOrder = 1;

/// Higher level first; at equal level, the older pet.
bool comparByLevel(const PetItem* a, const PetItem* b) {
  // Ids differ between pets, so the id settles every tie and the order is the same at each
  // rebuild: two level 10 pets with ids 7 and 3 come out as 3, 7.
  return a->level != b->level ? a->level > b->level : a->pet_id < b->pet_id;
}

/// Moves a widget to another parent, keeping its place in the canvas.
void moveWidget(Widget* widget, Node* parent) {
  // The parent's reference may be the only one, and removal drops it; this one keeps the widget
  // alive until the new parent holds it. Passing false below leaves its callbacks and actions in
  // place.
  const RefPtr<Widget> keep(widget);
  widget->removeFromParent(false);
  parent->addChild(widget);
}

}  // namespace

PetStrenthPulic* PetStrenthPulic::createAndAddToCurrentScene() { return findOrAddWindow<PetStrenthPulic>(kTag); }

PetStrenthPulic* PetStrenthPulic::createAndAddToCurrentScene(int petId) {
  if (PetStrenthPulic* open = findWindow<PetStrenthPulic>(kTag)) {
    // An open hub takes the pet at once, because its carousel already exists.
    open->setSelectPet(petId);
    return open;
  }
  PetStrenthPulic* hub = create();
  if (!hub) return nullptr;
  // Set after create(), since init resets the field to -1. onEnter reads it, so it must be in
  // place before the window is added to the scene.
  hub->m_pendingPetId = petId;
  return addWindow(hub, kTag);
}

void PetStrenthPulic::readyAhead() {
  // The town readies the currency bar, which every full-screen window shows, for all of them.
  for (const char* layout : {kLayout, kDevourLayout}) expectGlyphsOfLayout(layout);
  for (const char* layout : kTabLayouts) engine::readLayout(layout);
}

PetStrenthPulic::~PetStrenthPulic() {
  // The event center was given this object's address in loadingComplete, so the registration has
  // to end with the object.
  QorEventCenter::getInstence()->deleteQorEvent(EVENT_PET_CHANGED, this);
  PetTempLayer::Purge();
}

bool PetStrenthPulic::init() {
  if (!QorLayer::init()) return false;
  addChild(MainBgLayer::create(), -1);
  // Stays up while the tabs are built and is taken down in onEnter.
  WaitingLayer::show();
  m_currentType = SUBVIEW_TUNSHI;
  m_pendingPetId = -1;

  m_replies.on(game_cmd::SPetTrain, &PetStrenthPulic::xunlianCallback);
  m_replies.on(game_cmd::SPetDevour, &PetStrenthPulic::tunshiCallback);
  m_replies.on(game_cmd::SPetAdvance, &PetStrenthPulic::jinjieCallback);
  m_replies.on(game_cmd::SPetEvolve, &PetStrenthPulic::jinhuaCallback);
  m_replies.on(game_cmd::SPetRestore, &PetStrenthPulic::huanyuanCallback);

  m_backLayer = TouchGroup::create();
  m_contentLayer = TouchGroup::create();
  m_root = addLayout(m_backLayer, kLayout);
  m_bg = m_root->child("ImageView_bg");
  m_petPicture = m_bg->find<ImageView>("Image_pet");
  // Devour is the starting tab, so its selection mark is the one left visible. A tab without a
  // lock name keeps a null entry in m_locks, which updateLocks skips.
  for (int tab = 0; tab < kSubViewCount; ++tab) {
    const TabRow& row = kTabs[tab];
    m_tabPictures[tab] = m_bg->find(row.picture);
    m_tabPictures[tab]->setTouchEnabled(true);
    m_tabPictures[tab]->onTap(this, &PetStrenthPulic::changeSubView);
    m_selectMarks[tab] = m_bg->find(row.selectionMark);
    if (tab != SUBVIEW_TUNSHI) m_selectMarks[tab]->setVisible(false);
    if (row.lock) m_locks[tab] = m_bg->find(row.lock);
  }
  m_right = m_bg->find("Image_right");
  m_left = m_bg->find("Image_left");
  bindButtons();

  for (std::size_t point = 0; point < m_redPoints.size(); ++point) {
    m_redPoints[point] = Sprite::create("gonggong/redPoint.png");
    m_redPoints[point]->setPosition(kRedPointPlace);
    // As a child of the tab picture, the point moves along when loadingComplete gives m_bg another
    // parent.
    m_tabPictures[kRedPoints[point].tab]->addChild(m_redPoints[point]);
  }
  loadingComplete();
  return true;
}

void PetStrenthPulic::bindButtons() {
  m_bg->find("Button_38")->onTap(this, &PetStrenthPulic::petimgTouch);
  m_bg->find("Button_close")->onTap(this, &PetStrenthPulic::closeOnTouch);
  m_root->find("Button_bangzhu")->onTap(this, &PetStrenthPulic::openHelp);
  m_right->setTouchEnabled(true);
  // Image_right steps towards the front of the carousel and Image_left towards its end, as
  // OnButtonL lowers the index and OnButtonR raises it.
  m_right->onTap(this, &PetStrenthPulic::OnButtonL);
  m_left->setTouchEnabled(true);
  m_left->onTap(this, &PetStrenthPulic::OnButtonR);
}

void PetStrenthPulic::loadingComplete() {
  // Looked up before the moves below, while everything still hangs under m_root.
  Widget* help = m_root->find("Button_bangzhu");
  addChild(m_backLayer, 0);
  // Moving the background and the help button puts them under m_contentLayer with the tabs, so the
  // one switch in setTouchEnabled covers them all.
  moveWidget(m_bg, m_contentLayer);
  moveWidget(help, m_contentLayer);

  m_jinhua = PetStrengthJinhua::create();
  m_jinjie = PetStrengthJinjie::create();
  m_tunshi = PetStrengthTunshi::create();
  m_xunlian = PetStrengthXunlian::create();
  m_huanyuan = PetStrengthHuanyuan::create();
  m_peiyang = PetStrengPeiyang::create();
  m_weiyang = PetStrengthWeiYang::create();
  m_wanshua = PetStrengthWanShua::create();
  m_tupo = PetStrengthTuPo::create();
  m_views = {m_jinhua, m_jinjie, m_tunshi, m_xunlian, m_huanyuan, m_peiyang, m_weiyang, m_wanshua, m_tupo};
  // switchTo is given a SubViewType as its index, so the layers must be in the order of m_views.
  m_tabs = LayerMultiplex::create(std::vector<Node*>(m_views.begin(), m_views.end()));
  m_contentLayer->addChild(m_tabs);
  addChild(m_contentLayer, kContentZOrder);
  m_contentLayer->setPosition(canvasOrigin());
  // The tabs get their pointer to the hub only here, after their own init has run; a tab's init
  // can't use it.
  for (SubView* view : m_views) view->setPubic(this);

  m_effect = Armature::load("TX_SJ2");
  m_effect->setPosition({visibleSize().width / 2 - 130, kEffectY});
  // Far above kContentZOrder, so the effect draws over the tabs. It waits hidden and stopped until
  // OnPlayAnimation.
  addChild(m_effect, kEffectZOrder);
  m_effect->setVisible(false);
  m_effect->stopAnimation();
  m_effect->setMovementListener([this](Armature*, MovementEvent event, const std::string&) { onArmatureMovement(event); });

  // Registered last, when the red points that updateRedPoint touches exist.
  QorEventCenter::getInstence()->registerQorEvent(EVENT_PET_CHANGED, this, &PetStrenthPulic::updateRedPoint);
}

void PetStrenthPulic::onEnter() {
  QorLayer::onEnter();
  WaitingLayer::hide();
  updateUI();
  m_root->setTouchEnabled(true);
  // Calls the base version by name, because the override in this class reaches only
  // m_contentLayer.
  QorLayer::setTouchEnabled(true);
  // Fills the carousel and chooses the pet passed by the opener, or the first for -1.
  // m_pendingPetId is not cleared, so entering again chooses the same pet again.
  reLoadAndSetSelected(m_pendingPetId);
  updateLocks();
}

// A tab opens on reaching its level, not after it: with an opening level of 20, a level 19 player
// sees the lock and the picture ignores taps, and at 20 both change. It runs from onEnter only, so
// a level gained while the hub is open shows at the next entry.
void PetStrenthPulic::updateLocks() {
  const int level = profile().nLevel;
  for (int tab = 0; tab < kSubViewCount; ++tab) {
    if (!m_locks[tab]) continue;
    const bool isLocked = level < Config::getInstence()->getOpenLv(kTabs[tab].openingFunction);
    m_locks[tab]->setVisible(isLocked);
    m_tabPictures[tab]->setTouchEnabled(!isLocked);
  }
}

void PetStrenthPulic::setTouchEnabled(bool on) {
  // The content layer is null until init has made it, so an earlier call does nothing.
  if (m_contentLayer) m_contentLayer->setTouchEnabled(on);
}

void PetStrenthPulic::gotoSubView(SubViewType type) {
  m_currentType = type;
  for (int tab = 0; tab < kSubViewCount; ++tab) m_selectMarks[tab]->setVisible(tab == type);
  updateUI();
}

void PetStrenthPulic::updateUI() {
  m_tabs->switchTo(m_currentType);
  setSelect();
  updateRedPoint();
}

PetItem* PetStrenthPulic::getSelectedPet() const { return PetManager::getInstence()->findPet(m_selectedPetId); }

// Does nothing when the chosen pet is no longer in the store, which leaves the last picture and
// tab contents on show.
void PetStrenthPulic::setSelect() {
  PetItem* pet = getSelectedPet();
  if (!pet) return;
  m_views[m_currentType]->updateSelectPet(pet);
  m_petPicture->loadTexture(getPetBodyPath(pet->getConfig()->icon_id));
}

void PetStrenthPulic::reLoadAndSetSelected(int petId) {
  std::vector<const PetItem*> team;
  std::vector<const PetItem*> others;
  // Team pets come before all others whatever their level: a level 5 pet in the team stands ahead
  // of a level 50 one outside it. The pointers serve only for sorting; ids are what is kept.
  for (const auto& [id, pet] : PetManager::getInstence()->my_pets) (pet.status == pet_fight ? team : others).push_back(&pet);
  std::ranges::sort(team, comparByLevel);
  std::ranges::sort(others, comparByLevel);
  m_petIds.clear();
  for (const auto* group : {&team, &others})
    for (const PetItem* pet : *group) m_petIds.push_back(pet->pet_id);
  chooseFrom(petId);
  setSelect();
}

void PetStrenthPulic::setSelectPet(int petId) {
  chooseFrom(petId);
  setSelect();
}

// Sets the index and the id together, or neither. With the ids 3, 7, 12, asking for 7 gives index
// 1, -1 gives index 0, and 9 changes nothing, as does an empty carousel.
void PetStrenthPulic::chooseFrom(int petId) {
  if (m_petIds.empty()) return;
  const auto found = petId == -1 ? m_petIds.begin() : std::ranges::find(m_petIds, petId);
  if (found == m_petIds.end()) return;
  m_selectedIndex = static_cast<int>(found - m_petIds.begin());
  m_selectedPetId = *found;
}

void PetStrenthPulic::OnButtonL() {
  if (m_selectedPetId == 0 || m_selectedIndex <= 0) return;
  m_selectedPetId = m_petIds[--m_selectedIndex];
  setSelect();
}

void PetStrenthPulic::OnButtonR() {
  // The size is cast before the subtraction, so an empty carousel gives -1 and the step is
  // refused; in unsigned arithmetic it would wrap to a huge number.
  if (m_selectedPetId == 0 || m_selectedIndex >= static_cast<int>(m_petIds.size()) - 1) return;
  m_selectedPetId = m_petIds[++m_selectedIndex];
  setSelect();
}

void PetStrenthPulic::changeSubView(Widget* sender) {
  // The position of the tapped picture in m_tabPictures is the tab's type.
  const auto tapped = std::ranges::find(m_tabPictures, sender);
  if (tapped == m_tabPictures.end()) return;
  const auto type = static_cast<SubViewType>(tapped - m_tabPictures.begin());
  for (int tab = 0; tab < kSubViewCount; ++tab) m_selectMarks[tab]->setVisible(tab == type);
  // Stands before the same-tab return, so tapping the train tab while it is shown runs this too.
  if (m_currentType == SUBVIEW_XUNLIAN) m_xunlian->removeAttrEff();
  if (type == m_currentType) return;
  m_currentType = type;
  updateUI();
  // The request goes out on each switch to this tab for as long as the stored setting reads 0.
  if (type == SUBVIEW_PEIYANG && settings().getInt(PetStrengPeiyang::firstVisitKey()) == 0)
    GAME_SEND(game_cmd::CGetBringupProp, nullptr, true);
}

void PetStrenthPulic::updateRedPoint() {
  const PetManager& pets = *PetManager::getInstence();
  const auto& seats = TeamManager::getInstence()->members;
  for (std::size_t point = 0; point < m_redPoints.size(); ++point) {
    const RedPointRow& row = kRedPoints[point];
    // The tab on show never has a lit point. For the others one team member that passes the test
    // is enough; empty seats are skipped, and pets outside the team don't count.
    const bool isLit = row.tab != m_currentType && std::ranges::any_of(seats, [&](const TeamMember& seat) {
                         return seat.pet && (pets.*row.isDue)(seat.pet);
                       });
    m_redPoints[point]->setVisible(isLit);
  }
}

void PetStrenthPulic::OnPlayAnimation() {
  m_effect->setVisible(true);
  m_effect->play("TX");
}

// The effect is hidden after one pass, whether its movement loops or plays once.
void PetStrenthPulic::onArmatureMovement(MovementEvent event) {
  // A movement that is authored to play once reports its end instead.
  if (event != MovementEvent::LoopComplete && event != MovementEvent::Complete) return;
  m_effect->stopAnimation();
  m_effect->setVisible(false);
}

void PetStrenthPulic::updateFood() {
  m_weiyang->updateFoodScroll();
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}

void PetStrenthPulic::closeOnTouch() {
  // Sent while the hub is still in the scene, so listeners run before it is taken out.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_PET_GROWTH_CLOSED);
  removeFromParent();
  SetMainLayerEnabled(true);
}

void PetStrenthPulic::openHelp() { HelpBook::createAndAddToCurrentScene(kTabs[m_currentType].helpPage); }

void PetStrenthPulic::petimgTouch() {
  PetItem* pet = getSelectedPet();
  if (!pet) return;
  PetDetailLayer* detail = PetDetailLayer::createAndAddToCurrentScene();
  detail->setData(pet);
  detail->show();
}

// Each reply goes to the tab of its operation and not to the current one, so an answer that
// arrives after a tab switch still finds the tab that asked.
void PetStrenthPulic::xunlianCallback(const char* data, int len) { m_xunlian->xunlianCallback(data, len); }
void PetStrenthPulic::tunshiCallback(const char* data, int len) { m_tunshi->tunshiCallback(data, len); }
void PetStrenthPulic::jinjieCallback(const char* data, int len) { m_jinjie->jinjieCallback(data, len); }
void PetStrenthPulic::jinhuaCallback(const char* data, int len) { m_jinhua->jinhuaCallback(data, len); }
void PetStrenthPulic::huanyuanCallback(const char* data, int len) { m_huanyuan->huanyuanCallback(data, len); }
