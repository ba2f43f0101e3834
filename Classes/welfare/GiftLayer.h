#pragma once

#include <vector>

#include "engine/ui/Widget.h"
#include "shell/QorLayer.h"
#include "ui/Replies.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

namespace engine {
class CheckBox;
class ScrollView;
}  // namespace engine
struct TaskInfo;

/// Which face of the welfare window is shown.
enum GiftTabIndex : int { GiftTab_SignIn, GiftTab_DayActivity, GiftTab_Task };

/// The welfare hall: the daily sign-in (tab 0), or the task window with the daily activities (tab 1) and the tasks (tab 2).
/// The player claims a day's or a task's reward here and follows a task to the feature that advances it. The running scene owns
/// it; it closes itself.
class GiftLayer : public QorLayer {
public:
  static constexpr int kTag = TAG_WELFARE;

  static GiftLayer* create(GiftTabIndex tab);
  /// Opens the window at the tab, over whatever the running scene shows.
  static GiftLayer* createAndAddToCurrentScene(GiftTabIndex tab);
  /// Removes the running scene's welfare window, if there is one.
  static void close();

  explicit GiftLayer(GiftTabIndex tab) : m_tab(tab) {}
  ~GiftLayer() override;
  bool init() override;
  void onEnter() override;

  /// Switches the task window to tab 1 or 2; any other value is only kept.
  void gotoIndex(GiftTabIndex tab);
  GiftTabIndex currentTab() const { return m_tab; }

private:
  void buildSignIn();
  void buildTasks();
  void bindReplies();

  void startSignInPage();
  void placeSignInCell(int index);
  void updateSignInCell(engine::Widget* cell, int day);
  void scrollToDay(int dayOfPage);
  void signInTouch(engine::Widget* sender, engine::TouchEvent event);
  void OnSGetSignReward(const char* data, int len);

  void loadTaskList();
  void placeTaskCell(int index);
  void tabTouch(engine::Widget* sender, engine::TouchEvent event);
  void taskTouch(engine::Widget* sender, engine::TouchEvent event);
  void sendClaim(int taskId);
  void pointAtFirstTask();
  void OnSMissionList(const char* data, int len);
  void OnSGetMissionReward(const char* data, int len);

  void closeTouch();

  GiftTabIndex m_tab;
  engine::ScrollView* m_content = nullptr;
  engine::CheckBox* m_dailyBox = nullptr;
  engine::CheckBox* m_taskBox = nullptr;
  int m_firstDay = 1;          // The calendar's day at the top of the page shown.
  std::vector<int> m_taskIds;  // The list shown, by id: a new list from the server replaces the states.
  int m_pendingTask = 0;       // The task whose reward was asked for, and the level at that moment.
  int m_pendingLevel = 0;
  int m_guideClaimed = -1;              // A task claimed on touch-down during the tutorial.
  bool m_guideAwaitsFirstTask = false;  // The finger shows once the list's first cell is placed.
  LifetimeLog m_lifetime{"GiftLayer"};
  Replies m_replies{this};
};
