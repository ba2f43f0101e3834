#pragma once

#include <array>

#include "data/DataTable.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/TextField.h"
#include "shell/QorScene.h"

namespace engine {
class Label;
}
class CXuanFu;
class LoginServerLayer;
class QorLayer;

/// The road from the title to the town: channel login, choice of server, role creation and the filling of the stores.
/// The director owns it, until the server's final reply replaces it by the hub.
class LoginScene : public QorScene {
public:
  enum PanelMode { kStartMode, kRoleMode, kBindingMode };

  static LoginScene* create() { return engine::create<LoginScene>(); }

  bool init() override;
  void onEnter() override;
  void dealMsg(game_cmd::GameCmd cmd, const char* data, int len) override;

  /// Null while a role is being created.
  LoginServerLayer* serverPanel() const { return m_serverPanel; }
  void setPanelMode(PanelMode mode);

private:
  // The road: LoginScene.cpp
  void addServerPanel();
  void loginCallback(const char* data, int len);
  void actOnLoginResult(int result);
  void closeClientCallback(const char* data, int len);
  void enteringMainScene();
  void logCmd(std::string_view name);
  void gotoMainScene();

  // The four panels: LoginScenePanels.cpp
  void addPanels();
  QorLayer* addPanel(const char* layout);
  void updateUI();
  void showOnly(const QorLayer* shown);
  void openRoleCreation();
  void OnRandName();
  void checkBoxOneOnly(engine::CheckBox* box, engine::CheckBoxEvent event);
  void okCallback();
  void onNameEdited(engine::TextField* field, engine::TextFieldEvent event);
  void hideEmptyNameHint();
  void showNameHint(const char* picture);
  void checkNameCallback(const char* data, int len);
  void accountLogin();
  void bindAccount();
  void backToMain() { enteringMainScene(); }
  void bindAccountCallback(const char* data, int len);

  // The server chooser: LoginSceneChooser.cpp
  void currBtnTouch();
  void selectedStateEvent(engine::CheckBox* box, engine::CheckBoxEvent event);
  void touchEvent(engine::Widget* slot);

  PanelMode m_panelMode = kStartMode;
  bool m_hasCreatedRole = false;
  QorLayer* m_startPanel = nullptr;
  QorLayer* m_rolePanel = nullptr;
  QorLayer* m_accountPanel = nullptr;
  QorLayer* m_bindingPanel = nullptr;
  engine::Label* m_status = nullptr;
  engine::WeakPtr<LoginServerLayer> m_serverPanel;
  engine::WeakPtr<CXuanFu> m_chooser;
  /// The first, middle and last pieces of the names that are proposed.
  std::array<DataTable, 3> m_namePieces;
};
