// The login scene's panels: the title, role creation, the account and its binding.

#include <cstdlib>

#include "Public/TextCodec.h"
#include "data/Config.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "login/LoginScene.h"
#include "login/LoginServerLayer.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/login.pb.h"
#include "shell/SDKCenter.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {

// These layouts know their widgets by tag.
enum StartTag { kSpareButton = 5 };
constexpr const char* kEmptyNameHint = "fanyi/title/MZUI_zi2.png";

enum RoleTag { kNameField = 8, kFirstLook = 12, kSecondLook = 13, kConfirmRole = 29, kRandomName = 34, kNameHint = 52 };
enum AccountTag { kAccountField = 19, kPasswordField = 20, kLogIn = 21 };
enum BindingTag { kNewAccountField = 25, kNewPasswordField = 27, kBind = 28, kBack = 29 };

constexpr int kLongestName = 16;
// This limit counts bytes, while kLongestName is compared with the character count of the text
// field.
constexpr std::size_t kLongestProposalBytes = 127;
constexpr int kFirstAvatar = 1;

/// Tells the player when one of the two is empty.
bool ensureFilled(const TextField* account, const TextField* password) {
  if (account->getCharCount() > 0 && password->getCharCount() > 0) return true;
  showMessage("acc_or_pwd_cannot_null");
  return false;
}

}  // namespace

// A panel starts hidden and becomes a child of the scene, which keeps it alive for the raw
// pointers in the members. showOnly later decides which one is seen.
QorLayer* LoginScene::addPanel(const char* layout) {
  QorLayer* panel = QorLayer::create();
  addLayout(panel, layout);
  panel->hide();
  addChild(panel);
  return panel;
}

void LoginScene::addPanels() {
  m_startPanel = addPanel("Login_gamestart.json");
  m_startPanel->find(kSpareButton)->setVisible(false);

  m_rolePanel = addPanel("Login_createrole.json");
  m_rolePanel->find(kConfirmRole)->onTap(this, &LoginScene::okCallback);
  m_rolePanel->find(kRandomName)->onTap(this, &LoginScene::OnRandName);
  m_rolePanel->find(kNameHint)->setVisible(false);
  m_rolePanel->find<TextField>(kNameField)->addEventListener(this, &LoginScene::onNameEdited);
  // One look starts selected, and checkBoxOneOnly keeps the pair exclusive from then on.
  for (const int tag : {kFirstLook, kSecondLook}) {
    auto* box = m_rolePanel->find<CheckBox>(tag);
    box->setSelectedState(tag == kFirstLook);
    box->addEventListener(this, &LoginScene::checkBoxOneOnly);
  }

  m_accountPanel = addPanel("Login_account.json");
  m_accountPanel->find(kLogIn)->onTap(this, &LoginScene::accountLogin);

  m_bindingPanel = addPanel("Login_binding.json");
  m_bindingPanel->find(kBind)->onTap(this, &LoginScene::bindAccount);
  m_bindingPanel->find(kBack)->onTap(this, &LoginScene::backToMain);
}

// The mode is stored first because updateUI takes no argument and reads it from the member.
void LoginScene::setPanelMode(PanelMode mode) {
  m_panelMode = mode;
  updateUI();
}

void LoginScene::updateUI() {
  switch (m_panelMode) {
    case kStartMode:
      // A refusal can lead back here from role creation, which has taken the start button away.
      if (!m_serverPanel) addServerPanel();
      // A bound account gets the account form in place of the title.
      return showOnly(Config::getInstence()->isBinding() ? m_accountPanel : m_startPanel);
    case kRoleMode: return openRoleCreation();
    case kBindingMode: return showOnly(m_bindingPanel);
  }
}

// Given one of the four panels, it hides the other three; any other pointer would hide them all.
void LoginScene::showOnly(const QorLayer* shown) {
  for (QorLayer* panel : {m_startPanel, m_rolePanel, m_accountPanel, m_bindingPanel})
    panel == shown ? panel->show() : panel->hide();
}

// On a full server it closes the connection and returns early, so the panel that was showing stays
// up. Otherwise it loads the name pieces, proposes a first name and takes the server panel away.
void LoginScene::openRoleCreation() {
  if (m_serverPanel && m_serverPanel->getData()->state == kServerFull) {
    showMessage("server_role_full");
    return MsgPool::getInstence()->close();
  }
  // Piece 0 reads AllData/name1.json and piece 2 reads AllData/name3.json. A table that fails to
  // load leaves its entry as it was, and OnRandName passes over an empty one.
  for (std::size_t piece = 0; piece < m_namePieces.size(); ++piece) {
    const std::string file = "AllData/name" + std::to_string(piece + 1) + ".json";
    if (DataTable table(file, (file + "  failure!").c_str()); table.isLoaded()) m_namePieces[piece] = std::move(table);
  }
  OnRandName();
  showOnly(m_rolePanel);
  // The member is cleared as the panel goes, so updateUI finds it null on a return to the start
  // mode and builds a new one.
  removeChild(std::exchange(m_serverPanel, nullptr));
}

/// Seeded by the clock's second, so two taps within one give the same name.
void LoginScene::OnRandName() {
  srand48(clock::wallTime());
  std::string name;
  for (const DataTable& pieces : m_namePieces) {
    // Drawn even when the table is empty, so a missing piece does not shift the numbers that the
    // later pieces get.
    const long draw = lrand48();
    // The remainder keeps the row in range: a draw of 1003 in a table of 100 rows takes row 3. The
    // size test also prevents a division by zero.
    if (pieces.size() > 0) name += pieces[static_cast<int>(draw % pieces.size())].text("name");
  }
  m_rolePanel->find<TextField>(kNameField)->setText(name.substr(0, kLongestProposalBytes));
  hideEmptyNameHint();
}

void LoginScene::onNameEdited(TextField*, TextFieldEvent event) {
  if (event == TextFieldEvent::Inserted || event == TextFieldEvent::Deleted) hideEmptyNameHint();
}

/// Asking for a name is done with once there is one. The hint for a name that is too long stays until the next try.
void LoginScene::hideEmptyNameHint() {
  auto* hint = m_rolePanel->find<ImageView>(kNameHint);
  // One image serves both hints, so its texture path tells which of them is up.
  if (hint->getTexturePath() == kEmptyNameHint && m_rolePanel->find<TextField>(kNameField)->getCharCount() > 0)
    hint->setVisible(false);
}

// The other box takes the opposite state, so clearing the first look selects the second instead of
// leaving none.
void LoginScene::checkBoxOneOnly(CheckBox* box, CheckBoxEvent event) {
  const int other = box->getTag() == kFirstLook ? kSecondLook : kFirstLook;
  m_rolePanel->find<CheckBox>(other)->setSelectedState(event != CheckBoxEvent::Selected);
}

// Tests the name here before anything is sent: empty, then too long, then badly encoded. The first
// two show a picture on the panel, the third a message, and only a name that passes all three
// reaches the server.
void LoginScene::okCallback() {
  const auto* field = m_rolePanel->find<TextField>(kNameField);
  log("cctxt = %d", field->getCharCount());
  if (field->getCharCount() == 0) return showNameHint(kEmptyNameHint);
  // A name of 16 characters passes; one of 17 gets the hint.
  if (field->getCharCount() > kLongestName) return showNameHint("fanyi/title/MZUI_zi1.png");
  if (!IsUTF8Valid(field->getStringValue(), true)) {
    showMessage("role_name_err");
    return;
  }

  login::CCreatePlayer request;
  request.set_name(field->getStringValue());
  request.set_sex(0);
  request.set_icon_id(kFirstAvatar);
  request.set_idfa(SDKCenter_GetDeviceId());
  GAME_SEND(game_cmd::CCreatePlayer, &request, true);
  // Set when the request goes out, not when it is accepted. loginCallback passes it to
  // storeLoginReply, which then reports a registration in place of a login.
  m_hasCreatedRole = true;
}

void LoginScene::showNameHint(const char* picture) {
  auto* hint = m_rolePanel->find<ImageView>(kNameHint);
  // hideEmptyNameHint later compares this path to tell the two hints apart.
  hint->loadTexture(picture);
  hint->setVisible(true);
}

void LoginScene::checkNameCallback(const char* data, int len) {
  if (succeeded(parseReply<login::SCheckName>(data, len))) return log("check name success!");
  showMessage("name_err");
}

/// The channel logs the player in, so there is nothing to send.
void LoginScene::accountLogin() {
  // Only the message about an empty field is wanted, so the result is dropped.
  ensureFilled(m_accountPanel->find<TextField>(kAccountField), m_accountPanel->find<TextField>(kPasswordField));
}

// Sends nothing unless both fields are filled. The answer comes back through bindAccountCallback.
void LoginScene::bindAccount() {
  const auto* account = m_bindingPanel->find<TextField>(kNewAccountField);
  const auto* password = m_bindingPanel->find<TextField>(kNewPasswordField);
  if (!ensureFilled(account, password)) return;

  login::CBindAccount request;
  request.set_account(account->getStringValue());
  request.set_passwd(password->getStringValue());
  GAME_SEND(game_cmd::CBindAccount, &request, true);
}

void LoginScene::bindAccountCallback(const char* data, int len) {
  const bool isBound = succeeded(parseReply<login::SBindAccount>(data, len));
  showMessage(isBound ? "binding_success" : "binding_failed");
  // A refusal leaves the binding panel as it is, so the player can try again or go back.
  if (!isBound) return;
  // Stored before going on, so a later return to the start mode shows the account form.
  Config::getInstence()->setBinding(true);
  // From here a successful binding takes the same way as an accepted login: load the tables, then
  // request the initial data.
  enteringMainScene();
}
