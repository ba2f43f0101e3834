#pragma once

#include "engine/ui/Button.h"

namespace engine {
class AtlasLabel;
class ImageView;
class Label;
}  // namespace engine
struct TaskInfo;

/// One task of the welfare window's list: its rewards, progress and go button. The list owns it.
class TaskCell : public engine::Button {
public:
  static TaskCell* create() { return engine::create<TaskCell>(); }
  bool init() override;

  void setData(const TaskInfo* task);
  /// Null once the task has left the store.
  TaskInfo* getData() const;
  int taskId() const { return m_taskId; }
  engine::Button* goButton() const { return m_go; }
  /// The stamp of a complete task: the tutorial's finger points at it to have the task claimed.
  const engine::Widget& doneMark() const;

private:
  struct RewardSlot {
    engine::ImageView* frame = nullptr;
    engine::ImageView* icon = nullptr;
    engine::ImageView* times = nullptr;
    engine::AtlasLabel* count = nullptr;
  };
  RewardSlot makeSlot(float x);
  static void fillSlot(RewardSlot& slot, int type, int id, int count);
  void gotoBtnOnTouch();

  int m_taskId = 0;
  RewardSlot m_slots[2];
  engine::Label* m_name = nullptr;
  engine::Label* m_desc = nullptr;
  engine::Label* m_progress = nullptr;
  engine::ImageView* m_done = nullptr;
  engine::Button* m_go = nullptr;
};
