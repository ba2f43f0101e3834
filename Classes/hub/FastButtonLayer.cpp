#include "hub/FastButtonLayer.h"

#include <algorithm>

#include "data/BagRules.h"
#include "data/Config.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "data/TaskManager.h"
#include "data/TeamManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "hub/Doors.h"
#include "shell/SDKCenter.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"

using namespace engine;

namespace {

/// Each move takes one beat, and each button starts a beat after its neighbour.
constexpr float kBeat = 0.1f;
constexpr float kButtonUp = 61;
constexpr float kButtonDown = -61;
constexpr Vec2 kBarUp{1201, -6};
constexpr Vec2 kBarDown{1201, -34};
constexpr int kRedPointTag = 1;

void openPets() { openFeature(Feature::Bag, BAG_PET); }

void openEquipment() {
  openFeature(Feature::Bag, BAG_EQUIP);
  CGlobalEquipInfo::GetInstance()->hasNew = false;
}

void openItems() {
  openFeature(Feature::Bag, BAG_PROP);
  CGlobalPropInfo::GetInstance()->hasNew = false;
}

void openTeam() {
  openFeature(Feature::Team);
  TeamManager::getInstence()->hasNew = false;
}

void openTasks() { openFeature(Feature::Tasks); }

void openHandbook() { openFeature(Feature::Handbook); }

void openCustomerService() {
  constexpr int kPlatformsWithContact[] = {110, 114, 119, 120};
  constexpr int kPlatformWithServicePage = 39;
  const int platform = Config::getInstence()->getSDK_platform();
  if (std::ranges::count(kPlatformsWithContact, platform) > 0) {
    showMessage("support_contact_" + std::to_string(platform));
  } else if (platform == kPlatformWithServicePage) {
    runService();
  } else {
    openFeature(Feature::QuestionBox);
  }
}

struct Shortcut {
  std::string_view button;
  void (*open)();
};

/// In the order in which they rise.
constexpr Shortcut kShortcuts[] = {
    {"Button_Pet", openPets},  {"Button_team", openTeam},       {"Button_Arm", openEquipment},        {"Button_Item", openItems},
    {"Button_Set", openTasks}, {"Button_tujian", openHandbook}, {"Button_kefu", openCustomerService},
};
constexpr int kShortcutCount = std::size(kShortcuts);

void slide(Node* node, int beatsToWait, Vec2 destination) {
  node->stopAllActions();
  node->runAction(act::sequence({act::delay(static_cast<float>(beatsToWait) * kBeat), act::moveTo(kBeat, destination)}));
}

constexpr const char* kRedPoint = "gonggong/redPoint.png";

void addRedPoint(Widget* button, Vec2 position) {
  Sprite* point = Sprite::create(kRedPoint);
  point->setPosition(position);
  point->setVisible(false);
  button->addChild(point, 1, kRedPointTag);
}

void showRedPoint(const Widget* button, bool shown) { button->getChildByTag(kRedPointTag)->setVisible(shown); }

}  // namespace

void FastButtonLayer::preparePictures() { preparePicture(kRedPoint, Readied::Uploaded); }

bool FastButtonLayer::init() {
  constexpr Vec2 kOpenButtonCorner{10, 73};
  constexpr Vec2 kShortcutCorner{30, 30};

  addLayout(this, "fastButtonPanel.json", {});
  m_root = child<Panel>("Panel_root");
  m_openButton = m_root->child("Button_FastOpen");
  m_row = m_root->child("Panel_bottom");
  for (Widget* toggler : {m_openButton, m_row->child("Button_FastOpen1"), static_cast<Widget*>(m_root)}) {
    toggler->addTouchEventListener(this, &FastButtonLayer::OpenAndClose);
  }
  for (const Shortcut& shortcut : kShortcuts) m_row->child(shortcut.button)->onTap(this, &FastButtonLayer::FastFunction);
  log("init button ok");

  addRedPoint(m_openButton, kOpenButtonCorner);
  for (const char* name : {"Button_Pet", "Button_Arm", "Button_Item", "Button_team", "Button_Set"}) {
    addRedPoint(m_row->child(name), kShortcutCorner);
  }
  closeModal();
  close();
  log("init fast button panel ok");
  return true;
}

void FastButtonLayer::open() {
  m_isOpen = true;
  slide(m_row->child("Image_2"), 0, kBarUp);
  for (int i = 0; i < kShortcutCount; ++i) {
    Widget* button = m_row->child(kShortcuts[i].button);
    button->setTouchEnabled(true);
    slide(button, i + 1, {button->getPositionX(), kButtonUp});
  }
  if (m_isModal) openModal();
}

void FastButtonLayer::close() {
  m_isOpen = false;
  slide(m_row->child("Image_2"), kShortcutCount, kBarDown);
  for (int i = 0; i < kShortcutCount; ++i) {
    Widget* button = m_row->child(kShortcuts[i].button);
    button->setTouchEnabled(false);
    slide(button, kShortcutCount - i, {button->getPositionX(), kButtonDown});
  }
  if (m_isModal) closeModal();
}

void FastButtonLayer::toggle() {
  m_isOpen ? close() : open();
  m_openButton->setEnabled(!m_isOpen);
  m_row->child("Button_FastOpen1")->setEnabled(m_isOpen);
}

void FastButtonLayer::OpenAndClose(Widget*, TouchEvent event) {
  constexpr Vec2 kTeamShortcut{302, 70};
  const Enum_NewbieGuide step = profile().Enum_NewbieGuideIndex;
  if (event == TouchEvent::Began && step == kGuideOpenMenu) {
    guideTo(kGuideOpenTeam, kTeamShortcut, this, &FastButtonLayer::OnOpenTeam);
    toggle();
  } else if (event == TouchEvent::Ended && step != kGuideOpenMenu && step != kGuideOpenTeam) {
    toggle();
  }
}

void FastButtonLayer::OnOpenTeam() {
  // The team screen points on at this step itself, since only it can take the finger further. The row goes down behind it, so
  // that it hides no building when the finger points into the town again; only once this touch has been dealt, so that the
  // touch that the finger lets through lands on the team button, which ignores it, and not on the town below.
  profile().Enum_NewbieGuideIndex = kGuideInTeam;
  openFeature(Feature::Team);
  scheduler().scheduleAtFrameEnd(this, "lower", [this] {
    if (m_isOpen) toggle();
  });
}

void FastButtonLayer::FastFunction(Widget* sender) {
  // While the finger points at the town's stage building, the row may still stand over it: the touch that the finger lets
  // through must not open a shortcut as well.
  const Enum_NewbieGuide step = profile().Enum_NewbieGuideIndex;
  if (step == kGuideOpenTeam || step == kGuideInTeam || step == kGuideToFirstStage || step == kGuideToSecondStage) return;
  std::ranges::find(kShortcuts, sender->getName(), &Shortcut::button)->open();
  updateRedPoint();
}

/// The pets' and the items' points stay dark.
void FastButtonLayer::updateRedPoint() {
  const bool canMakeEquipment = CGlobalEquipInfo::GetInstance()->hasNewChip;
  const bool canImproveTeam = TeamManager::getInstence()->hasNew;
  const bool hasReward = TaskManager::getInstence()->hasCompleteTask();
  showRedPoint(m_row->child("Button_Arm"), canMakeEquipment);
  showRedPoint(m_row->child("Button_team"), canImproveTeam);
  showRedPoint(m_row->child("Button_Set"), hasReward);
  showRedPoint(m_openButton, canMakeEquipment || canImproveTeam || hasReward);
}

void FastButtonLayer::enableModal(bool modal) {
  m_isModal = modal;
  modal&& m_isOpen ? openModal() : closeModal();
}

void FastButtonLayer::openModal() {
  constexpr int kHalfOpaque = 128;
  m_root->setBackGroundColorOpacity(kHalfOpaque);
  m_root->setTouchEnabled(true);
}

void FastButtonLayer::closeModal() {
  m_root->setBackGroundColorOpacity(0);
  m_root->setTouchEnabled(false);
}
