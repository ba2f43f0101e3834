/*
 * Builds the rows of the pet detail lists, each from a config id looked up in its manager. A row
 * is made in two steps: `init` loads what all rows of its kind share and leaves the labels empty,
 * then a static factory fills in the texts and pictures and picks the colours from the state it is
 * given. The factories leave the row unplaced and without a parent; the pop-up sets its position
 * and adds it to the list. Except for group rows, which ask the team manager, the caller decides
 * what counts as owned or active.
 */
#include "common/PetDetailRows.h"

#include <array>

#include "Public/PicturePaths.h"
#include "Public/RewardIcons.h"
#include "data/PetGroupManager.h"
#include "data/PetManager.h"
#include "data/PetSpecialManager.h"
#include "data/RewardItem.h"
#include "data/SkillManager.h"
#include "data/TeamManager.h"
#include "engine/ui/BoxedText.h"
#include "engine/ui/Label.h"
#include "ui/icons/Stars.h"

using namespace engine;

namespace {

constexpr Color kBrown{97, 50, 10};
constexpr Color kSuperSkillName{255, 208, 78};
constexpr Color kMissingSkillName{122, 122, 122};
constexpr Color kActiveTrait{255, 237, 116};
constexpr Color kInactiveTrait{158, 158, 158};
constexpr Size kSkillNameBox{84, 24};
constexpr Size kTraitNameBox{104, 64};
/// Inside the row's border.
constexpr Size kGroupTextBox{352, 80};

// The label starts empty and is returned so that `init` can style it; the factories set its text
// later.
Label* addLabel(Node* row, float fontSize, Vec2 position, int zOrder = 0) {
  Label* label = Label::create({}, fontSize);
  label->setPosition(position);
  row->addChild(label, zOrder);
  return label;
}

void setBox(Label* label, Size box, TextAlignment horizontal, VerticalAlignment vertical) {
  label->setTextAreaSize(box);
  label->setTextHorizontalAlignment(horizontal);
  label->setTextVerticalAlignment(vertical);
}

}  // namespace

skillcell::~skillcell() = default;

bool skillcell::init() {
  if (!ImageView::init()) return false;
  auto* plate = ImageView::create("petxiangqing/CWXX_jinengmingzidiban.png");
  plate->setPosition({-143, 30});
  addChild(plate, 1);
  m_name = addLabel(this, 16, {-144, 32}, 10);
  m_name->setContentSize(kSkillNameBox);  // one line, which a long name shrinks to fit the plate
  m_name->setTextHorizontalAlignment(TextAlignment::Center);
  m_text = addLabel(this, 16, {47, 0});
  setBox(m_text, {285, 105}, TextAlignment::Left, VerticalAlignment::Center);
  m_text->setColor(kBrown);
  // The icon is added last but keeps the default z-order, so it stays under the name plate (1) and
  // the name (10), which sit about 30 above its centre.
  m_icon = ImageView::create();
  m_icon->setPosition({-143, 0});
  addChild(m_icon);
  return true;
}

// `big` picks the background and mark, `owned` only the colour of the name. The caller works out
// `owned`, as the row knows nothing of the pet.
skillcell* skillcell::create(int skillId, bool big, bool owned) {
  skillcell* row = create();
  if (!row) return nullptr;
  if (big) {
    row->loadTexture("petxiangqing/PET_bigskill.png");
    auto* mark = ImageView::create("fanyi/petxiangqing/PET_bigskill2.png");
    mark->setPosition({154, -32});
    row->addChild(mark);
    row->m_name->setColor(kSuperSkillName);
  } else {
    row->loadTexture("petxiangqing/PET_smallskill.png");
  }
  // An id of 0 still gives a row, with its background but no icon, name or text, so a pet without
  // a super skill keeps the top place of the list filled.
  if (skillId == 0) return row;

  const SkillConfig* skill = SkillManager::getInstence()->getSkillConfig(skillId);
  row->m_icon->loadTexture(getSkillSmallPath(skill->skill_icon));
  row->m_name->setText(skill->skill_name);
  row->m_text->setText(skill->desc);
  // Not owned wins over the row's size: it also replaces the super skill colour set above. An
  // owned big row keeps that colour, and an owned small one turns white.
  if (!owned) {
    row->m_name->setColor(kMissingSkillName);
  } else if (!big) {
    row->m_name->setColor(kWhite);
  }
  return row;
}

texingCell::~texingCell() = default;

bool texingCell::init() {
  if (!ImageView::init()) return false;
  loadTexture("petxiangqing/CWXX_texingdiban.png");
  m_name = addLabel(this, 22, {-129, 0});
  setBox(m_name, kTraitNameBox, TextAlignment::Center, VerticalAlignment::Center);
  m_name->setColor(kBrown);
  m_text = addLabel(this, 18, {46, 0});
  setBox(m_text, {230, 75}, TextAlignment::Center, VerticalAlignment::Center);
  return true;
}

texingCell* texingCell::createTexing(int specialId, bool active) {
  texingCell* row = create();
  if (!row) return nullptr;
  const PetSpecialConfig* special = PetSpecialManager::getInstence()->getPetSpecialConfig(specialId);
  row->m_name->setText(special->name);
  row->m_text->setText(special->desc);
  row->m_text->setColor(active ? kActiveTrait : kInactiveTrait);
  return row;
}

zuheCell::~zuheCell() = default;

bool zuheCell::init() {
  if (!ImageView::init()) return false;
  loadTexture("petxiangqing/CWXX_zuhediban.png");
  m_name = addLabel(this, 20, {0, 83});
  m_name->setColor(kBrown);
  m_text = addLabel(this, 16, {0, -59});
  setBox(m_text, kGroupTextBox, TextAlignment::Left, VerticalAlignment::Top);
  m_text->setColor(kBrown);
  return true;
}

// Shows the pets that the group asks for, not the player's own: form and stars come from the
// group's limits, and only the lighting depends on the player.
zuheCell* zuheCell::createGroup(int groupId) {
  zuheCell* row = create();
  if (!row) return nullptr;
  const PetGroupConfig* group = PetGroupManager::getInstence()->getPetGroupConfig(groupId);
  row->m_name->setText(group->name);
  row->m_text->setText(group->desc);

  // The flags match the pet ids below by index. The result of the call is not used, since each
  // place is lit by itself, even when the group as a whole is incomplete.
  std::array<bool, 5> met{};
  TeamManager::getInstence()->isGroupWork(groupId, met[0], met[1], met[2], met[3], met[4]);
  const std::array<int, 5> families{group->pet_id1, group->pet_id2, group->pet_id3, group->pet_id4, group->pet_id5};
  // The first 0 ends the row, so the ids must be filled from the front: 12, 15, 0, 18, 0 would
  // show two pets.
  for (std::size_t place = 0; place < families.size() && families[place] != 0; ++place) {
    const PetConfig* pet = PetManager::getInstence()->findPetConfigEx(families[place], group->form_limit);
    if (!pet) break;
    auto* icon = ImageView::create(GetIconAddress(reward_type_pet, pet->config_id));
    // Places are 72 apart and centred on 0: the five x positions are -144, -72, 0, 72 and 144. A
    // group of fewer pets stays at the left.
    icon->setPosition({72.f * place - 144, 27});
    icon->setScale(0.74f);
    icon->setShaderProgram(met[place] ? kColorProgram : kGreyProgram);
    icon->addChild(ImageView::create(getSmallPetColorBoxPath(0)));
    Stars* stars = Stars::create(group->star_limit);
    stars->setPosition({0, -25});
    stars->setColorful(met[place]);
    icon->addChild(stars);
    row->addChild(icon);
  }
  return row;
}
