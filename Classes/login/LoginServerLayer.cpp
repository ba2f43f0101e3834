#include "login/LoginServerLayer.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>

#include "data/Config.h"
#include "data/GlobalSDK.h"
#include "data/GlobalUserInfo.h"
#include "data/JsonFile.h"
#include "data/JsonRow.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Notifications.h"
#include "engine/core/Settings.h"
#include "engine/ui/Widgets.h"
#include "login/LoginScene.h"
#include "login/update/QorAssetManager.h"
#include "login/update/StoredNames.h"
#include "net/LoginSocket.h"
#include "net/MsgPool.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/login.pb.h"
#include "shell/Channels.h"
#include "shell/QorScene.h"
#include "shell/SDKCenter.h"
#include "shell/WaitingLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {

constexpr const char* kServerIdKey = "server_id";
constexpr float kNoticeFontSize = 22;
constexpr float kNoticeWidth = 500;
constexpr float kLeastNoticeHeight = 240;
constexpr Color kNoticeInk{90, 61, 30};
constexpr float kRetrySeconds = 5;

constexpr int kSelfVerifyingChannel = 36;
constexpr int kNoLoginId = -1;
/// What the login takes to reach the game server after it was sent, and then some.
constexpr int kPassMarginSeconds = 60;

std::vector<serverData> readServers(const rapidjson::Value& list) {
  std::vector<serverData> servers;
  if (!list.IsObject() || !list.HasMember("server")) return servers;
  for (const JsonRow& row : JsonRow::listOf(list["server"])) {
    servers.push_back({.ip = row.text("ip"),
                       .port = row.integer("port"),
                       .name = row.text("name"),
                       .id = row.integer("id"),
                       .state = static_cast<ServerState>(row.integer("state")),
                       .recommended = row.integer("tuijian") == 1,
                       .sid = row.integer("sid")});
  }
  return servers;
}

/// The server of the last visit, or else a random one of those in the best state. There is at least one.
const serverData& defaultServer(const std::vector<serverData>& servers) {
  const int lastVisited = settings().getInt(kServerIdKey);
  std::vector<const serverData*> good, crowded;
  for (auto server = servers.rbegin(); server != servers.rend(); ++server) {
    if (server->id == lastVisited) return *server;
    if (server->state != kServerStopped) (server->state == kServerGood ? good : crowded).push_back(&*server);
  }
  const auto& choice = good.empty() ? crowded : good;
  srand48(clock::wallTime());
  return choice.empty() ? servers.back() : *choice[lrand48() % choice.size()];
}

login::CLogin loginRequest() {
  const Config& config = *Config::getInstence();
  login::CLogin request;
  request.set_machine_info(SDKCenter_GetDeviceId());
  request.set_server_id(config.getSid());
  if (config.getSDK_platform() == kChannelWithoutSdk) {
    if (config.getAccountId() != 0) request.set_account_id(config.getAccountId());
    return request;
  }

  request.set_user_id(profile().strUserId);
  request.set_pass_code(profile().nPassCode);
  if (config.getSDK_platform() == kSelfVerifyingChannel) {
    request.set_platform(GlobalSDK::GetInstance()->nPlatform);
    request.set_verify_id(GlobalSDK::GetInstance()->nVerifyId);
  } else {
    request.set_platform(config.getSDK_platform());
    if (config.getLoginId() != kNoLoginId) request.set_verify_id(config.getLoginId());
  }
  return request;
}

/// The pass of the account server serves one login, soon after the verification. One that a login has used, refused or not,
/// or that the title has kept for long, would be answered "wrong password" for as long as the game runs.
bool passMayBeSpentOrStale() {
  const GlobalSDK& sdk = *GlobalSDK::GetInstance();
  const int channel = Config::getInstence()->getSDK_platform();
  if (channel == kChannelWithoutSdk || channel == kSelfVerifyingChannel || sdk.passVerifiedAt == 0) return false;
  return sdk.isPassSpent || clock::wallTime() - sdk.passVerifiedAt > kLoginPassSeconds - kPassMarginSeconds;
}

/// The account server's address comes in the login-server record; a title whose download of it failed would otherwise wait
/// for a restart.
bool hasLoginRecord() {
  rapidjson::Document record;
  return GetNormalJson(files::writablePath() + kLoginInfoFile, record) && record.IsObject();
}

}  // namespace

LoginServerLayer* LoginServerLayer::current() {
  const auto* scene = dynamic_cast<LoginScene*>(runningScene());
  return scene ? scene->serverPanel() : nullptr;
}

bool LoginServerLayer::init() {
  if (!QorLayer::init()) return false;
  addLayout(this, "xuanfu.json");
  find("Button_kaishi")->onTap(this, &LoginServerLayer::gameStarTouch);
  m_compatibility = find<CheckBox>("CheckBox_jianrong");
  m_compatibility->setSelectedState(profile().isUseSpecialMode);
  m_compatibility->onTap(this, &LoginServerLayer::OnSetSpecialMode);
  buildNotice();
  showNotice("Loading......");
  find<Label>("Label_8")->setText("Loading...        ");
  return true;
}

void LoginServerLayer::onEnter() {
  QorLayer::onEnter();
  QorAssetManager* assets = QorAssetManager::getInstence();
  assets->loadLoginInfo();
  QorEventCenter::getInstence()->registerQorEvent(EVENT_SERVER_LIST_LOADED, this, &LoginServerLayer::loadData);
  assets->loadServerList();
  assets->checkUrl();
}

void LoginServerLayer::onExit() {
  QorLayer::onExit();
  engine::notifications::forget(this, LoginSocket::kVerified);
  QorEventCenter::getInstence()->deleteQorEvent(EVENT_SERVER_LIST_LOADED, this);
  QorAssetManager::purge();
}

void LoginServerLayer::buildNotice() {
  m_notice = Label::create("", kNoticeFontSize);
  m_notice->setName("Label_notice");
  m_notice->setTextAreaSize({kNoticeWidth, 0});
  m_notice->setTextHorizontalAlignment(TextAlignment::Left);
  m_notice->setAnchorPoint({0, 1});
  m_notice->setColor(kNoticeInk);
  find("ScrollView_gg")->addChild(m_notice);

  // The text covers most of the board, so a tap on either closes it.
  for (Widget* part : {find("Image_gonggao"), find("ScrollView_gg")}) {
    part->setTouchEnabled(true);
    part->onTap(this, &LoginServerLayer::closeIconTouch);
  }
}

void LoginServerLayer::showNotice(const std::string& text) {
  m_notice->setText(text);
  auto* view = find<ScrollView>("ScrollView_gg");
  view->setInnerContainerSize({kNoticeWidth, std::max(m_notice->getSize().height, kLeastNoticeHeight)});
  m_notice->setPositionY(view->getInnerContainerSize().height);
}

void LoginServerLayer::closeIconTouch() { find("Image_gonggao")->setEnabled(false); }

void LoginServerLayer::loadData() {
  rapidjson::Document document;
  if (!GetNormalJson(files::writablePath() + kServerListFile, document)) {
    showMessage("Server_list_read_error");
    return;
  }
  if (const JsonRow list(document); list.has("notice")) {
    showNotice(list.text("notice"));
  } else {
    showMessageText("server list not has member : notice !");
  }

  std::vector<serverData> servers = readServers(document);
  if (servers.empty()) {
    showMessageText("no Server!");
    return;
  }
  m_servers = std::move(servers);
  setCurrentData(defaultServer(m_servers));
  if (m_hasTriedStoppedServer && m_current.state == kServerStopped) showMessage("server_is_stop");
}

void LoginServerLayer::setCurrentData(const serverData& server) {
  setServerInfo(server);
  find<Label>("Label_8")->setText(server.name);
  setServerState(find<ImageView>("Image_zhuangtai"), server.state);
}

void LoginServerLayer::gameStarTouch() {
  // A verification that an earlier start asked for, and that failed, leads nowhere.
  engine::notifications::forget(this, LoginSocket::kVerified);
  if (GlobalSDK::GetInstance()->nLoginState != kSdkVerified && !hasLoginRecord())
    return QorAssetManager::getInstence()->loadLoginInfo();
  if (GlobalSDK::GetInstance()->nLoginState != kSdkVerified) return OnOpenLogin();
  if (m_servers.empty()) return QorAssetManager::getInstence()->loadServerList();
  if (m_current.state == kServerStopped) return retryStoppedServer();
  WaitingLayer::show();
  QorAssetManager::getInstence()->checkVersion();
}

void LoginServerLayer::retryStoppedServer() {
  m_hasTriedStoppedServer = true;
  WaitingLayer::show();
  scheduleOnce(&LoginServerLayer::delayToShowErr, kRetrySeconds);
  // By this the next list finds the same server.
  rememberServer();
}

void LoginServerLayer::delayToShowErr(float) {
  QorAssetManager::getInstence()->loadServerList();
  WaitingLayer::hide();
}

void LoginServerLayer::rememberServer() const { settings().setInt(kServerIdKey, m_current.id); }

void LoginServerLayer::GoInGame() {
  if (passMayBeSpentOrStale()) return verifyAgain();
  WaitingLayer::show();
  if (MsgPool::getInstence()->connect(m_current.ip, m_current.port)) {
    Config* config = Config::getInstence();
    config->setIP(m_current.ip);
    config->setPort(m_current.port);
    config->setSid(m_current.sid);
    config->setServerName(m_current.name);
    rememberServer();
    const login::CLogin request = loginRequest();
    GAME_SEND(game_cmd::CLogin, &request, true);
    GlobalSDK::GetInstance()->isPassSpent = true;
  } else {
    showMessage("can_not_connect");
  }
  WaitingLayer::hide();
}

/// With the channel's session of the first verification. Until the account server answers, the account counts as not
/// verified, so a refusal leaves the start button to open the channel's login again.
void LoginServerLayer::verifyAgain() {
  GlobalSDK::GetInstance()->nLoginState = kSdkChannelLoggedIn;
  engine::notifications::observe(this, LoginSocket::kVerified, [this] {
    engine::notifications::forget(this, LoginSocket::kVerified);
    scheduleOnce(&LoginServerLayer::goInOnceVerified, 0);
  });
  QorScene::SendLogin();
}

void LoginServerLayer::goInOnceVerified(float) { GoInGame(); }

/// The box has not toggled yet.
void LoginServerLayer::OnSetSpecialMode() { setSpecialMode(!m_compatibility->getSelectedState()); }
