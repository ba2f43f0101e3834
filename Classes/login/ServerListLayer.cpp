/*
 * Lays the servers out on pages, keeps the page number and the arrows in step, and passes a tapped
 * server on to the login panel. loadCells fills the pages, turnTo and onPageTurn both end in
 * setPageState, and both ways of choosing meet in choose, which then hides the layer. m_page
 * counts from 1 while the page view's indexes count from 0, so each crossing between them shifts
 * by one.
 */
#include "login/ServerListLayer.h"

#include "login/LoginServerCell.h"
#include "ui/Usable.h"

using namespace engine;

namespace {

constexpr int kCellsPerPage = 10;
constexpr int kColumns = 2;
constexpr Vec2 kFirstCell{40, 270};
constexpr Vec2 kCellStep{320, -60};

}  // namespace

bool ServerListLayer::init() {
  if (!QorLayer::init()) return false;
  addLayout(this, "dengluUi.json");
  find("Panel_zones")->setEnabled(false);
  find("Panel_pages")->setEnabled(true);

  m_pages = find<PageView>("PagetView_box");
  m_pages->addEventListener(this, &ServerListLayer::onPageTurn);
  find("Button_zuo")->onTap(this, &ServerListLayer::leftTouch);
  find("Button_you")->onTap(this, &ServerListLayer::rightTouch);
  find("Button_close")->onTap(this, &ServerListLayer::hide);
  find("Label_last_name")->setTouchEnabled(true);
  find("Label_last_name")->onTap(this, &ServerListLayer::lastTouch);
  return true;
}

void ServerListLayer::loadCells(const std::vector<serverData>& servers) {
  for (int index = 0; index < std::ssize(servers); ++index) {
    const int slot = index % kCellsPerPage;
    if (slot == 0) m_pages->addPage(Panel::create());
    LoginServerCell* cell = LoginServerCell::create();
    cell->setData(servers[index]);
    // Index 13 gets slot 3, so column 1 and row 1, at x 40 + 320 = 360 and y 270 - 60 = 210.
    cell->setPosition(kFirstCell + Vec2{slot % kColumns * kCellStep.x, slot / kColumns * kCellStep.y});
    cell->onTap(this, &ServerListLayer::cellOnTouch);
    m_pages->getPage(m_pages->getPageCount() - 1)->addChild(cell);
  }
  m_page = m_pages->getPageCount();
  m_pages->scrollToPage(m_page - 1);
  setPageState();
}

void ServerListLayer::setCurrent(const serverData& server) {
  m_lastChosen = server;
  find<Label>("Label_last_name")->setText(server.name);
}

// An arrow may ask for page 0 or for one past the end; such a request changes nothing.
void ServerListLayer::turnTo(int page) {
  if (page < 1 || page > m_pages->getPageCount()) return;
  m_page = page;
  m_pages->scrollToPage(page - 1);
  setPageState();
}

void ServerListLayer::onPageTurn(PageView*, PageEvent) {
  m_page = m_pages->getCurPageIndex() + 1;
  setPageState();
}

void ServerListLayer::setPageState() {
  setUsable(find("Button_zuo"), m_page > 1);
  setUsable(find("Button_you"), m_page < m_pages->getPageCount());
  find<Label>("Label_page")->setText(std::to_string(m_page) + '/' + std::to_string(m_pages->getPageCount()));
}

void ServerListLayer::cellOnTouch(Widget* cell) { choose(static_cast<LoginServerCell*>(cell)->getData()); }

void ServerListLayer::lastTouch() {
  if (m_lastChosen) choose(*m_lastChosen);
}

// The server may be a reference into one of the cells, so it is handed over before hide.
// m_lastChosen stays as setCurrent left it.
void ServerListLayer::choose(const serverData& server) {
  if (m_serverPanel) m_serverPanel->setCurrentData(server);
  hide();
}
