#pragma once

#include <string>
#include <vector>

#include "engine/ui/TouchGroup.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

/// The team battle's statistics: each camp's wins and losses, and the battle report, newest line on top, which grows while
/// the pop-up is open. The map owns it and closes it.
class CCTBStatisticsLayer : public engine::TouchGroup {
public:
  static constexpr float kLineHeight = 20;
  static CCTBStatisticsLayer* create(int whiteWin, int blackWin, int whiteLoss, int blackLoss) {
    return engine::create<CCTBStatisticsLayer>(whiteWin, blackWin, whiteLoss, blackLoss);
  }
  CCTBStatisticsLayer(int whiteWin, int blackWin, int whiteLoss, int blackLoss);

  void addBattleReport(std::string line);
  void OnupdataScrollView();

  const std::vector<std::string>& reportLines() const { return m_reportList; }

private:
  engine::Label* addLine(const std::string& line, float y);

  std::vector<std::string> m_reportList;
  engine::ScrollView* m_view = nullptr;
};
