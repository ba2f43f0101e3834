/*
 * Asks the server for the camp that the player taps and stores the one it grants. choose notes the
 * camp as pending and sends the request; the reply handler acts only while a choice is pending,
 * and a granted camp closes the window.
 */
#include "bag/GuildCampLayer.h"

#include <utility>

#include "data/GlobalUserInfo.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {

constexpr int kKamrotel = 1;
constexpr int kVuspanor = 2;

}  // namespace

GuildCampLayer* GuildCampLayer::create(int mode) {
  GuildCampLayer* window = engine::create<GuildCampLayer>();
  if (window) window->m_mode = mode;
  return window;
}

// Undoes the registration made in init, so that a late reply is not delivered to a destroyed
// window.
GuildCampLayer::~GuildCampLayer() { MsgPool::getInstence()->UnregisterMsg(game_cmd::SChooseCamp, this); }

bool GuildCampLayer::init() {
  if (!QorLayer::init()) return false;
  Widget* body = addLayout(this, "zhenyingUi_1.json")->child("Image_bg");
  body->child("Button_kamrotel")->onTap(this, [this] { choose(kKamrotel); });
  body->child("Button_vuspanor")->onTap(this, [this] { choose(kVuspanor); });
  MsgPool::getInstence()->RegisterMsgCallback(game_cmd::SChooseCamp, this, &GuildCampLayer::OnSChooseCamp);
  return true;
}

void GuildCampLayer::choose(int camp) {
  m_pendingCamp = camp;
  pro_guild::CChooseCamp request;
  request.set_camp(camp);
  GAME_SEND(game_cmd::CChooseCamp, &request, true);
}

void GuildCampLayer::OnSChooseCamp(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SChooseCamp>(data, len);
  // The exchange tests and clears the pending camp in one step, so a second reply to the same tap
  // is ignored. After a refusal the player can simply choose again.
  if (!reply || std::exchange(m_pendingCamp, 0) == 0) return;
  if (!succeeded(reply)) return (void)showMessage("camp_choose_failed");
  if (reply->camp() != kKamrotel && reply->camp() != kVuspanor) return;
  profile().nCamp = reply->camp();
  if (reply->has_diamond()) profile().nRMBCoin = reply->diamond();
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  removeFromParent();
}
