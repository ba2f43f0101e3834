/*
 * Shows either a field for entering a code or the player's own code, and keeps the choice in step
 * with the server's replies. `init` asks for the own code and for the bound one; each reply stores
 * its part and calls `updateContent`, so they may arrive in either order. A typed code goes
 * through `checkKey` and `ParseKey` before it is sent, and an accepted one switches the dialog to
 * the display side.
 */
#include "profile/AskKeyLayer.h"

#include "data/GlobalUserInfo.h"
#include "data/InvitationCode.h"
#include "data/ReplyResults.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/active.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {}  // namespace

AskKeyLayer::AskKeyLayer() {
  // Registered at construction, so the handlers are in place before `init` sends its two requests.
  m_replies.on(game_cmd::SShardKey, &AskKeyLayer::OnSShardKey);
  m_replies.on(game_cmd::SGetShardKey, &AskKeyLayer::OnSGetShardKey);
  m_replies.on(game_cmd::SGetBindShardKey, &AskKeyLayer::OnSGetBindShardKey);
}

bool AskKeyLayer::init() {
  m_isBound = false;
  m_panel = addLayout(this, "touxiangUI_2_0.json")->child("Image_diban");
  Widget* entry = m_panel->child("Panel_7");
  Widget* display = m_panel->child("Panel_8");
  entry->setTouchEnabled(false);
  display->setTouchEnabled(false);
  entry->child("Button_get")->onTap(this, &AskKeyLayer::OnButtonSend);
  entry->child("Button_cancel")->onTap(this, &AskKeyLayer::OnButtonClose);
  display->child("Button_qued")->onTap(this, &AskKeyLayer::OnButtonClose);
  GAME_SEND(game_cmd::CGetShardKey, nullptr, true);
  GAME_SEND(game_cmd::CGetBindShardKey, nullptr, true);
  return true;
}

void AskKeyLayer::onEnter() {
  QorLayer::onEnter();
  popIn(m_panel);
}

std::string AskKeyLayer::HaxeKey(std::string_view serverForm) { return invitation::displayForm(serverForm); }
bool AskKeyLayer::checkKey(std::string_view typed) { return invitation::isValid(typed); }
std::string AskKeyLayer::ParseKey(std::string_view typed) { return invitation::parse(typed); }

void AskKeyLayer::setYaoQingMaState(bool show) {
  // Touch is switched together with visibility, so the controls of the hidden panel take no taps.
  Widget* entry = m_panel->child("Panel_7");
  Widget* display = m_panel->child("Panel_8");
  entry->setVisible(!show);
  display->setVisible(show);
  entry->child("TextField_txt")->setTouchEnabled(!show);
  entry->child("Button_get")->setTouchEnabled(!show);
  entry->child("Button_cancel")->setTouchEnabled(!show);
  display->child("Button_qued")->setTouchEnabled(show);
}

void AskKeyLayer::updateContent() {
  // The comparison is strict: a player exactly at `kLastLevelToEnter` can still enter a code, one
  // level higher can't.
  const bool showsOwn = profile().nLevel > invitation::kLastLevelToEnter || m_isBound;
  setYaoQingMaState(showsOwn);
  if (showsOwn) m_panel->child("Panel_8")->find<Label>("Label_10")->setText(HaxeKey(m_ownKey));
}

void AskKeyLayer::OnButtonSend() {
  const std::string typed = m_panel->child("Panel_7")->child<TextField>("TextField_txt")->getStringValue();
  // A code that fails the check isn't sent; the player sees the same message as for a refusal, and
  // the field stays open for another try.
  if (!checkKey(typed)) return (void)showMessage("yaoqingma_fail");
  pro_active::CShardKey request;
  request.set_shard_key(ParseKey(typed));
  GAME_SEND(game_cmd::CShardKey, &request, true);
}

void AskKeyLayer::OnSShardKey(const char* data, int len) {
  const auto reply = parseReply<pro_active::SShardKey>(data, len);
  if (!reply) return;
  if (reply->result() != kReplyAccepted) return (void)showMessage("yaoqingma_fail");
  showMessage("yaoqingma_success");
  // Set locally, so the switch to the own code needs no second query.
  m_isBound = true;
  updateContent();
}

void AskKeyLayer::OnSGetShardKey(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGetShardKey>(data, len);
  if (!reply) return;
  m_ownKey = reply->shard_key();
  updateContent();
}

void AskKeyLayer::OnSGetBindShardKey(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGetBindShardKey>(data, len);
  if (!reply) return;
  // Presence of the field decides, not its content.
  m_isBound = reply->has_shard_key();
  if (m_isBound) m_enteredKey = reply->shard_key();
  updateContent();
}

void AskKeyLayer::OnButtonClose() { popOutAndRemove(m_panel, this); }
