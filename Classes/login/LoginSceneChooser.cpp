// The login scene's side of the server chooser.

#include "login/CXuanFu.h"
#include "login/LoginScene.h"
#include "login/LoginServerLayer.h"

using namespace engine;

namespace {

constexpr int kChooserZOrder = 11;

}  // namespace

// Fills a new chooser from the server panel's list and current server, draws it, and only then
// attaches the listeners.
void LoginScene::currBtnTouch() {
  m_chooser = CXuanFu::create();
  addChild(m_chooser, kChooserZOrder);
  m_chooser->SetServerList(*m_serverPanel->GetServerListData());
  m_chooser->SetCurrentServer(*m_serverPanel->getData());
  m_chooser->DrawServerList();

  for (const auto& [zone, servers] : m_chooser->GetButtonButtonIDAndCount())
    m_chooser->zoneBox(zone)->addEventListener(this, &LoginScene::selectedStateEvent);
  // The listener belongs to the slot, not to a server; touchEvent looks up which server the slot
  // stands for when it is tapped.
  for (int slot = 0; slot < CXuanFu::kZoneSize; ++slot) m_chooser->GetServerName(slot)->onTap(this, &LoginScene::touchEvent);
}

void LoginScene::selectedStateEvent(CheckBox* box, CheckBoxEvent) {
  // One zone is always selected, so a second tap on it changes nothing.
  box->setSelectedState(true);
  if (box->getTag() != m_chooser->GetTag()) m_chooser->selectZone(box->getTag());
}

void LoginScene::touchEvent(Widget* slot) {
  // Taken by value, so the choice does not depend on the chooser, which is removed below.
  const serverData server = m_chooser->serverIn(slot);
  m_chooser->SetCurrentServer(server);
  m_chooser->hide();
  // The panel is held weakly and role creation removes it, so it can be null here.
  if (m_serverPanel) m_serverPanel->setCurrentData(server);
  m_chooser->removeFromParent();
}
