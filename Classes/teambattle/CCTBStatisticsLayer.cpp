/*
 * Fills the pop-up with the four totals and the battle report. The report is copied from the map
 * at opening and then grows through addBattleReport(), which leaves the map's own list alone.
 * Lines are stored oldest first but drawn newest on top.
 */
#include "teambattle/CCTBStatisticsLayer.h"

#include <fmt/format.h>

#include "engine/ui/Widgets.h"
#include "teambattle/CCTeamBattleLayer.h"
#include "ui/Window.h"

using namespace engine;

namespace {

constexpr Vec2 kMapMargin{120, 0};

constexpr float kFontSize = 20;

}  // namespace

CCTBStatisticsLayer::CCTBStatisticsLayer(int whiteWin, int blackWin, int whiteLoss, int blackLoss) {
  CCTeamBattleLayer* map = CCTeamBattleLayer::running();
  Widget* root = addLayout(this, "tuanzhanUi_tongji.json");
  // The map stands 120 to the left, and its pop-ups with it.
  root->setPosition(canvasOrigin() + kMapMargin);
  Widget* body = root->child("Image_bg");
  if (map) body->find("Button_close")->onTap(map, &CCTeamBattleLayer::OnButtonStatisticsClose);
  body->find<Label>("Label_vic1")->setText(fmt::format("{}", whiteWin));
  body->find<Label>("Label_vic2")->setText(fmt::format("{}", blackWin));
  body->find<Label>("Label_def1")->setText(fmt::format("{}", whiteLoss));
  body->find<Label>("Label_def2")->setText(fmt::format("{}", blackLoss));
  m_view = body->find<ScrollView>("ScrollView_45");
  if (map) m_reportList = map->m_reportList;
  OnupdataScrollView();
}

Label* CCTBStatisticsLayer::addLine(const std::string& line, float y) {
  Label* label = Label::create(line, kFontSize);
  // Anchored at the top left, so y is the line's upper edge.
  label->setAnchorPoint({0, 1});
  label->setPosition({0, y});
  m_view->addChild(label);
  return label;
}

void CCTBStatisticsLayer::OnupdataScrollView() {
  m_view->removeAllChildren();
  const int n = static_cast<int>(m_reportList.size());
  const float height = m_view->getSize().height;
  for (int i = 0; i < n; ++i) {
    // Short lists hang from the top of the view, long ones from the top of their own height. In a
    // view 200 high, 3 lines start at 200, 180 and 160; 15 lines start at 300 and end at 20.
    const float top = height < n * kLineHeight ? n * kLineHeight : height;
    addLine(m_reportList[n - 1 - i], top - i * kLineHeight);
  }
  m_view->setInnerContainerSize({m_view->getSize().width, n * kLineHeight});
}

void CCTBStatisticsLayer::addBattleReport(std::string line) {
  m_reportList.push_back(std::move(line));
  const int n = static_cast<int>(m_reportList.size());
  const float height = m_view->getSize().height;
  // Once the lines overflow the view the new one goes on top, and the older ones keep their places below it.
  if (height + kLineHeight < n * kLineHeight) {
    addLine(m_reportList.back(), n * kLineHeight);
  } else {
    OnupdataScrollView();
  }
  m_view->setInnerContainerSize({m_view->getSize().width, n * kLineHeight});
}
