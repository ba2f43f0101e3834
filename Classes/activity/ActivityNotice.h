#pragma once

#include "activity/ActivityBase.h"
#include "engine/ui/Button.h"

/// A notice: the common panel with its picture, and a button that its definition may show.
class ActivityNotice : public ActivityBase {
public:
  static ActivityNotice* create() { return engine::create<ActivityNotice>(); }
  ~ActivityNotice() override;
  bool init() override;

  /// Tall enough for the button, and never less than the common height.
  int getContantHeight() override;
  void resetPostion() override;
  /// The button shows when the definition's "weixin" reads 1.
  void loadJson(const std::string& file, time_t begin, time_t end) override;

private:
  engine::Button* m_button = nullptr;
};
