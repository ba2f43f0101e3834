#pragma once

#include <optional>
#include <vector>

#include "engine/ui/PageView.h"
#include "login/LoginServerLayer.h"

/// The servers as pages of ten, with a shortcut to the last one chosen. The login scene uses `CXuanFu` instead.
/// Its parent owns it, and calls `setLoginServer` and, once, `loadCells`.
class ServerListLayer : public QorLayer {
public:
  bool init() override;

  /// The panel that hears of the choice.
  void setLoginServer(LoginServerLayer* panel) { m_serverPanel = panel; }
  /// Opens on the last page, where the newest servers are.
  void loadCells(const std::vector<serverData>& servers);
  void setCurrent(const serverData& server);

private:
  void turnTo(int page);
  void leftTouch() { turnTo(m_page - 1); }
  void rightTouch() { turnTo(m_page + 1); }
  void onPageTurn(engine::PageView*, engine::PageEvent);
  void setPageState();
  void cellOnTouch(engine::Widget* cell);
  void lastTouch();
  void choose(const serverData& server);

  engine::PageView* m_pages = nullptr;
  int m_page = 1;  ///< From 1.
  std::optional<serverData> m_lastChosen;
  engine::WeakPtr<LoginServerLayer> m_serverPanel;
};
