#pragma once

#include <optional>

#include "activity/ActivityBase.h"
#include "engine/ui/Button.h"
#include "ui/Replies.h"
#include "ui/Window.h"

/// The special dungeon: one stage offered for a few attempts while its activity runs. The server counts the attempts; the
/// panel shows what it last said, with the energy that one attempt costs, and its go button starts the stage's battle as the
/// stage screens do, closing the hall. It never counts an attempt itself: the next opening asks the server again.
class ActivitySPFB : public ActivityBase {
public:
  static ActivitySPFB* create() { return engine::create<ActivitySPFB>(); }
  bool init() override;

  int getContantHeight() override { return 0; }
  void resetPostion() override {}
  /// Reads the stage and the attempts allowed, and the stage's energy cost from the stage table.
  void loadJson(const std::string& file, time_t begin, time_t end) override;
  /// Asks the server for the attempts used.
  void registNetMsg() override;

  /// Shows the attempts left of those allowed.
  void updateCount();
  void getCurCountCallback(const char* data, int len);
  void gotofuben(engine::Widget* sender, engine::TouchEvent event);

  int usedCount() const { return m_usedCount; }
  int stageId() const { return m_stageId; }
  int energyCost() const { return m_energyCost; }
  engine::Label* countLabel() const { return m_countLabel; }
  engine::Label* energyLabel() const { return m_energyLabel; }
  engine::Button* goButton() const { return m_go; }

private:
  engine::Label* m_countLabel = nullptr;
  engine::Label* m_energyLabel = nullptr;
  engine::Button* m_go = nullptr;
  int m_usedCount = 0;
  int m_allowedCount = 0;
  int m_stageId = 0;
  int m_energyCost = 0;
  std::optional<LifetimeLog> m_lifetime;
  Replies m_replies{this};
};
