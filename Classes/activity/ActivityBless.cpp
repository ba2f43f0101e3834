/*
 * Builds a panel that features one pet named by the activity's definition, with its skill icons
 * and a way to the prayer draw, and a derived panel that shows just the pet. init() creates the
 * widgets that loadJson() later fills, so it has to run first. The pet id goes through
 * setActPet(), which hands the pet's skills to showSkill(); that stores each skill id as the
 * icon's tag, and OnSkillTouch() reads it back for the tip. Whether the activity runs is tested at
 * load and again on the tap.
 */
#include "activity/ActivityBless.h"

#include "Public/PicturePaths.h"
#include "data/Language.h"
#include "data/PetManager.h"
#include "data/QorEvent.h"
#include "data/SkillManager.h"
#include "engine/scene/Picture.h"
#include "shell/Feature.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/tips/QorTip.h"

using namespace engine;

namespace {

constexpr Color kInfoColor{73, 28, 3};
constexpr float kInfoFontSize = 22;

Label* infoLabel(Widget* parent, std::string text, Vec2 position) {
  Label* label = Label::create(std::move(text), kInfoFontSize);
  label->setScale(0.7f);
  label->setColor(kInfoColor);
  label->setPosition(position);
  parent->addChild(label);
  return label;
}

/// Has the loader decode the pictures under the node.
void preparePictures(const Node& root) {
  // Other nodes, and image views with no picture yet, are skipped, but their children are still
  // visited. It sees just the paths set so far, so call it after setActPet().
  if (const auto* image = dynamic_cast<const ImageView*>(&root); image && !image->getTexturePath().empty())
    preparePicture(image->getTexturePath());
  for (const RefPtr<Node>& child : root.getChildren()) preparePictures(*child);
}

}  // namespace

ActivityBless::~ActivityBless() = default;

bool ActivityBless::init() {
  if (!ActivityBase::init()) return false;
  hideBasicUI();
  // Constructed here rather than with the panel, so a panel whose base fails to initialise has
  // none.
  m_lifetime.emplace("ActivityBless");

  ImageView* frame = ImageView::create("task/JC_imgPan02.png");
  frame->setPosition({-128, -130});
  addChild(frame);
  m_pet = ImageView::create();
  m_pet->setPosition({0, -1});
  frame->addChild(m_pet);

  m_go = Button::create("fanyi/JCHD_qianwang1.png", "fanyi/JCHD_qianwang2.png");
  m_go->setPosition({-11, -293});
  m_go->setScale(0.95f);
  m_go->onTap(this, &ActivityBless::qifuBtnTouch);
  addChild(m_go);

  ImageView* board = ImageView::create("task/JC_imgPan03.png");
  board->setPosition({100, -131});
  addChild(board);
  for (int slot = 0; slot < kSkillIcons; ++slot) {
    m_skills[slot] = ImageView::create();
    // The slots stand 58 apart around the board's middle: x is -59, -1 and 57.
    m_skills[slot]->setPosition({58.0f * slot - 59, 17});
    m_skills[slot]->setScale(0.6f);
    // The listener is added later by showSkill(), so a slot that never received a skill shows no
    // tip.
    m_skills[slot]->setTouchEnabled(true);
    board->addChild(m_skills[slot]);
  }
  infoLabel(board, lang("ActivityBless1"), {-39, -88});
  infoLabel(board, lang("ActivityBless2"), {-38, -112});
  m_vipValue = infoLabel(board, "", {30, -88});
  m_priceValue = infoLabel(board, "", {50, -112});

  Label* title = Label::create(lang("pet_skill"), kInfoFontSize);
  title->setScale(0.9f);
  title->setPosition({0, 90});
  board->addChild(title);
  ImageView* diamond = ImageView::create("item/icon/39902.png");
  diamond->setPosition({0, -113});
  diamond->setScale(0.3f);
  board->addChild(diamond);
  return true;
}

void ActivityBless::loadJson(const std::string& file, time_t begin, time_t end) {
  rapidjson::Document document;
  // What cannot be read has been reported; the panel stays as it was built.
  if (!setBaseInfo(file, begin, end, document)) return;
  if (document.HasMember("petID")) {
    setActPet(leadingNumber(document, "petID"));
  } else {
    showMessageText("json not has member petID");
  }
  // Nothing in this class turns the button on again, so the choice made at load stands.
  if (!shouldShow()) disableGo();
  // A value that the definition lacks leaves its label empty.
  if (document.HasMember("vipNeed")) m_vipValue->setText(formatText("VIP%d", leadingNumber(document, "vipNeed")));
  if (document.HasMember("diamondCost")) m_priceValue->setText(lang("X_diamond", leadingNumber(document, "diamondCost")));
}

void ActivityBless::setActPet(int petId) {
  const PetConfig* pet = PetManager::getInstence()->getPetConfig(petId);
  // An id that the pet table lacks shows nothing.
  if (!pet) return;
  m_pet->loadTexture(getPetBodyPath(pet->icon_id));
  // The final skill goes to the first slot without a test for 0; the other two keep their own
  // slots, so a pet without skill1 leaves a gap in the middle.
  showSkill(0, pet->final_skill);
  if (pet->skill1 != 0) showSkill(1, pet->skill1);
  if (pet->skill2 != 0) showSkill(2, pet->skill2);
}

void ActivityBless::showSkill(int slot, int skillId) {
  const SkillConfig* skill = SkillManager::getInstence()->getSkillConfig(skillId);
  ImageView* icon = m_skills[slot];
  icon->loadTexture(skill ? getSkillSmallPath(skill->skill_icon) : "");
  // The tag is the sole link from an icon to its skill: OnSkillTouch() receives just the widget.
  icon->setTag(skillId);
  icon->addTouchEventListener(this, &ActivityBless::OnSkillTouch);
}

void ActivityBless::OnSkillTouch(Widget* icon, TouchEvent event) {
  if (event == TouchEvent::Began) return QorTip::show(icon->getTag(), icon->getTouchStartPos());
  // A cancelled touch closes the tip too, or a finger that slides off the icon would leave it
  // open.
  if (event == TouchEvent::Ended || event == TouchEvent::Cancelled) QorTip::close();
}

void ActivityBless::qifuBtnTouch() {
  // The activity may have ended while the panel stayed open, after loadJson() had left the button
  // on.
  if (!shouldShow()) return;
  QorEventCenter::getInstence()->dispatchEvent(EVENT_ACTIVITY_CLOSE);
  openFeature(Feature::PrayerDraw);
}

ActivityFbGodPet::~ActivityFbGodPet() = default;

bool ActivityFbGodPet::init() {
  if (!ActivityBless::init()) return false;
  hideBasicUI();
  // The button stays visible but cannot be tapped, so qifuBtnTouch() is not reached from it.
  disableGo();
  return true;
}

// Goes straight to setBaseInfo() and not through ActivityBless::loadJson(), so the VIP and price
// labels stay empty and a missing pet id brings no message.
void ActivityFbGodPet::loadJson(const std::string& file, time_t begin, time_t end) {
  rapidjson::Document document;
  if (!setBaseInfo(file, begin, end, document)) return;
  // Without a pet id the panel shows no pet.
  if (document.HasMember("petID")) setActPet(leadingNumber(document, "petID"));
  // The hall builds its panels as it opens and shows this one only once it is chosen: its pictures are decoded meanwhile,
  // so that the frame that shows it has none to decode.
  preparePictures(*this);
}
