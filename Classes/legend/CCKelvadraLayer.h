#pragma once

#include <map>
#include <vector>

#include "data/LegendEvent.h"
#include "engine/ui/TouchGroup.h"
#include "net/msg/zorvath.pb.h"
#include "ui/Replies.h"
#include "ui/Window.h"

namespace engine {
class CheckBox;
class ImageView;
class Label;
class ScrollView;
class Widget;
}  // namespace engine

/// A day of the gift week: whether its gift was claimed, and whether it was bought.
struct tagZorvathGifeData {
  bool bGet = false;
  bool bBuy = false;
};

/// A task chain's step under way.
struct tagZorvathTaskData {
  int nTaskId = 0;
  int nStatus = 0;  ///< 1 under way, 2 ready to claim.
  int nFinish = 0;  ///< The progress reached.
};

/// Claimable first; within each group, by ascending id.
bool comTaskData(const tagZorvathTaskData& a, const tagZorvathTaskData& b);

/// The legendary event's gift week: seven daily gifts, each claimed once and bought once, and the task chains whose rewards
/// are claimed step by step. It copies what it needs from the event's data when it opens. The running scene owns it; it
/// closes itself.
class CCKelvadraLayer : public engine::TouchGroup {
public:
  static CCKelvadraLayer* create(const pro_zorvath::SGetZorvathGifeData& reply) { return engine::create<CCKelvadraLayer>(reply); }
  explicit CCKelvadraLayer(const pro_zorvath::SGetZorvathGifeData& reply);
  bool init() override;

  int selectedDay() const { return m_nSeleDay; }
  const std::vector<tagZorvathTaskData>& tasks() const { return m_vecTask; }

private:
  void bindWidgets();
  void OnButtonExit();
  void OnCheckBoxDay(engine::Widget* sender);
  void OnCheckBoxGetOrBuy(engine::Widget* sender);
  void OnButtonGet();
  void OnButtonBuy();
  void OnClickTask(engine::Widget* sender);
  void OnisGet();
  void OnisBuy();
  void OnSZorvathGifeGetReward(const char* data, int len);
  void OnSZorvathGifeBuyReward(const char* data, int len);
  void OnSGetZorvathTaskReward(const char* data, int len);
  void OnUpdateReward();
  void OnUpdateTask();
  engine::Widget* getTaskCell(int index);

  /// The day's gift; all zero for a day that the table lacks.
  LegendGift giftOf(int day) const;
  const tagZorvathTaskDoc& taskDoc(int taskId);
  void sendGet();
  void sendBuy();
  void applyGift(bool bought);
  void sortTasks();

  std::map<int, tagZorvathGifeData> m_mapGife;
  std::vector<tagZorvathTaskData> m_vecTask;
  std::map<int, tagZorvathTaskDoc> m_mapTaskDoc;
  int m_nToday = 0;
  int m_nSeleDay = 0;
  int m_nGetOrBuy = 1;  ///< 1 claim, 2 buy.
  int m_nClickTask = 0;
  /// What was asked for, so that a reply applies to it.
  int m_pendingDay = 0;
  int m_pendingTask = 0;

  engine::Widget* m_body = nullptr;
  engine::CheckBox* m_days[kLegendGiftDays] = {};
  engine::CheckBox* m_modes[2] = {};
  engine::ImageView* m_itemSlot = nullptr;
  engine::ImageView* m_doneStamp = nullptr;
  engine::Widget* m_get = nullptr;
  engine::Widget* m_buy = nullptr;
  engine::Label* m_itemName = nullptr;
  engine::ScrollView* m_taskList = nullptr;
  Replies m_replies{this};
};
