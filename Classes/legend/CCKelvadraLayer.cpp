/*
 * Shows the event window: a gift for each day, which can be claimed and also bought, and a row of
 * tasks with rewards. The constructor copies the server's reply into the gift map and the task
 * list, and init then binds the widgets, draws both halves and starts listening for replies. A tap
 * checks the stored state, asks for confirmation when the day is not today, and sends a request
 * while noting the day or task it concerns. The reply handler takes up that note, changes the
 * stored state and redraws from it, so the widgets never hold state that the data lacks.
 */
#include "legend/CCKelvadraLayer.h"

#include <algorithm>

#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "data/PropManger.h"
#include "data/QorEvent.h"
#include "data/RewardItem.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "ui/QorEventCenter.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"
#include "ui/Usable.h"
#include "ui/cells/RewardCell.h"

using namespace engine;

namespace {

// The values serve as check box tags too, and less one as indexes into m_modes, so they must stay
// consecutive from 1.
enum Mode { kClaim = 1, kBuy = 2 };
constexpr int kReadyToClaim = 2;
constexpr int kUnderWay = 1;
// Both the step between cells and the width of the scrolled area come from this, so they change
// together.
constexpr float kTaskCellWidth = 150;
constexpr Color kTaskInk{84, 54, 27};
constexpr float kTaskFontSize = 22;
constexpr float kSmallText = 0.8f;
constexpr float kStampTilt = -24.84f;

constexpr const char* kClaimedStamp = "fanyi/kelvadra/enci/ENCI-imgYiling.png";
constexpr const char* kBoughtStamp = "fanyi/kelvadra/enci/ENCI-imgYigou.png";

Label* taskLabel(std::string text, Vec2 at, float scale) {
  Label* label = Label::create(std::move(text), kTaskFontSize);
  label->setColor(kTaskInk);
  label->setScale(scale);
  label->setPosition(at);
  return label;
}

}  // namespace

// Tasks ready to claim come first, then lower ids. Ids 7 and 3 under way with 9 ready give 9, 3,
// 7. Distinct ids leave no ties, so the order is the same on each redraw.
bool comTaskData(const tagZorvathTaskData& a, const tagZorvathTaskData& b) {
  const bool aReady = a.nStatus == kReadyToClaim;
  const bool bReady = b.nStatus == kReadyToClaim;
  if (aReady != bReady) return aReady;
  return a.nTaskId < b.nTaskId;
}

CCKelvadraLayer::CCKelvadraLayer(const pro_zorvath::SGetZorvathGifeData& reply) {
  for (const pro_zorvath::ZorvathGifeData& gift : reply.gife_data()) {
    tagZorvathGifeData& day = m_mapGife[gift.day_index()];
    day.bGet = gift.get_state() == 1;
    day.bBuy = gift.buy_state() == 1;
  }
  for (const pro_zorvath::ZorvathTaskData& task : reply.task_infos()) {
    m_vecTask.push_back({.nTaskId = task.task_id(), .nStatus = task.status(), .nFinish = task.finish()});
  }
  sortTasks();
  m_nGetOrBuy = kClaim;
  // The window opens on today's gift, and m_nToday stays fixed from here on; comparing it with the
  // chosen day decides whether the late fee applies.
  m_nSeleDay = m_nToday = legendGiftDay(reply.curr_day());
  m_mapTaskDoc = legendTaskSteps();
}

bool CCKelvadraLayer::init() {
  if (!TouchGroup::init()) return false;
  m_body = addLayout(this, "kelvadraUi_1.json")->child("Image_diban");
  // Binding has to come first, as both update methods write straight to the widgets it finds.
  bindWidgets();
  OnUpdateReward();
  // The title repeats the caption of today's box. The clamp keeps the index inside m_days: a day
  // of 0 reads the first box, and one past the end reads the last.
  m_body->child<Label>("Label_46")
      ->setText(m_days[std::clamp(m_nToday, 1, kLegendGiftDays) - 1]->child<Label>("Label")->getStringValue());
  OnUpdateTask();
  // Registered last, since the handlers redraw through the widgets bound above.
  m_replies.on(game_cmd::SZorvathGifeGetReward, &CCKelvadraLayer::OnSZorvathGifeGetReward);
  m_replies.on(game_cmd::SZorvathGifeBuyReward, &CCKelvadraLayer::OnSZorvathGifeBuyReward);
  m_replies.on(game_cmd::SGetZorvathTaskReward, &CCKelvadraLayer::OnSGetZorvathTaskReward);
  return true;
}

void CCKelvadraLayer::bindWidgets() {
  m_body->child("Button_25")->onTap(this, &CCKelvadraLayer::OnButtonExit);
  Widget* dayList = m_body->child("ScrollView_31");
  for (int day = 1; day <= kLegendGiftDays; ++day) {
    CheckBox* box = dayList->child<CheckBox>("CheckBox_" + std::to_string(day));
    m_days[day - 1] = box;
    box->setTag(day);
    // Days still to come are barred, while past ones stay open at the price of the late fee. With
    // today at 3, boxes 1 to 3 can be used.
    setUsable(box, day <= m_nToday);
    box->setSelectedState(day == m_nToday);
    box->onTap(this, &CCKelvadraLayer::OnCheckBoxDay);
  }
  m_modes[0] = m_body->child<CheckBox>("CheckBox_liwu");
  m_modes[1] = m_body->child<CheckBox>("CheckBox_goumai");
  for (int mode = kClaim; mode <= kBuy; ++mode) {
    m_modes[mode - 1]->setTag(mode);
    m_modes[mode - 1]->setSelectedState(mode == kClaim);
    m_modes[mode - 1]->onTap(this, &CCKelvadraLayer::OnCheckBoxGetOrBuy);
  }
  m_get = m_body->child("Button_lingqu");
  m_get->onTap(this, &CCKelvadraLayer::OnButtonGet);
  m_buy = m_body->child("Button_goumai");
  m_buy->onTap(this, &CCKelvadraLayer::OnButtonBuy);
  m_itemSlot = m_body->child<ImageView>("Image_wuping");
  m_doneStamp = m_body->child<ImageView>("Image_26");
  m_itemName = m_body->child<Label>("Label_wuping");
  m_taskList = m_body->child<ScrollView>("ScrollView_38");
}

// A day without a gift yields a default one, so that OnUpdateReward can draw without a check. Code
// that spends or sends tests legendGift itself.
LegendGift CCKelvadraLayer::giftOf(int day) const {
  const LegendGift* gift = legendGift(day);
  return gift ? *gift : LegendGift{};
}

// Looking up an unknown id adds a default entry instead of failing, which is why this method
// cannot be const.
const tagZorvathTaskDoc& CCKelvadraLayer::taskDoc(int taskId) { return m_mapTaskDoc[taskId]; }

void CCKelvadraLayer::sortTasks() {
  if (m_vecTask.size() >= 2) std::ranges::sort(m_vecTask, comTaskData);
}

void CCKelvadraLayer::OnButtonExit() { removeFromParent(); }

/// The check box toggles after this has run, so clearing all seven leaves the touched one selected.
void CCKelvadraLayer::OnCheckBoxDay(Widget* sender) {
  for (CheckBox* box : m_days) box->setSelectedState(false);
  // Touching the chosen day again needs no redraw, but the boxes had to be cleared before this
  // return, or the toggle that follows would switch the box off.
  if (sender->getTag() == m_nSeleDay) return;
  m_nSeleDay = sender->getTag();
  OnUpdateReward();
}

void CCKelvadraLayer::OnCheckBoxGetOrBuy(Widget* sender) {
  // Cleared ahead of the return for the same reason as the day boxes: the touched one toggles
  // itself back on afterwards.
  for (CheckBox* box : m_modes) box->setSelectedState(false);
  if (sender->getTag() == m_nGetOrBuy) return;
  m_nGetOrBuy = sender->getTag();
  OnUpdateReward();
}

// Redraws the gift half from the chosen day, the mode and the stored flags alone, so it can be
// called after a change to any of them.
void CCKelvadraLayer::OnUpdateReward() {
  const LegendGift gift = giftOf(m_nSeleDay);
  const tagZorvathGifeData& day = m_mapGife[m_nSeleDay];
  const bool claiming = m_nGetOrBuy == kClaim;
  // The old cell has to go first, or each change of day would stack another one in the slot.
  m_itemSlot->removeAllChildren();
  RewardCell* cell =
      RewardCell::create(reward_type_prop, gift.item_id, claiming ? gift.item_get_number : gift.item_buy_number, false);
  m_doneStamp->loadTexture(claiming ? kClaimedStamp : kBoughtStamp);
  m_doneStamp->setVisible(claiming ? day.bGet : day.bBuy);
  // Visibility and touch are switched as a pair, so just the button of the current mode is shown
  // and takes taps.
  m_buy->setVisible(!claiming);
  m_buy->setTouchEnabled(!claiming);
  m_get->setVisible(claiming);
  m_get->setTouchEnabled(claiming);
  const PropConfig* item = PropManger::getInstence()->getPropConfig(gift.item_id);
  m_itemName->setText(item ? item->name : std::string());
  m_buy->child<AtlasLabel>("AtlasLabel_jiage")->setText(formatText("%d", gift.item_buy_price));
  if (cell) {
    m_itemSlot->addChild(cell);
  }
}

void CCKelvadraLayer::OnButtonGet() {
  if (!legendGift(m_nSeleDay)) return;
  if (m_mapGife[m_nSeleDay].bGet) {
    showMessage("Have_to_receive");
    return;
  }
  // Today's gift is claimed without a fee and so without a question; an earlier day goes through
  // the confirmation and OnisGet.
  if (m_nSeleDay == m_nToday) return sendGet();
  askToConfirm(this, lang("QXRN_Get"), [this] { OnisGet(); });
}

void CCKelvadraLayer::OnisGet() {
  // The balance is read after the answer, so diamonds spent or gained while the question stood
  // open are counted.
  if (profile().nRMBCoin < kLegendLateFee) {
    showMessage("no_RMBCoin");
    return;
  }
  sendGet();
}

void CCKelvadraLayer::sendGet() {
  pro_zorvath::CZorvathGifeGetReward request;
  request.set_day_index(m_nSeleDay);
  // The handler takes the day from here, not from the reply, and the player may have chosen
  // another day by the time it arrives.
  m_pendingDay = m_nSeleDay;
  GAME_SEND(game_cmd::CZorvathGifeGetReward, &request, true);
}

void CCKelvadraLayer::OnButtonBuy() {
  if (!legendGift(m_nSeleDay)) return;
  const int price = giftOf(m_nSeleDay).item_buy_price;
  if (m_mapGife[m_nSeleDay].bBuy) {
    showMessage("Have_to_buy");
    return;
  }
  // A first check against the bare price, which is the full cost today. For an earlier day OnisBuy
  // checks again with the fee added.
  if (profile().nRMBCoin < price) {
    showMessage("no_RMBCoin");
    return;
  }
  if (m_nSeleDay == m_nToday) return sendBuy();
  askToConfirm(this, lang("QXRN_Buy"), [this] { OnisBuy(); });
}

void CCKelvadraLayer::OnisBuy() {
  // With a price of 100 and a fee of, say, 20, a balance of 110 passes the check in OnButtonBuy
  // but is turned down here.
  if (profile().nRMBCoin < giftOf(m_nSeleDay).item_buy_price + kLegendLateFee) {
    showMessage("no_RMBCoin");
    return;
  }
  sendBuy();
}

void CCKelvadraLayer::sendBuy() {
  pro_zorvath::CZorvathGifeBuyReward request;
  request.set_day_index(m_nSeleDay);
  m_pendingDay = m_nSeleDay;
  GAME_SEND(game_cmd::CZorvathGifeBuyReward, &request, true);
}

void CCKelvadraLayer::OnSZorvathGifeGetReward(const char* data, int len) {
  const auto reply = parseReply<pro_zorvath::SZorvathGifeGetReward>(data, len);
  // A reply that cannot be parsed or carries a result other than 0 sets no flag and deducts
  // nothing.
  if (reply && reply->result() == 0) applyGift(false);
}

void CCKelvadraLayer::OnSZorvathGifeBuyReward(const char* data, int len) {
  const auto reply = parseReply<pro_zorvath::SZorvathGifeBuyReward>(data, len);
  if (reply && reply->result() == 0) applyGift(true);
}

/// The goods come in the server's pushes; the diamonds are deducted here, as the server does silently.
void CCKelvadraLayer::applyGift(bool bought) {
  // Taken and cleared in one step, so one request is applied once. Days count from 1, which leaves
  // 0 free to mean that nothing is pending.
  const int day = std::exchange(m_pendingDay, 0);
  const LegendGift* gift = legendGift(day);
  if (!gift) return;
  RewardAlert::initWithData({{reward_type_prop, gift->item_id, bought ? gift->item_buy_number : gift->item_get_number}});
  (bought ? m_mapGife[day].bBuy : m_mapGife[day].bGet) = true;
  // If the player has moved to another day, no redraw is needed: the flag is in the map and shows
  // when this day is chosen again.
  if (day == m_nSeleDay) OnUpdateReward();
  if (bought) profile().nRMBCoin -= gift->item_buy_price;
  // The fee comes on top of the price. A purchase costs the price today and price plus fee for an
  // earlier day; a claim costs nothing today and just the fee for an earlier day.
  if (day != m_nToday) profile().nRMBCoin -= kLegendLateFee;
  // Sent after the deductions, so that a listener reading the balance finds the new one.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}

void CCKelvadraLayer::OnUpdateTask() {
  m_taskList->removeAllChildren();
  const int height = static_cast<int>(m_taskList->getSize().height);
  const int width = static_cast<int>(kTaskCellWidth);
  for (int index = 0; index < static_cast<int>(m_vecTask.size()); ++index) {
    Widget* cell = getTaskCell(index);
    // Cells are placed by their centres: at a width of 150 they stand at 75, 225 and 375, and
    // three tasks make the scrolled area 450 wide.
    cell->setPosition({static_cast<float>(width / 2 + index * width), static_cast<float>(height - height / 2)});
    // The tag is the position in m_vecTask, not the task id, so whatever reorders or shortens the
    // list must rebuild the cells through this method.
    cell->setTag(index);
    cell->setTouchEnabled(true);
    if (m_vecTask[index].nStatus == kReadyToClaim) cell->onTap(this, &CCKelvadraLayer::OnClickTask);
    m_taskList->addChild(cell);
  }
  m_taskList->setInnerContainerSize({static_cast<float>(m_vecTask.size()) * kTaskCellWidth, static_cast<float>(height)});
}

// Builds one cell for a valid index into m_vecTask. The caller places it, tags it and attaches the
// tap.
Widget* CCKelvadraLayer::getTaskCell(int index) {
  const tagZorvathTaskData& task = m_vecTask[index];
  const tagZorvathTaskDoc& doc = taskDoc(task.nTaskId);
  // Children stand from the cell's centre.
  ImageView* cell = ImageView::create("kelvadra/enci/ENCI-banzi01.png");
  const Vec2 centre{};
  // A reward for which no cell can be made is left out, and the texts still appear.
  if (RewardCell* reward = RewardCell::create(doc.nItemType, doc.nItemId, doc.nItemNumber, false)) {
    reward->setPosition(centre + Vec2{0, 11});
    cell->addChild(reward);
  }
  cell->addChild(taskLabel(formatText("%d/%d", task.nFinish, doc.nConditionNumber), centre + Vec2{0, -76}, kSmallText));
  // The text key is built from the task's type, so a type 2 task needs QXRN_Task_2 and
  // QXRN_Task_Over_2 in the language data.
  cell->addChild(taskLabel(lang(formatText("QXRN_Task_%d", doc.nTaskType)), centre + Vec2{0, 74}, 1));
  cell->addChild(
      taskLabel(lang(formatText("QXRN_Task_Over_%d", doc.nTaskType), doc.nConditionNumber), centre + Vec2{-1, -45}, kSmallText));
  if (task.nStatus == kReadyToClaim) {
    ImageView* stamp = ImageView::create("fanyi/kelvadra/enci/ENCI-imgKeling.png");
    stamp->setPosition(centre + Vec2{0, 8});
    stamp->setRotation(kStampTilt);
    cell->addChild(stamp);
  }
  return cell;
}

void CCKelvadraLayer::OnClickTask(Widget* sender) {
  m_nClickTask = sender->getTag();
  if (m_nClickTask < 0 || m_nClickTask >= static_cast<int>(m_vecTask.size())) return;
  const tagZorvathTaskData& task = m_vecTask[m_nClickTask];
  if (task.nStatus != kReadyToClaim) return;
  // The id is noted instead of the index, because an index would point at another task once the
  // list has been sorted again.
  m_pendingTask = task.nTaskId;
  pro_zorvath::CGetZorvathTaskReward request;
  request.set_task_id(task.nTaskId);
  GAME_SEND(game_cmd::CGetZorvathTaskReward, &request, true);
}

/// The claimed step gives way to the next of its chain, or the finished chain leaves the list.
void CCKelvadraLayer::OnSGetZorvathTaskReward(const char* data, int len) {
  const auto reply = parseReply<pro_zorvath::SGetZorvathTaskReward>(data, len);
  // Cleared before the checks, so a failed reply also ends the wait and the task can be claimed
  // again with a new tap.
  const int taskId = std::exchange(m_pendingTask, 0);
  if (!reply || reply->ret() != 0 || taskId == 0) return;
  const auto task = std::ranges::find(m_vecTask, taskId, &tagZorvathTaskData::nTaskId);
  if (task == m_vecTask.end()) return;
  // Fetched under the claimed id before the entry moves on to the next step, whose reward is a
  // different one.
  const tagZorvathTaskDoc doc = taskDoc(taskId);
  RewardAlert::initWithData({{doc.nItemType, doc.nItemId, doc.nItemNumber}});
  if (const int next = nextLegendStep(taskId)) {
    task->nTaskId = next;
    // Progress carries over within a chain, so the next step may be ready at once. With 5 done, a
    // step that needs 10 is under way at 5/10, while one that needs 5 can be claimed straight
    // away.
    task->nStatus = task->nFinish < taskDoc(next).nConditionNumber ? kUnderWay : kReadyToClaim;
  } else {
    m_vecTask.erase(task);
  }
  // The new status or id can change the task's place, and the cells' tags are positions, so
  // sorting comes first and the rebuild second.
  sortTasks();
  OnUpdateTask();
}
