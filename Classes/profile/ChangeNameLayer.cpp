/*
 * Checks a typed name and the player's diamonds, asks the server for the rename, and applies the
 * accepted name and its price to the local profile. Confirming sets `m_isAsking`, without which
 * `OnSChangeName` ignores a reply. A refusal leaves the dialog open, an acceptance removes it.
 */
#include "profile/ChangeNameLayer.h"

#include <algorithm>
#include <utility>

#include "Public/TextCodec.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "data/PurchaseRules.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/player.pb.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/VIPAndDiamondAlert.h"

using namespace engine;

namespace {

constexpr bool kNameMode = true;

}  // namespace

bool ChangeNameLayer::init() {
  m_panel = addLayout(this, "gaimingUi_1.json")->child("Image_1");
  m_panel->child("Button_queding")->onTap(this, &ChangeNameLayer::OnButtonConfirm);
  m_panel->child("Button_fanhui")->onTap(this, &ChangeNameLayer::close);
  m_replies.on(game_cmd::SChangeName, &ChangeNameLayer::OnSChangeName);
  return true;
}

void ChangeNameLayer::onEnter() {
  QorLayer::onEnter();
  popIn(m_panel);
}

std::string ChangeNameLayer::typedName() const { return m_panel->child<TextField>("TextField_Name")->getStringValue(); }

void ChangeNameLayer::OnButtonConfirm() {
  const std::string name = typedName();
  log("change name:%s", name.c_str());
  if (!IsUTF8Valid(name, kNameMode)) return (void)showMessage("role_name_err");
  // Having exactly the price is enough. Neither this return nor the one above sets the flag or
  // sends anything.
  if (profile().nRMBCoin < kRenamePrice) return VIPAndDiamondAlert::show(false);
  pro_player::CChangeName request;
  request.set_name(name);
  m_isAsking = true;
  GAME_SEND(game_cmd::CChangeName, &request, true);
}

void ChangeNameLayer::OnSChangeName(const char* data, int len) {
  const auto reply = parseReply<pro_player::SChangeName>(data, len);
  // The flag is cleared whatever the result, so a second reply to the same request can't deduct
  // the price twice.
  if (!reply || !std::exchange(m_isAsking, false)) return;  // a reply that nobody here asked for
  if (!succeeded(reply)) {
    const std::string text = lang("change_name_err");
    showMessageText(text);
    log("err:%s", text.c_str());
    log("err msg:%s", err_msg::Result_Name(reply->ret()).c_str());
    return;
  }
  // The reply carries no balance: the price is the client's to deduct, and the server deducts the same.
  tagGlobalUserData& player = profile();
  player.setNickName(typedName());
  // The `max` keeps the balance from going below zero: with a price of 100, a balance of 150
  // leaves 50 and one of 30 leaves 0.
  player.nRMBCoin = std::max(player.nRMBCoin, kRenamePrice) - kRenamePrice;
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NAME_CHANGED);
  // Comes last because leaving the parent may destroy this layer.
  removeFromParent();
}

void ChangeNameLayer::close() { popOutAndRemove(m_panel, this); }
