#include "login/LoginScene.h"

#include <utility>

#include "activity/ActivityManager.h"
#include "activity/LuaLayer.h"
#include "battle/IEvent.h"
#include "data/Config.h"
#include "data/GlobalChat.h"
#include "data/GlobalUserInfo.h"
#include "data/JsonFile.h"
#include "data/LoginRules.h"
#include "data/PetManager.h"
#include "engine/core/HelperThreads.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "login/CCSplashScreenLayer.h"
#include "login/InitialData.h"
#include "login/LoginReply.h"
#include "login/LoginServerLayer.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/Schema.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/login.pb.h"
#include "shell/BackKeyLayer.h"
#include "shell/ChannelActivity.h"
#include "shell/Feature.h"
#include "shell/Hub.h"
#include "shell/SDKCenter.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {

constexpr int kServerPanelZOrder = 10;
constexpr int kStatusZOrder = 9999;
constexpr float kStatusFontSize = 32;
constexpr float kStatusY = 160;
constexpr std::initializer_list<int> kChannelsWithoutIntro = {39, 40, 114, 119, 120};

void lookUpMegaSkills(int megaPetId, int advance, MegaSkillInfo& skills) {
  PetManager::getInstence()->GetMegaSkill(megaPetId, advance, skills);
}

/// Has a helper build the descriptions of the protocol's messages once, which the log reads to print a message: else the
/// first message of each type builds its own in the frame that logs it, the login's answer and its burst of replies above all.
void describeMessagesAhead() {
  // The connection is there first, so that its end at exit, which shuts the protocol's library down, follows the helper's.
  MsgPool::getInstence();
  static engine::HelperThreads helper{1};
  static bool started = false;
  if (std::exchange(started, true)) return;
  helper.add([] { (void)protocolFiles(); });
}

}  // namespace

bool LoginScene::init() {
  if (!QorScene::init()) return false;
  ActivityManager::changeOldActivityJsonMod();
  addChild(BackKeyLayer::create(), BackKeyLayer::kZOrder);

  m_status = Label::create("", kStatusFontSize);
  m_status->setName("Label_status");
  m_status->setColor(kBlack);
  m_status->setPosition({visibleSize().width / 2, kStatusY});
  addChild(m_status, kStatusZOrder);

  addPanels();
  addServerPanel();
  return true;
}

void LoginScene::addServerPanel() {
  m_serverPanel = LoginServerLayer::create();
  addChild(m_serverPanel, kServerPanelZOrder);
  m_serverPanel->GetCurrentBt()->onTap(this, &LoginScene::currBtnTouch);
}

void LoginScene::onEnter() {
  QorScene::onEnter();
  // The tables that the login reads once the server has let the player in are parsed while the player logs in, the script
  // host's state is built, which the first message starts, and the messages are described for the log.
  readTablesAhead();
  LuaLayer::buildAhead();
  describeMessagesAhead();
  IEvent::GetInstance()->RegisterMegaCallback(lookUpMegaSkills);
  updateUI();
  channel::isOneOf(kChannelsWithoutIntro) ? OnOpenLogin() : CCSplashScreenLayer::show();
}

void LoginScene::dealMsg(game_cmd::GameCmd cmd, const char* data, int len) {
  switch (cmd) {
    case game_cmd::SLogin: return loginCallback(data, len);
    case game_cmd::SBindAccount: return bindAccountCallback(data, len);
    case game_cmd::SCloseClient: return closeClientCallback(data, len);
    case game_cmd::SCheckName: logCmd("SCheckName"); return checkNameCallback(data, len);
    case game_cmd::SFinal:
      logCmd("SFinal");
      gotoMainScene();
      return GlobalChat::GetInsatnce()->LoginSucess();
    default: break;
  }
  if (const InitialReplyHandler handler = initialReplyHandler(cmd)) {
    logCmd(game_cmd::GameCmd_Name(cmd));
    handler(data, len);
  }
}

void LoginScene::loginCallback(const char* data, int len) {
  const auto reply = parseReply<login::SLogin>(data, len);
  if (!reply) return;
  storeLoginReply(*reply, m_hasCreatedRole);
  actOnLoginResult(reply->ret());
}

void LoginScene::actOnLoginResult(int result) {
  switch (result) {
    case err_msg::SUCCESS: enteringMainScene(); break;
    case err_msg::CREATE_PLAYER: setPanelMode(kRoleMode); break;
    case err_msg::ACCOUNT_PASSWD_ERROR: showMessage("passward_err"); break;
    case err_msg::NAME_ERROR: showMessage("name_err"); break;
    case err_msg::HAS_BOUND_ACCOUNT:
      showMessage("binding_err");
      Config::getInstence()->setBinding(true);
      setPanelMode(kStartMode);
      break;
    case err_msg::ACCOUNT_FORBIDEN: showMessage("account_forbiden"); break;
    default: break;
  }
}

void LoginScene::closeClientCallback(const char* data, int len) {
  const auto reply = parseReply<login::SCloseClient>(data, len);
  MsgPool::getInstence()->close();
  log("closed client,connect id is :%d", reply ? reply->connect_id() : 0);
  showMessage("connect_err");
}

void LoginScene::enteringMainScene() {
  loadDataTables();
  requestInitialData();
}

void LoginScene::logCmd(std::string_view name) { m_status->setText(lang("init_data_str", lang(name))); }

void LoginScene::gotoMainScene() {
  if (Config::getInstence()->getSDK_platform() == kChannelWithoutSdk) openFeature(Feature::ChatSdk);
  director().replaceScene(createHubScene());
  profile().nGuanKaId = 0;
  profile().nGuanKaIdElite = 0;
  profile().Enum_NewbieGuideIndex = kGuideFinished;
}
