#pragma once

#include <vector>

#include "login/ServerData.h"
#include "shell/QorLayer.h"
#include "ui/Window.h"

namespace engine {
class CheckBox;
class Label;
}  // namespace engine

/// The title screen's controls: the notice, the current server and the start button. The login scene owns it, until role
/// creation takes its place.
class LoginServerLayer : public QorLayer {
public:
  static LoginServerLayer* create() { return engine::create<LoginServerLayer>(); }
  /// The running scene's, or null.
  static LoginServerLayer* current();

  bool init() override;
  /// Starts the downloads of the account server's address, the server list and the content path. Their dialogs need the scene
  /// to be running.
  void onEnter() override;
  void onExit() override;

  /// Connects to the current server and asks to log in, once more verifying the account first when its pass may be spent or
  /// stale.
  void GoInGame();

  void setServerInfo(const serverData& server) { m_current = server; }
  /// Also shows it.
  void setCurrentData(const serverData& server);
  const serverData* getData() const { return &m_current; }
  const std::vector<serverData>* GetServerListData() const { return &m_servers; }
  engine::Widget* GetCurrentBt() const { return find("Button_fuwuqi"); }

private:
  void buildNotice();
  void showNotice(const std::string& text);
  void loadData();
  void gameStarTouch();
  void retryStoppedServer();
  void verifyAgain();
  void goInOnceVerified(float);
  void delayToShowErr(float);
  void rememberServer() const;
  void OnSetSpecialMode();
  void closeIconTouch();

  LifetimeLog m_lifetime{"LoginServerLayer"};
  engine::CheckBox* m_compatibility = nullptr;
  engine::Label* m_notice = nullptr;
  serverData m_current;
  std::vector<serverData> m_servers;
  bool m_hasTriedStoppedServer = false;
};
