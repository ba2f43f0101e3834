/*
 * Takes a tap on one of three buttons through a confirmation to a camp request, and applies the
 * server's answer. The tap stores the camp, the confirmed dialog sends it, and the reply handler
 * updates the profile, asks for what comes next and removes the layer. A flag set on sending lets
 * one reply through per request.
 */
#include "guild/GuildCampLayer.h"

#include <utility>

#include "data/CampRules.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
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

constexpr int kItemMode = 1;

}  // namespace

bool GuildCampLayer::init() {
  if (!QorLayer::init()) return false;
  Widget* body = addLayout(this, "zhenyingUi_1.json")->child("Image_bg");
  body->find("Button_r")->onTap(this, [this] { btnTouch(camps::kKamrotel); });
  body->find("Button_g")->onTap(this, [this] { btnTouch(camps::kVuspanor); });
  body->find("Button_suiji")->onTap(this, [this] { btnTouch(camps::kRandom); });
  m_replies.on(game_cmd::SChooseCamp, &GuildCampLayer::chooseCampCallback);
  return true;
}

void GuildCampLayer::btnTouch(int camp) {
  m_chosenCamp = camp;
  askToConfirmUntitled(this, lang("Choose_camp_" + std::to_string(camp)), [this] { OnChooseCamp(); });
}

void GuildCampLayer::OnChooseCamp() {
  pro_guild::CChooseCamp request;
  request.set_camp(m_chosenCamp);
  m_isAsking = true;
  GAME_SEND(game_cmd::CChooseCamp, &request, true);
}

void GuildCampLayer::chooseCampCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SChooseCamp>(data, len);
  // The exchange clears the flag on a refusal too, so another choice can be sent. An unreadable
  // reply returns before the exchange and leaves the flag set.
  if (!reply || !std::exchange(m_isAsking, false)) return;  // a reply that nobody here asked for
  // A refusal says nothing: the player simply chooses again. A granted camp must be one that exists.
  if (!succeeded(reply) || !camps::isCamp(reply->camp())) return;
  profile().nCamp = reply->camp();  // what the server chose, also for a random request
  if (reply->has_diamond()) profile().nRMBCoin = reply->diamond();
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  // The mode is read before the removal, which may end this object's life.
  GAME_SEND(m_openMode == kItemMode ? game_cmd::CGetTeamFight : game_cmd::CGuildInfo, nullptr, true);
  removeFromParent();
}
