/*
 * Holds the connection steps that other code can request from anywhere: login, reconnect, return
 * to the login and payment query. Each has two overloads: the one without arguments schedules the
 * one taking a float, which does the work later from the running scene. The data sent comes from
 * the SDK store, which must be filled before the step runs.
 */
#include "shell/QorScene.h"

#include "data/Config.h"
#include "data/GlobalSDK.h"
#include "engine/scene/Director.h"
#include "login/TempScene.h"
#include "net/ConnectionDialog.h"
#include "net/LoginSocket.h"
#include "net/MsgPool.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/player.pb.h"
#include "net/msg/verify.pb.h"
#include "shell/WaitingLayer.h"

namespace {

/// The channel whose accounts are verified by the third version of its interface.
constexpr int kPlatformWithV3Accounts = 2;

// Without a running scene the step is dropped, not kept for later. The parameter type of `step`
// picks the overload that takes a float, so the calls below don't schedule themselves.
void defer(const char* name, void (*step)(float)) {
  if (engine::Scene* scene = engine::director().getRunningScene()) scene->schedule(name, step, engine::Timing::once());
}

pro_verify::CVerify verifyRequest() {
  const tagGlobalSDKData& sdk = *GlobalSDK::GetInstance();
  pro_verify::CVerify request;
  request.set_user_id(sdk.strChannelUserId);
  request.set_pf_key(sdk.strSessionId);
  request.set_platform(Config::getInstence()->getSDK_platform());
  // Platform 2 sends "V3" whatever the store holds; the others send the stored text. Empty extras
  // stay unset in the message.
  const std::string ext1 = request.platform() == kPlatformWithV3Accounts ? "V3" : sdk.strExt1;
  if (!ext1.empty()) request.set_ext1(ext1);
  if (!sdk.strExt2.empty()) request.set_ext2(sdk.strExt2);
  return request;
}

}  // namespace

void QorScene::SendLogin() { defer("SendLogin", SendLogin); }
void QorScene::reConnect() { defer("reConnect", reConnect); }
void QorScene::reLogin() { defer("reLogin", reLogin); }
void QorScene::SendPay() { defer("SendPay", SendPay); }

void QorScene::SendLogin(float) {
  Config* config = Config::getInstence();
  if (!config->InItLoginInfo()) return;
  LoginSocket* socket = LoginSocket::getInstence();
  // A failed connection ends the attempt with a dialog, before the spinner is shown, so no spinner
  // is left waiting for an answer.
  if (!socket->connect(config->getLoginServer(), config->getLoginPort())) return showAccountDialog(lang("can_not_connect"));

  const pro_verify::CVerify request = verifyRequest();
  socket->sendMsg(game_cmd::CVerifyCmd, &request);
  WaitingLayer::show();
}

void QorScene::reConnect(float) { MsgPool::getInstence()->reConnect(); }

void QorScene::reLogin(float) { engine::director().replaceScene(TempScene::create()); }

void QorScene::SendPay(float) {
  pro_player::CQueryPayOrder request;
  // The order id is read when the step runs, not when it was requested, so a change in between is
  // what gets sent.
  request.set_order_id(GlobalSDK::GetInstance()->strOrderId);
  GAME_SEND(game_cmd::CQueryPayOrder, &request, true);
}
