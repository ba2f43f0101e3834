/*
 * Fills a pop-up with one thing's picture, name and amount, and with up to three stages that yield
 * it. Both forms of `show` create the layer first, because `initFB` needs the `m_box` that `init`
 * finds, then pass `initFB` a list from `findStages` or from the caller, and add the window last.
 * The layout starts with all its rows and hints in place, so the code mostly removes what does not
 * apply. A tap on a row leads to `goTo`, which opens the stage if it may be challenged and clears
 * the windows in front of it.
 */
#include "ui/DiaoLuoLayer.h"

#include <algorithm>

#include "Public/PicturePaths.h"
#include "Public/RewardIcons.h"
#include "data/GlodalTollgate.h"
#include "data/PetManager.h"
#include "data/PropManger.h"
#include "data/PurchaseRules.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "shell/Feature.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"
#include "ui/icons/IconParts.h"

using namespace engine;

namespace {

// Must match the rows in the layout, `Image_diban1` to `Image_diban3`, which `initFB` looks up by
// number.
constexpr int kRows = 3;
constexpr int kDropsPerStage = 5;
// The item effect for which the `Image_tishi` hint stays. For anything else `showThing` removes
// it.
constexpr int kAdvanceEffect = 4;

/// The windows from which the pop-up is opened, and which would hide the stage.
constexpr int kOpenerTags[] = {
    300,     // the detail pop-up
    51,      // the pet growth hub
    49,      // the inventory
    399998,  // mega evolution
    47,      // the formation
    52,      // the forge
};

// Goes from the pet to its family and from there to the family's lowest form. A form of 0 counts
// as none found, and the id is then kept as it came. The pet's own config must exist.
int firstFormOf(int configId) {
  const PetManager* pets = PetManager::getInstence();
  const int family = pets->getPetConfig(configId)->evolve_group_id;
  const int form = pets->findLowstForm(family);
  return form != 0 ? pets->findPetConfig(family, form)->config_id : configId;
}

std::string outOf(int part, int whole) { return std::to_string(part) + "/" + std::to_string(whole); }

// Compares the strive with the total for the star after the present one. A strive of 30 at star 2,
// where star 3 takes 50, gives "30/50". At the top star `min` holds the lookup at `kMaxPetStar`.
std::string progressToNextStar(int strive) {
  const PetManager* pets = PetManager::getInstence();
  return outOf(strive, pets->getStrive(std::min(pets->getStar(strive) + 1, kMaxPetStar)));
}

bool drops(const JsonRow& stage, int type, int id) {
  // Slots count from 1, and the type and the id must match in the same slot.
  for (int slot = 1; slot <= kDropsPerStage; ++slot) {
    if (stage.integer("reward_type", slot) == type && stage.integer("reward_id", slot) == id) return true;
  }
  return false;
}

}  // namespace

DiaoLuoLayer* DiaoLuoLayer::show(int type, int id, int count) {
  DiaoLuoLayer* popup = create(type, id, count);
  popup->initFB(popup->findStages());
  return addWindow(popup, TAG_DROP_SOURCE);
}

DiaoLuoLayer* DiaoLuoLayer::show(int type, int id, int count, int stage1, int stage2) {
  DiaoLuoLayer* popup = create(type, id, count);
  // This list is never empty, so both hints for missing stages go, and so does the third row.
  popup->initFB({stage1, stage2});
  return addWindow(popup, TAG_DROP_SOURCE);
}

// The id is translated once, here, so the picture, the name and the search for stages all use the
// same first form.
DiaoLuoLayer::DiaoLuoLayer(int type, int id, int count)
    : m_type(type), m_id(type == reward_type_pet ? firstFormOf(id) : id), m_count(count) {}

bool DiaoLuoLayer::init() {
  m_box = addLayout(this, "diaoluoUI.json")->child("Image_bg");
  m_box->child("Button_close")->onTap(this, [this] { removeFromParent(); });
  showThing();
  return true;
}

void DiaoLuoLayer::showThing() {
  // Stays null for anything but a prop, and the steps below use that as their test.
  const PropConfig* item = m_type == reward_type_prop ? PropManger::getInstence()->getPropConfig(m_id) : nullptr;
  m_box->child<ImageView>("Image_prop")->loadTexture(GetIconAddress(m_type, m_id));

  auto* frame = m_box->child<ImageView>("Image_pinzhi");
  frame->loadTexture(pictureOr(item ? GetPropBgPath(item->quality) : GetIconColorPath(m_type, m_id), frame->getTexturePath()));
  if (item) frame->setZOrder(frame->getZOrder() - 1);

  m_box->child<Label>("Label_name")->setText(GetIconName(m_type, m_id));
  m_box->child<Label>("Label_num")->setText(m_type == reward_type_pet ? progressToNextStar(m_count) : std::to_string(m_count));
  if (!item || item->effect != kAdvanceEffect) m_box->child("Image_tishi")->removeFromParent();
}

// Keeps the order of the table, so the earliest matches win. The result may be empty, which
// `initFB` answers with a hint.
std::vector<int> DiaoLuoLayer::findStages() const {
  std::vector<int> stages;
  for (const JsonRow& row : DataTable("AllData/st_reward_show.json")) {
    const int stage = row.integer("config_id");
    if (drops(row, m_type, m_id) && CGlodalTollgate::GetInstance()->isCritical(stage)) stages.push_back(stage);
    if (stages.size() == kRows) break;
  }
  return stages;
}

void DiaoLuoLayer::initFB(const std::vector<int>& stages) {
  // The hints are for an empty list: `Image_tishi2` then stays for a prop and `Image_tishi3` for a
  // pet. Other types show neither.
  if (!stages.empty() || m_type != reward_type_prop) m_box->child("Image_tishi2")->removeFromParent();
  if (!stages.empty() || m_type != reward_type_pet) m_box->child("Image_tishi3")->removeFromParent();

  for (int index = 0; index < kRows; ++index) {
    Widget* row = m_box->child("Image_diban" + std::to_string(index + 1));
    // With two stages, indexes 0 and 1 are filled and `Image_diban3` is removed.
    if (index < std::ssize(stages)) {
      fillRow(row, stages[index]);
    } else {
      row->removeFromParent();
    }
  }
}

void DiaoLuoLayer::fillRow(Widget* row, int stage) {
  CGlodalTollgate* stages = CGlodalTollgate::GetInstance();
  row->child<Label>("Label_zhangjie")->setText(std::to_string(stages->GetData(Enum_chapter_id, stage)));
  row->child<Label>("Label_zhangjiemingzi")->setText(stages->GetTollgateName(stage));

  const bool isElite = stages->isElite(stage);
  auto* attempts = row->child<Label>("Label_cishu");
  // Shows what is left, not what is used: with an allowance of 3 and 1 play, "2/3".
  attempts->setText(outOf(kEliteAttemptsADay - stages->GetData(Enum_play_times, stage), kEliteAttemptsADay));
  attempts->setVisible(isElite);
  row->child("Image_jingying")->setVisible(isElite);
  row->child("Image_putong")->setVisible(!isElite);

  row->setTouchEnabled(true);
  // The tap comes after the list of stages has gone, so the lambda keeps its own copy of the
  // number.
  row->onTap(this, [this, stage] { goTo(stage); });
}

void DiaoLuoLayer::goTo(int stage) {
  if (!CGlodalTollgate::GetInstance()->isCanChallenge(stage)) {
    showMessage("tollgate_not_pass");
    return;
  }
  openFeature(Feature::Stages, stage);
  // The layer may be gone after this, so the loop below touches no member, only the constant tags
  // and the running scene.
  removeFromParent();
  for (const int tag : kOpenerTags) runningScene()->removeChildByTag(tag);
}
