/*
 * Runs two windows in one class: the sign-in calendar and the task window with its daily and
 * normal tabs. `init` builds the layout for the chosen tab, binds the replies and asks for the
 * mission list; `onEnter` then starts filling the list, one cell after another. Touches send
 * claims and change no game data themselves: the server's reply updates the managers, shows the
 * rewards and refreshes the hub. Tutorial steps are woven into the touch handlers, where they act
 * when a touch begins instead of when it ends.
 */
#include "welfare/GiftLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "Public/PlayerData.h"
#include "data/GlobalUserInfo.h"
#include "data/ItemIds.h"
#include "data/SignInManager.h"
#include "data/TaskManager.h"
#include "data/TeamManager.h"
#include "data/TutorialSteps.h"
#include "engine/core/Log.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/mission.pb.h"
#include "net/msg/signin.pb.h"
#include "shell/Feature.h"
#include "shell/Hub.h"
#include "shell/SDKReports.h"
#include "shell/TalkingData.h"
#include "stages/StageGuide.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/RewardAlert.h"
#include "welfare/SiginInCell.h"
#include "welfare/TaskCell.h"

using namespace engine;

namespace {

constexpr float kCellStep = 110;
constexpr float kSignInWidth = 415;
constexpr float kTaskWidth = 460;
constexpr float kTaskListLeast = 415;
constexpr int kDaysOnAPage = 30;
constexpr float kSecondsToScroll = 0.3f;

// The calendar has two pages: up to a count of 30 it starts at day 1, and from 31 on at day 31.
int firstDayOfPage(int signTimes) { return signTimes > kDaysOnAPage ? kDaysOnAPage + 1 : 1; }

void reportDiamonds(const std::vector<RewardItem>& rewards, const std::string& reason) {
  for (const RewardItem& reward : rewards) {
    // Other rewards are skipped; each diamond entry is reported by itself under the same reason.
    if (reward.reward_type == reward_type_prop && reward.config_id == MONEY_DIAMOND)
      TalkingData::RewardDiamond(reward.num, reason);
  }
}

}  // namespace

GiftLayer* GiftLayer::create(GiftTabIndex tab) { return engine::create<GiftLayer>(tab); }

GiftLayer* GiftLayer::createAndAddToCurrentScene(GiftTabIndex tab) {
  // The window that this one replaces lives on until the frame ends: it stops listening first, so that its replies are the
  // new one's.
  if (GiftLayer* open = findWindow<GiftLayer>(kTag)) open->m_replies.clear();
  removeWindow<GiftLayer>(kTag);
  return addWindow(create(tab), kTag);
}

void GiftLayer::close() { removeWindow<GiftLayer>(kTag); }

GiftLayer::~GiftLayer() { SignInManager::getInstence()->clearConfig(); }

bool GiftLayer::init() {
  if (!QorLayer::init()) return false;
  if (m_tab == GiftTab_SignIn)
    buildSignIn();
  else
    buildTasks();
  SignInManager::getInstence()->loadConfig();
  // The handlers are bound before the request goes out, so that its reply finds them.
  bindReplies();
  // The sign-in page asks too: it shows no tasks, but the reply also refreshes the hub.
  GAME_SEND(game_cmd::CMissionList, nullptr, true);
  return true;
}

void GiftLayer::buildSignIn() {
  Widget* body = addLayout(this, "PetUI_2.json")->find("Image_2");
  m_content = body->child<ScrollView>("ScrollView_gundong");
  body->child("Button_close_0")->onTap(this, &GiftLayer::closeTouch);
}

void GiftLayer::buildTasks() {
  Widget* body = addLayout(this, "PetUI_3.json")->find("Image_1");
  m_content = body->child<ScrollView>("ScrollView_gundong");
  body->child("Button_close_0")->onTap(this, &GiftLayer::closeTouch);
  m_dailyBox = body->child<CheckBox>("CheckBox_hudong");
  m_taskBox = body->child<CheckBox>("CheckBox_mission");
  // The tag carries the tab that the box stands for; `tabTouch` casts it back.
  m_dailyBox->setTag(GiftTab_DayActivity);
  m_taskBox->setTag(GiftTab_Task);
  m_dailyBox->setSelectedState(true);
  m_taskBox->setSelectedState(false);
  for (CheckBox* box : {m_dailyBox, m_taskBox}) {
    box->addTouchEventListener(this, &GiftLayer::tabTouch);
    ImageView* dot = ImageView::create("gonggong/redPoint.png");
    dot->setName("redPoint");
    dot->setPosition({50, 20});
    box->addChild(dot, 1);
  }
}

void GiftLayer::bindReplies() {
  m_replies.on(game_cmd::SGetSignReward, &GiftLayer::OnSGetSignReward);
  m_replies.on(game_cmd::SMissionList, &GiftLayer::OnSMissionList);
  m_replies.on(game_cmd::SGetMissionReward, &GiftLayer::OnSGetMissionReward);
}

void GiftLayer::onEnter() {
  QorLayer::onEnter();
  if (m_tab == GiftTab_SignIn)
    startSignInPage();
  else
    gotoIndex(m_tab);
}

// The sign-in calendar.

void GiftLayer::startSignInPage() {
  m_content->removeAllChildren();
  // The full height is set before any cell exists, because cells are placed downwards from it: 29
  // steps of 110 plus 100 give 3290, so the first cell lies at 3237 and the last at 47.
  m_content->setInnerContainerSize({kSignInWidth, std::max(460.f, (kDaysOnAPage - 1) * kCellStep + 100)});
  m_content->jumpToTop();
  // Fixed while the page stands: claiming day 30 raises `sign_times` to 31, yet the cells still
  // belong to days 1 to 30.
  m_firstDay = firstDayOfPage(SignInManager::getInstence()->sign_times);
  fillOneCellPerFrame(this, kDaysOnAPage, [this](int index) { placeSignInCell(index); });
}

void GiftLayer::placeSignInCell(int index) {
  const SignInManager& calendar = *SignInManager::getInstence();
  SiginInCell* cell = SiginInCell::create();
  cell->setTag(index);
  cell->setPosition({229, m_content->getInnerContainerSize().height - kCellStep * index - 53});
  m_content->addChild(cell);
  const int day = m_firstDay + index;
  cell->setData(calendar.getSignInCfg(day));
  updateSignInCell(cell, day);
  // The scroll can start as soon as this cell stands, without waiting for the later ones, since
  // the container already has its final height.
  if (day == calendar.sign_times) scrollToDay(index + 1);
}

// Days are compared as days of the calendar, not of the page: the day that ends a page stays taken on it.
void GiftLayer::updateSignInCell(Widget* widget, int day) {
  auto* cell = dynamic_cast<SiginInCell*>(widget);
  if (!cell) return;
  const SignInManager& calendar = *SignInManager::getInstence();
  // `sign_times` is the number of the next day to claim, not of the last one claimed. Smaller days
  // are taken; the day itself can be claimed unless today's sign-in is done, and then it stays dim
  // until tomorrow.
  const bool isClaimable = day == calendar.sign_times && !calendar.is_today_signed;
  cell->setTaken(day < calendar.sign_times);
  cell->setBright(day < calendar.sign_times || isClaimable);
  cell->setTouchEnabled(isClaimable);
  if (isClaimable) cell->addTouchEventListener(this, &GiftLayer::signInTouch);
}

void GiftLayer::scrollToDay(int dayOfPage) {
  const float height = m_content->getInnerContainerSize().height;
  if (dayOfPage <= 3) return m_content->jumpToTop();
  if (dayOfPage > 26) return m_content->jumpToBottom();
  // The days near either end jump to that end. Between them the offset follows the day: with a
  // height of 3290, day 10 scrolls to -2140 and day 26 to -380.
  m_content->scrollTo({m_content->getInnerPosition().x, -(height - kCellStep * dayOfPage - 50)}, kSecondsToScroll);
}

void GiftLayer::signInTouch(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended || isFullPackage(0)) return;
  GAME_SEND(game_cmd::CGetSignReward, nullptr, true);
}

void GiftLayer::OnSGetSignReward(const char* data, int len) {
  const auto reply = parseReply<pro_signin::SGetSignReward>(data, len);
  if (!succeeded(reply)) return;
  SignInManager& calendar = *SignInManager::getInstence();
  calendar.is_today_signed = true;
  // The calendar must move on before the cells are refreshed from it. After claiming day 5 the
  // count is 6: day 5 becomes taken, and day 6 stays locked because today is signed.
  ++calendar.sign_times;
  calendar.setNextGetTime();
  for (const auto& node : m_content->getChildren()) {
    // Cells that are not placed yet need no refresh, as they read the new calendar when they are
    // made. The tag is the index on the page, so adding the first day gives the calendar day.
    if (auto* cell = dynamic_cast<Widget*>(node.get())) updateSignInCell(cell, m_firstDay + cell->getTag());
  }
  // The count has already moved on, so the day just claimed is one less.
  const SignInConfig* day = calendar.getSignInCfg(calendar.sign_times - 1);
  std::vector<RewardItem> rewards;
  SignInManager::getRewardData(day, rewards);
  reportDiamonds(rewards, fmt::format("signin:{}", day->config_id));
  // A day without a third reward shows two, not an empty line of nothing.
  std::erase_if(rewards, [](const RewardItem& reward) { return reward.config_id == 0; });
  RewardAlert::initWithData(rewards);
  refreshHub();
}

// The task window.

void GiftLayer::gotoIndex(GiftTabIndex tab) {
  m_tab = tab;
  // The sign-in window has no tab boxes, so nothing below may run for it.
  if (tab != GiftTab_DayActivity && tab != GiftTab_Task) return;
  m_content->stopAllActions();
  TaskManager& tasks = *TaskManager::getInstence();
  // A dot marks finished tasks on the tab that is not open; the open tab shows them in its list.
  m_dailyBox->child("redPoint")->setVisible(tasks.hasComDayActive() && tab != GiftTab_DayActivity);
  m_taskBox->child("redPoint")->setVisible(tasks.hasComTask() && tab != GiftTab_Task);
  loadTaskList();
  m_dailyBox->setSelectedState(tab == GiftTab_DayActivity);
  m_taskBox->setSelectedState(tab == GiftTab_Task);
}

void GiftLayer::loadTaskList() {
  m_content->removeAllChildren();
  std::vector<TaskInfo*> shown;
  if (m_tab == GiftTab_DayActivity)
    TaskManager::getInstence()->getDayTasks(shown);
  else
    TaskManager::getInstence()->getNormalTasks(shown);
  // Ids are kept instead of pointers, because cells are placed over later frames and a mission
  // list may replace the records in between.
  m_taskIds.clear();
  for (const TaskInfo* task : shown) m_taskIds.push_back(task->mission_id);
  const int count = static_cast<int>(m_taskIds.size());
  // Three tasks need 320 and get the least height of 415; five get 540. An empty list computes -10
  // and gets 415 too.
  m_content->setInnerContainerSize({kTaskWidth, std::max(kTaskListLeast, (count - 1) * kCellStep + 100)});
  m_content->jumpToTop();
  fillOneCellPerFrame(this, count, [this](int index) { placeTaskCell(index); });
}

void GiftLayer::placeTaskCell(int index) {
  // The list may have been replaced since the filling began, so the index is checked against the
  // ids of the present one.
  if (m_tab > GiftTab_Task || index >= std::ssize(m_taskIds)) return;
  TaskCell* cell = TaskCell::create();
  cell->setTag(index);
  cell->setPosition({226, m_content->getInnerContainerSize().height - kCellStep * index - 50});
  m_content->addChild(cell);
  // The cell must already have its tag and parent, since `pointAtFirstTask` looks for the child
  // with tag 0. The exchange clears the wish, so that a later refill does not point again.
  if (index == 0 && std::exchange(m_guideAwaitsFirstTask, false)) pointAtFirstTask();
  const TaskInfo* task = TaskManager::getInstence()->findTaskInfo(m_taskIds[index]);
  cell->setData(task);
  const bool isComplete = task->status == kTaskComplete;
  cell->setTouchEnabled(isComplete);
  if (isComplete) cell->addTouchEventListener(this, &GiftLayer::taskTouch);
}

void GiftLayer::tabTouch(Widget* sender, TouchEvent event) {
  auto* box = dynamic_cast<CheckBox*>(sender);
  if (!box) return;
  const auto tab = static_cast<GiftTabIndex>(box->getTag());
  if (event == TouchEvent::Began && isGuideAt({kGuideOpenFirstTasks, kGuideOpenSecondTasks})) {
    if (tab != m_tab) gotoIndex(tab);
    // The step moves on first, because `pointAtFirstTask` shows the guide for the step that is
    // current by then.
    ++profile().Enum_NewbieGuideIndex;
    return pointAtFirstTask();
  }
  if (event != TouchEvent::Ended) return;
  if (tab != m_tab) gotoIndex(tab);
  // The box toggles itself once this listener has run, so it is left unselected here to end selected.
  m_dailyBox->setSelectedState(false);
  m_taskBox->setSelectedState(false);
}

/// The list may still be filling: the finger then waits for the first cell, the one that the tutorial claims.
void GiftLayer::pointAtFirstTask() {
  const auto* first = dynamic_cast<const TaskCell*>(m_content->getChildByTag(0));
  if (!first) {
    m_guideAwaitsFirstTask = true;
    return;
  }
  guideToWidget(profile().Enum_NewbieGuideIndex, first->doneMark());
}

void GiftLayer::taskTouch(Widget* sender, TouchEvent event) {
  auto* cell = dynamic_cast<TaskCell*>(sender);
  if (!cell) return;
  const TaskInfo* task = cell->getData();
  if (!task) return;
  if (event == TouchEvent::Began && isGuideAt({kGuideClaimFirstTask, kGuideClaimSecondTask})) {
    ++profile().Enum_NewbieGuideIndex;
    if (task->status == kTaskComplete && !isFullPackage(0)) {
      // Remembers the claim made when the touch began, so that the end of the same touch does not
      // send it a second time. If the task could not be claimed here, nothing is remembered and
      // the end of the touch may still try.
      m_guideClaimed = task->mission_id;
      sendClaim(task->mission_id);
    }
    return;
  }
  if (event != TouchEvent::Ended) return;
  if (task->mission_id == m_guideClaimed || task->status != kTaskComplete || isFullPackage(0)) return;
  sendClaim(task->mission_id);
}

void GiftLayer::sendClaim(int taskId) {
  m_pendingTask = taskId;
  // The experience is worked out from the level at the time of the claim, which may have changed
  // before the reply arrives.
  m_pendingLevel = profile().nLevel;
  pro_mission::CGetMissionReward request;
  request.set_mission_id(taskId);
  GAME_SEND(game_cmd::CGetMissionReward, &request, true);
}

void GiftLayer::OnSGetMissionReward(const char* data, int len) {
  const auto reply = parseReply<pro_mission::SGetMissionReward>(data, len);
  if (!succeeded(reply)) return;
  // The task is taken from the pending claim, not from the reply. Clearing it in the same step
  // means that a further reply without a new claim grants nothing.
  if (const int taskId = std::exchange(m_pendingTask, 0); taskId != 0) {
    TaskManager& tasks = *TaskManager::getInstence();
    tasks.findTaskInfo(taskId)->status = kTaskTaken;
    const TaskConfig& row = *tasks.getTaskConfig(taskId);
    SDK_finishTask(row.name);
    std::vector<RewardItem> rewards;
    if (row.exp > 0) {
      // A row with 20 experience, claimed at level 10, gives 200.
      const int exp = row.exp * m_pendingLevel;
      rewards.push_back({reward_type_prop, MONEY_EXP, exp});
      CGlobalUserInfo::GetInstance()->addExp(exp, true);
    }
    if (row.item_id1 != 0) rewards.push_back({row.item_type1, row.item_id1, row.item_number1});
    if (row.item_id2 != 0) rewards.push_back({row.item_type2, row.item_id2, row.item_number2});
    reportDiamonds(rewards, fmt::format("task:{}", row.config_id));
    RewardAlert::initWithData(rewards);
  }
  // Asked for even when no claim was pending; the answer rebuilds the visible list with the new
  // states.
  GAME_SEND(game_cmd::CMissionList, nullptr, true);
}

void GiftLayer::OnSMissionList(const char* data, int len) {
  const auto reply = parseReply<pro_mission::SMissionList>(data, len);
  if (!reply) return;
  TaskManager& tasks = *TaskManager::getInstence();
  // The old records go before the new ones are stored, so pointers to them must not be kept across
  // this reply.
  tasks.resetTaskInfos();
  tasks.setTaskInfos(reply->mission_infos());
  // Reopening the current tab redraws both the list and the red dots from the new records. The
  // calendar shows no tasks and is left alone.
  if (m_tab != GiftTab_SignIn) gotoIndex(m_tab);
  refreshHub();
}

void GiftLayer::closeTouch() {
  if (isGuideAt({kGuideToEquipment})) {
    // The team points at the seat whose pet wears the reward.
    profile().Enum_NewbieGuideIndex = kGuidePickWearer;
    openFeature(Feature::Team);
    // The team is open now, so its red dot has been seen.
    TeamManager::getInstence()->hasNew = false;
    QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  } else if (isGuideAt({kGuideCloseSecondTasks})) {
    guideToGrowthBuilding(kGuideToGrowth);
  }
  // Comes last, as leaving the parent may destroy this window, and its members must not be touched
  // afterwards.
  removeFromParent();
}
