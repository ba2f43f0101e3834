/*
 * Shows one pet in a pop-up with two faces: a pet that the player owns, or an entry of the
 * handbook. `openPetDetails` and `showTujianDetail` find or add the window, then call `setType`,
 * fill it through `setData` or `setPetId`, and show it. `m_showsHandbookPet` tells `shownPet`
 * where to look: at the entry kept in the pop-up, or in the pet store by id. The buttons that act
 * on a pet ask `shownPet` at each tap. The window can be filled again while open, so each filling
 * undoes what the other face left.
 */
#include "common/PetDetailLayer.h"

#include "Public/PicturePaths.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/HandbookRules.h"
#include "data/Percent.h"
#include "data/PetManager.h"
#include "data/RewardItem.h"
#include "data/TutorialSteps.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "shell/Feature.h"
#include "shell/Hub.h"
#include "ui/DiaoLuoLayer.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"
#include "ui/icons/Stars.h"

using namespace engine;
using std::to_string;

namespace {

constexpr int kGradeMarks = 5;
/// The first mark's tag of each grade row; the other four follow it.
constexpr int kGradeMarkTags[] = {1567, 1573, 1579};
constexpr int kArrowZ = 100;

constexpr Color kFormColours[] = {{255, 255, 255}, {122, 255, 0}, {0, 192, 255}, {136, 52, 207}};

// A form outside the table gets the first colour: both -1 and 4 give white.
Color formColour(int form) { return form >= 0 && form < std::ssize(kFormColours) ? kFormColours[form] : kFormColours[0]; }

std::string outOf(int part, int whole) { return to_string(part) + "/" + to_string(whole); }

PetManager& pets() { return *PetManager::getInstence(); }

}  // namespace

PetDetailLayer* PetDetailLayer::createAndAddToCurrentScene() { return findOrAddWindow<PetDetailLayer>(kTag); }

PetDetailLayer* PetDetailLayer::showTujianDetail(int configId, int property, int grade1, int grade2, int grade3, bool activated,
                                                 int stars) {
  PetDetailLayer* popup = createAndAddToCurrentScene();
  if (!popup) return nullptr;
  // Comes before `setPetId`, which reaches `setTujianActiveState`; that reads the type, and would
  // leave both handbook buttons deaf if it were still the owned one.
  popup->setType(kPetDetailHandbook);
  popup->setPetId(configId, property, grade1, grade2, grade3, activated, stars);
  popup->show();
  return popup;
}

void openPetDetails(int petId) {
  std::map<int, PetItem>& owned = pets().my_pets;
  // Id 0 asks for the first pet in the order of ids. If the player owns none, 0 is looked up like
  // any other id, and a failed lookup opens nothing.
  PetItem* pet = petId == 0 && !owned.empty() ? &owned.begin()->second : pets().findPet(petId);
  if (!pet) return;
  PetDetailLayer* popup = PetDetailLayer::createAndAddToCurrentScene();
  if (!popup) return;
  popup->setType(kPetDetailOwned);
  popup->setData(pet);
  popup->show();
}

PetDetailLayer::~PetDetailLayer() = default;

bool PetDetailLayer::init() {
  if (!TouchGroup::init()) return false;
  Widget* root = addLayout(this, "pet-details.json");
  root->setTouchEnabled(true);
  // Comes first: `bindButtons` and the rest of `init` use the pointers that it stores.
  findWidgets(*root);
  bindButtons();

  m_stars = Stars::create();
  m_stars->setPosition({210, 5});
  m_handbookPanel->addChild(m_stars);
  // Called by hand so that the pop-up starts on the attributes tab, just as if the player had
  // picked it.
  tabBtnOnTouch(m_tabs[kTabAttributes], CheckBoxEvent::Selected);
  return true;
}

void PetDetailLayer::findWidgets(const Widget& root) {
  m_frame = root.child("Image_1");
  m_background = m_frame->child("ImageView_bg");
  // The names stand in the order of the tab constants, from `kTabAttributes` to `kTabGroups`,
  // which index them.
  const char* const tabNames[] = {"CheckBox_shuxing", "CheckBox_jineng", "CheckBox_texing", "CheckBox_zuhe"};
  for (int tab = kTabAttributes; tab <= kTabGroups; ++tab) m_tabs[tab] = m_background->child<CheckBox>(tabNames[tab]);

  m_ownedHeader = m_background->child("Panel_type_1");
  m_moreStrive = m_ownedHeader->find("Button_nulizhi");
  m_strengthen = m_ownedHeader->find("Button_qianghua");
  m_handbookPanel = m_background->child("Panel_type_2");
  m_activate = m_handbookPanel->find("Button_qianghua_0");
  m_recall = m_handbookPanel->find("Button_zhaohui");
  // Same order as `kGradeMarkTags` and `m_grades`; `setPetId` uses one row index for all three.
  const char* const gradeNames[] = {"Panel_shengming_0", "Panel_gongji_0", "Panel_shudu_0"};
  for (std::size_t row = 0; row < m_gradeRows.size(); ++row) m_gradeRows[row] = m_handbookPanel->find(gradeNames[row]);

  m_list = m_background->child<ScrollView>("ScrollView_box");
  m_list->setBackGroundColorEnabled(false);
  m_previous = m_background->child("Image_left1");
  m_next = m_background->child("Image_right1");
  m_previous->setZOrder(kArrowZ);
  m_next->setZOrder(kArrowZ);
  m_previousEnd = m_background->child("Image_left2");
  m_nextEnd = m_background->child("Image_right2");
  m_attributesTab = m_background->child("Panel_shuxing");
  m_numbers = m_attributesTab->child("Panel_type_1");
  m_handbookNumbers = m_attributesTab->child("Image_type_2");
}

void PetDetailLayer::bindButtons() {
  for (CheckBox* tab : m_tabs) tab->addEventListener(this, &PetDetailLayer::tabBtnOnTouch);
  // Takes raw touch events, since the tutorial closes the pop-up on the beginning of a touch.
  m_background->child("Button_close")->addTouchEventListener(this, &PetDetailLayer::closeBtnOnTouch);
  m_moreStrive->onTap(this, &PetDetailLayer::addStriveOnTouch);
  m_strengthen->onTap(this, &PetDetailLayer::gotoStrengthOnTouch);
  m_activate->onTap(this, &PetDetailLayer::activeTujianTouch);
  m_recall->onTap(this, &PetDetailLayer::OnReCallTouch);
  m_previous->onTap(this, &PetDetailLayer::changeLastPet);
  m_next->onTap(this, &PetDetailLayer::changeNextPet);
}

void PetDetailLayer::onEnter() {
  TouchGroup::onEnter();
  // Applies the type held so far, so the two faces are already sorted out when the pop-up enters a
  // scene.
  setType(m_type);
}

const PetItem* PetDetailLayer::shownPet() const {
  if (m_showsHandbookPet) return &m_handbookPet;
  // Null when no pet was set, or when it has left the store since; callers test for it.
  return m_ownedPetId ? pets().findPet(*m_ownedPetId) : nullptr;
}

// Lets both overloads share one lookup; the cast takes off the const that was added for the call.
PetItem* PetDetailLayer::shownPet() { return const_cast<PetItem*>(std::as_const(*this).shownPet()); }

void PetDetailLayer::show() {
  setVisible(true);
  setTouchEnabled(true);
  popIn(m_frame);
}

void PetDetailLayer::setData(PetItem* pet) {
  // Stepping relies on this: past the first or last pet the neighbour is null, and the pop-up
  // keeps the pet it shows.
  if (!pet) return;
  m_ownedPetId = pet->pet_id;
  m_showsHandbookPet = false;
  const PetConfig* config = pet->getConfig();
  m_ownedHeader->find<ImageView>("ImageView_petfull")->loadTexture(getPetBodyPath(config->icon_id));

  m_ownedHeader->find<AtlasLabel>("AtlasLabel_36")->setText(to_string(pet->level));
  const int needed = pets().getPetExpByLevel(pet->level);
  m_ownedHeader->find<Label>("Label_exp")->setText(outOf(pet->exp, needed));
  m_ownedHeader->find<LoadingBar>("ProgressBar_exp")->setPercent(percentOf(pet->exp, needed, LoadingBar::kFull));
  m_ownedHeader->find<AtlasLabel>("AtlasLabel_zhandouli")->setText(to_string(pet->getFightPower()));

  const int star = pet->getStar();
  // The goal is the strive of the next star: a pet with 3 stars is measured against
  // `getStrive(4)`. Above 5 stars there is no next one to ask for, and `kMaxPetStar` is used.
  const int threshold = pets().getStrive(star > 5 ? kMaxPetStar : star + 1);
  m_ownedHeader->find<Label>("Label_nulizhi")->setText(outOf(pet->strive, threshold));
  m_ownedHeader->find<LoadingBar>("ProgressBar_nulizhi")->setPercent(percentOf(pet->strive, threshold, LoadingBar::kFull));

  // Stepping walks all the player's pets by id, whatever list the pop-up was opened from.
  for (Widget* arrow : {m_previous, m_next, m_previousEnd, m_nextEnd}) arrow->setEnabled(true);
  // An arrow shows only where there is a neighbour, and its touch is switched along with its
  // visibility.
  const bool hasPrevious = pets().findLastPosPet(pet->pet_id) != nullptr;
  const bool hasNext = pets().findNextPosPet(pet->pet_id) != nullptr;
  m_previous->setVisible(hasPrevious);
  m_previous->setTouchEnabled(hasPrevious);
  m_next->setVisible(hasNext);
  m_next->setTouchEnabled(hasNext);

  showForm(*config);
  showPetNumbers(*pet);
}

void PetDetailLayer::showForm(const PetConfig& config) {
  const Color colour = formColour(config.form);
  auto* form = m_attributesTab->child<Label>("Label_petleixing");
  form->setText(Config::getInstence()->GetFormStr(config.form));
  form->setColor(colour);
  auto* stage = m_attributesTab->child<Label>("Label_petleixing1");
  stage->setText(Config::getInstence()->GetEvolvoStr(config.form));
  stage->setColor(colour);
  m_attributesTab->child<Label>("Label_jieshao")->setText(config.desc);
}

void PetDetailLayer::showPetNumbers(PetItem& pet) {
  // A seated pet fights with what its team adds: equipment, groups, the trainer and the auras.
  const PetAttribute attributes = pet.getFinalAttr();
  const auto show = [&](const char* name, int value) { m_numbers->find<Label>(name)->setText(to_string(value)); };
  show("Label_hp", attributes.getAttr(ATTR_HP));
  show("Label_ap", attributes.getAttr(ATTR_ATTACK));
  // Whole-number division, as in the picker, so both show the same speed for a pet.
  show("Label_sp", attributes.getAttr(ATTR_SPEED) / 100);
  show("Label_df", attributes.getAttr(ATTR_DEFENSE));
  show("Label_baoji", attributes.getAttr(ATTR_CRIT_RATE));
  show("Label_hphuifu", attributes.getAttr(ATTR_HP_RECOVER));
  show("Label_nuqihuifu", attributes.getAttr(ATTR_ANGER_RECOVER));
}

void PetDetailLayer::setType(PetDetailType type) {
  m_type = type;
  const bool owned = type == kPetDetailOwned;
  m_numbers->setVisible(owned);
  m_ownedHeader->setVisible(owned);
  m_handbookNumbers->setVisible(!owned);
  m_handbookPanel->setVisible(!owned);
  // A hidden widget still takes touches, so the other mode's buttons are made deaf too.
  m_moreStrive->setTouchEnabled(owned);
  m_strengthen->setTouchEnabled(owned);
  // Switches these two off but not on: which of them may be touched in the handbook depends on the
  // entry's activation, and `setTujianActiveState` decides that.
  if (owned) {
    m_activate->setTouchEnabled(false);
    m_recall->setTouchEnabled(false);
  }

  CheckBox* attributes = m_tabs[kTabAttributes];
  const char* face = owned ? "fanyi/petxiangqing/anniu4.png" : "fanyi/petxiangqing/anniu10.png";
  // Both textures are the same picture, so the tab doesn't change its face when pressed.
  attributes->loadTextures(face, face);
  attributes->loadTextureMark(owned ? "fanyi/petxiangqing/anniu7.png" : "fanyi/petxiangqing/anniu9.png");
}

void PetDetailLayer::setPetId(int configId, int /*property*/, int grade1, int grade2, int grade3, bool activated, int stars) {
  m_grades = {grade1, grade2, grade3};
  // Starts from a blank pet so that nothing of an earlier entry stays behind. Its `pet_id` is 0,
  // which leaves `config_id` to tell the entry.
  m_handbookPet = PetItem{};
  m_handbookPet.pet_id = 0;
  m_handbookPet.config_id = configId;
  m_handbookPet.level = 1;
  m_handbookPet.exp = 0;
  m_handbookPet.status = pet_free;
  m_handbookPet.advance = 0;
  // The strive at which the entry's own stars begin: 3 stars give `getStrive(3)`.
  m_handbookPet.strive = pets().getStrive(stars);
  m_handbookPet.grid = kNoGrid;
  // From here on `shownPet` answers with this entry, and the stepping handlers do nothing.
  m_showsHandbookPet = true;

  const PetConfig* config = m_handbookPet.getConfig();
  m_handbookPanel->find<Label>("Label_mingzi_0")->setText(config->name);
  setTujianArm(config->icon_id);
  for (std::size_t row = 0; row < m_gradeRows.size(); ++row) {
    for (int mark = 0; mark < kGradeMarks; ++mark) {
      // Shows as many marks as the grade. In the first row a grade of 3 shows tags 1567 to 1569
      // and hides 1570 and 1571; 0 hides all five, and a grade above 5 looks like 5. A mark
      // missing from the layout is skipped.
      if (Node* image = m_gradeRows[row]->getChildByTag(kGradeMarkTags[row] + mark)) image->setVisible(mark < m_grades[row]);
    }
  }
  m_stars->setNum(stars);
  setTujianActiveState(activated);
  showForm(*config);
  // No stepping between handbook entries.
  for (Widget* arrow : {m_previous, m_previousEnd, m_nextEnd, m_next}) arrow->setEnabled(false);
}

void PetDetailLayer::setTujianArm(int iconId) {
  // The entry shown before may have left its figure in the panel, and the two would overlap.
  if (Armature* old = m_handbookArmature.get()) old->removeFromParent();
  const std::string name = "pet" + to_string(iconId);
  // The file is added before `create`, which finds the armature by name alone. Icon 25 gives
  // "animation/pet25/pet25.ExportJson".
  addArmatureFile("animation/" + name + "/" + name + ".ExportJson");
  Armature* armature = Armature::create(name);
  armature->setPosition({210, 25});
  armature->setScale(0.9f);
  m_handbookPanel->addChild(armature);
  armature->playByIndex(0);
  m_handbookArmature = armature;
}

// Exactly one of the two buttons is visible: activate before the activation, recall after it.
// Either takes touches only while the pop-up shows the handbook face.
void PetDetailLayer::setTujianActiveState(bool activated) {
  const bool handbook = m_type == kPetDetailHandbook;
  m_activate->setVisible(!activated);
  m_activate->setTouchEnabled(handbook && !activated);
  m_recall->setVisible(activated);
  m_recall->setTouchEnabled(handbook && activated);
  // The entry's words follow its state, so that an activation shows at once.
  m_handbookNumbers->child("Label_notActivated")->setVisible(!activated);
  m_handbookNumbers->child("Label_activated")->setVisible(activated);
}

void PetDetailLayer::changeLastPet() {
  const PetItem* pet = shownPet();
  if (!pet || m_showsHandbookPet) return;
  // The neighbour is looked up at the tap, so a pet that has left the store since the arrows were
  // drawn is not stepped to.
  setData(pets().findLastPosPet(pet->pet_id));
  updateTab();
}

void PetDetailLayer::changeNextPet() {
  const PetItem* pet = shownPet();
  if (!pet || m_showsHandbookPet) return;
  setData(pets().findNextPosPet(pet->pet_id));
  updateTab();
}

void PetDetailLayer::addStriveOnTouch() {
  log("add strive btn on touch !");
  const PetItem* pet = shownPet();
  if (pet) DiaoLuoLayer::show(reward_type_pet, pet->config_id, pet->strive);
}

void PetDetailLayer::gotoStrengthOnTouch() {
  log("goto strength view !");
  const PetItem* pet = shownPet();
  if (!pet) return;
  // Copied to a local first: `close` may destroy the pop-up, so nothing of it is used afterwards.
  const int petId = pet->pet_id;
  close();
  openFeature(Feature::PetGrowth, petId);
}

void PetDetailLayer::activeTujianTouch() {
  // Passes the config id, because an entry of the handbook has no pet id of its own.
  if (const PetItem* pet = shownPet()) openFeature(Feature::Handbook, pet->config_id);
}

void PetDetailLayer::OnReCallTouch() {
  const PetItem* pet = shownPet();
  if (!pet) return;
  // The range includes both ends, and a `func` other than 0 rules a pet out within it as well.
  // This is tested before ownership, so such a pet gets this message even if the player has one of
  // its group.
  if (pet->config_id < kFirstRecallable || pet->config_id > kLastRecallable || pet->getConfig()->func != 0) {
    showMessage("Pet_not_recall");
    return;
  }
  // A recall is offered only while `ishaveEvolve_groupPet` finds no owned pet for this entry.
  if (pets().ishaveEvolve_groupPet(pet->config_id)) {
    showMessage("Pet_not_recall_havepet");
    return;
  }
  openFeature(Feature::PetRecall, pet->config_id);
}

void PetDetailLayer::closeBtnOnTouch(Widget*, TouchEvent event) {
  // While the tutorial waits on it, the button closes as soon as it is touched.
  const bool guided = profile().Enum_NewbieGuideIndex == kGuideMeetFirstPet;
  // Exactly one phase counts in either case, so a full touch doesn't start the closing twice.
  if (event != (guided ? TouchEvent::Began : TouchEvent::Ended)) return;
  // The pop-up is removed when the animation has ended; the weak callback does nothing if it has
  // gone by then.
  popOut(m_frame, weakCallback(this, [this] { close(); }));
}

void PetDetailLayer::close() {
  // Leaving the parent may drop the last reference, and this one keeps the pop-up alive to the end
  // of the call.
  const RefPtr<PetDetailLayer> keep(this);
  removeFromParent();
  // Stands here and not in the button's handler, so that leaving through the strengthen button
  // moves the tutorial on too.
  if (profile().Enum_NewbieGuideIndex == kGuideMeetFirstPet) guideToLotteryBuilding(kGuideToLottery);
}
