/*
 * Checks a typed gift code's form locally, sends it to the server and shows the outcome. A
 * malformed code ends in a message and costs no request. The answer arrives later through
 * m_replies and leads to a reward alert or a message, and the window stays open either way: only
 * the cancel button removes it.
 */
#include "profile/GiftPackageLayer.h"

#include <algorithm>

#include "data/ReplyResults.h"
#include "data/RewardItem.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/rewadpack.pb.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {

constexpr int kCodeLength = 10;

}  // namespace

bool GiftPackageLayer::init() {
  m_panel = addLayout(this, "touxiangUI_2.json")->child("Image_diban");
  m_panel->child("Button_get")->onTap(this, &GiftPackageLayer::OnButtonRedeem);
  m_panel->child("Button_cancel")->onTap(this, &GiftPackageLayer::OnButtonCancel);
  m_replies.on(game_cmd::SRewardPack, &GiftPackageLayer::getPackCallback);
  return true;
}

void GiftPackageLayer::onEnter() {
  QorLayer::onEnter();
  popIn(m_panel);
}

bool GiftPackageLayer::isWellFormed(std::string_view code, int characters) {
  // Characters and bytes must both come to ten, so ten multi-byte characters fail on their byte
  // count. Lower-case letters fail as well, since nothing converts them.
  return characters == kCodeLength && code.size() == kCodeLength &&
         std::ranges::all_of(code, [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
}

void GiftPackageLayer::OnButtonRedeem() {
  const auto* field = m_panel->child<TextField>("TextField_txt");
  const std::string& code = field->getStringValue();
  // An empty field ends here too, with a count of 0.
  if (!isWellFormed(code, field->getCharCount())) return (void)showMessage("cdkey_err");
  rewardpack::CRewardPack request;
  request.set_cdkey(code);
  GAME_SEND(game_cmd::CRewardPack, &request, true);
}

void GiftPackageLayer::getPackCallback(const char* data, int len) {
  const auto reply = parseReply<rewardpack::SRewardPack>(data, len);
  if (!reply) return;
  switch (reply->result()) {
    case kGranted: {
      std::vector<RewardItem> rewards;
      for (const rewardpack::RewardPack& pack : reply->reward_pack())
        rewards.push_back({.reward_type = pack.reward_type(), .config_id = pack.reward_id(), .num = pack.reward_num()});
      // The alert gets the whole list at once, so a code that grants several packs brings up one
      // alert.
      RewardAlert::initWithData(rewards);
      break;
    }
    case kUsed: showMessage("cdkey_has_been_used"); break;
    case kServerError: showMessage("cdkey_server_err"); break;
    case kWrongKind: showMessage("cdkey_type_err"); break;
    // Any other result passes without a message.
    default: break;
  }
}

void GiftPackageLayer::OnButtonCancel() { popOutAndRemove(m_panel, this); }
