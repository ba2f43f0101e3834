/*
 * Shows one task as a cell of the list and leads the player to where the task can be advanced. The
 * widgets are built once; setData then fills them from the task's state and its table row. Of the
 * task only the id is kept, so getData looks the state up afresh and a list replaced by the server
 * leaves no stale pointer here. The go button reads the row again by that id, opens the feature
 * that belongs to its condition and closes the welfare window.
 */
#include "welfare/TaskCell.h"

#include <fmt/format.h>

#include "Public/PlayerData.h"
#include "Public/RewardIcons.h"
#include "data/BagRules.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "data/ItemIds.h"
#include "data/TaskManager.h"
#include "data/TutorialSteps.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "shell/Feature.h"
#include "shell/SubViewType.h"
#include "stages/StageChecks.h"
#include "ui/UIDialogLayer.h"
#include "welfare/GiftLayer.h"

using namespace engine;

namespace {

constexpr Color kNameInk{97, 50, 10};
constexpr Color kNoteInk{231, 92, 0};

Label* makeLabel(Widget* parent, Color ink, Vec2 place, float scale) {
  Label* label = Label::create({}, 22);
  label->setColor(ink);
  label->setPosition(place);
  label->setScale(scale);
  parent->addChild(label, 1);
  return label;
}

/// Conditions that no counter can show: they are met or not.
bool showsProgress(int condition) {
  // A condition not listed here gets a counter, so a new one that is simply met or not has to be
  // added.
  switch (condition) {
    case kTaskFree:
    case kTaskOneStage:
    case kTaskVipLevel:
    case kTaskLunch:
    case kTaskSupper:
    case kTaskPlayerLevel: return false;
    default: return true;
  }
}

/// Where a task's go button leads: to the feature that advances it.
void openDestination(const TaskConfig& row) {
  switch (row.fin_cond) {
    case 1:
    case 12: return openFeature(Feature::Stages);
    case 2: return openEliteChapters();
    // The row's parameter names the stage to be won, and this decides between the elite chapters
    // and the ordinary stages.
    case 3: return CGlodalTollgate::GetInstance()->isElite(row.param) ? openEliteChapters() : openFeature(Feature::Stages);
    case 4: return openFeature(Feature::Forge);
    case 6: return openFeature(Feature::GoldExchange);
    case 9: return openFeature(Feature::DailyDungeons);
    case 10: return openFeature(Feature::Lottery);
    case 11: return openFeature(Feature::Bag, BAG_PROP);
    case 13: return openFeature(Feature::Arena);
    case 14:
    case 15:
    case 16: return openFeature(Feature::Tower);
    case 17: return openFeature(Feature::VipPages);
    case 18: return openFeature(Feature::Gyms);
    case 19:
    case 20: return openFeature(Feature::Handbook);
    case 21: return openFeature(Feature::Guild);
    case 22: return openFeature(Feature::Profile);
    case 23: return openFeature(Feature::PetGrowthTab, SUBVIEW_JINHUA);
    case 24: return openFeature(Feature::PetGrowthTab, SUBVIEW_JINJIE);
    case 28: return openFeature(Feature::PetGrowthTab, SUBVIEW_WEIYANG);
    case 29: return openFeature(Feature::PetGrowthTab, SUBVIEW_WANSHUA);
    case 25:
    case 26: return openFeature(Feature::CatchingContest);
    case 27: return openFeature(Feature::ChampionRoad);
    default: return;  // Nothing to go to: the window still closes.
  }
}

}  // namespace

bool TaskCell::init() {
  if (!Button::init()) return false;
  loadTextures("task/HD_pan01.png", "task/HD_pan01.png", "task/HD_pan01-2.png");
  ImageView* band = ImageView::create("task/HD_pan02.jpg");
  band->setPosition({-1, -16});
  addChild(band);
  m_slots[0] = makeSlot(-187);
  m_slots[1] = makeSlot(-34);
  m_name = makeLabel(this, kNameInk, {-220, 37}, 0.8f);
  m_name->setAnchorPoint({0, 0.5f});
  m_desc = makeLabel(this, kNoteInk, {-64, 35}, 0.6f);
  m_desc->setAnchorPoint({0, 0.5f});
  m_desc->setTextAreaSize({300, 60});
  m_desc->setTextHorizontalAlignment(TextAlignment::Left);
  m_desc->setTextVerticalAlignment(VerticalAlignment::Center);
  m_progress = makeLabel(this, kNoteInk, {180, 35}, 0.8f);
  m_done = ImageView::create("fanyi/TASK_yiwancheng.png");
  m_done->setPosition({158, -20});
  addChild(m_done, 2);
  m_go = Button::create("pet/QH_btn18.png", "pet/QH_btn19.png");
  m_go->setName("Button_go");
  m_go->setPosition({160, -20});
  m_go->addChild(ImageView::create("fanyi/HD_imgQian.png"));
  m_go->onTap(this, &TaskCell::gotoBtnOnTouch);
  addChild(m_go, 2);
  return true;
}

// Frame and icon are centred on x, and the times sign and the count are offset from it: for x =
// -187 they stand at -144 and -139. The count is anchored at its left edge, so a longer number
// grows away from the sign. The cell owns all four widgets as children; the slot only points at
// them.
TaskCell::RewardSlot TaskCell::makeSlot(float x) {
  RewardSlot slot;
  slot.frame = ImageView::create("pinzhikuang/prop_blue.png");
  slot.frame->setPosition({x, -16});
  slot.frame->setScale(0.6f);
  addChild(slot.frame);
  slot.icon = ImageView::create();
  slot.icon->setPosition({x, -16});
  slot.icon->setScale(0.7f);
  addChild(slot.icon, 1);
  slot.times = ImageView::create("task/TASK_times.png");
  slot.times->setPosition({x + 43, -35});
  addChild(slot.times, 2);
  slot.count = AtlasLabel::create("", "task/TASK_num.png", {14, 20}, '0');
  slot.count->setAnchorPoint({0, 0.5f});
  slot.count->setPosition({x + 48, -34});
  slot.count->setScale(0.8f);
  addChild(slot.count, 2);
  return slot;
}

// An id of 0 empties the slot. All four widgets are set either way, so nothing of the former task
// is left when a cell is refilled. A pet counts as 1, whatever number the row gives.
void TaskCell::fillSlot(RewardSlot& slot, int type, int id, int count) {
  const bool shown = id != 0;
  slot.frame->setVisible(shown);
  slot.times->setVisible(shown);
  slot.icon->loadTexture(shown ? GetIconAddress(type, id) : std::string());
  slot.count->setText(shown ? std::to_string(type == reward_type_pet ? 1 : count) : std::string());
}

// Can be called again for another task or a new state of the same one. The task's id must have a
// row in the task table.
void TaskCell::setData(const TaskInfo* task) {
  m_taskId = task->mission_id;
  const TaskConfig& row = *TaskManager::getInstence()->getTaskConfig(m_taskId);
  m_name->setText(row.name);
  m_desc->setText(row.desc);
  fillSlot(m_slots[0], row.item_type1, row.item_id1, row.item_number1);
  // Experience takes the second slot, and the row's second item is then not shown. The amount
  // grows with the player's level: 50 in the row shows as 1000 at level 20.
  if (row.exp != 0)
    fillSlot(m_slots[1], reward_type_prop, MONEY_EXP, row.exp * profile().nLevel);
  else
    fillSlot(m_slots[1], row.item_type2, row.item_id2, row.item_number2);
  m_progress->setText(showsProgress(row.fin_cond) ? fmt::format("{}/{}", task->finish, row.param) : std::string());
  // A task whose reward was already taken keeps the stamp, but only one still waiting to be
  // claimed is bright.
  m_done->setVisible(task->status == kTaskComplete || task->status == kTaskTaken);
  // The two meal tasks have no feature to go to, so their button stays disabled even while they
  // are in progress.
  const bool canGo = task->status == kTaskInProgress && row.fin_cond != kTaskLunch && row.fin_cond != kTaskSupper;
  m_go->setEnabled(canGo);
  setBright(task->status == kTaskComplete);
}

const engine::Widget& TaskCell::doneMark() const { return *m_done; }

// Before the first setData the id is 0, and the store is not asked.
TaskInfo* TaskCell::getData() const { return m_taskId == 0 ? nullptr : TaskManager::getInstence()->findTaskInfo(m_taskId); }

void TaskCell::gotoBtnOnTouch() {
  // Until the tutorial is finished the button only shows a message, and the window stays open.
  if (profile().Enum_NewbieGuideIndex != kGuideFinished) {
    showMessage("no_goto");
    return;
  }
  // The row is copied, so the log line below does not depend on what opening the feature does to
  // the table or to this cell.
  const TaskConfig row = *TaskManager::getInstence()->getTaskConfig(m_taskId);
  openDestination(row);
  engine::log("go to %d", row.fin_cond);
  // Comes last, because it removes the window that holds this cell: no member may be used after
  // it.
  GiftLayer::close();
}
