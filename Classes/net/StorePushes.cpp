/*
 * Applies the server's unasked updates to the client's stores. applyStorePush picks the message
 * type for a command, consume parses the body into it, and overload resolution then finds the
 * matching store function. Some of these also refresh what is on screen, after the new value is in
 * place. A new kind of push needs both a store overload and a case in the switch.
 */
#include "net/StorePushes.h"

#include "data/Config.h"
#include "data/GlobalChat.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalPVP.h"
#include "data/GolbalMailList.h"
#include "data/PetManager.h"
#include "data/TaskManager.h"
#include "data/Upcalls.h"
#include "net/msg/Reply.h"
#include "net/msg/chat.pb.h"
#include "net/msg/equip.pb.h"
#include "net/msg/equipchip.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/mail.pb.h"
#include "net/msg/pet.pb.h"
#include "net/msg/petchip.pb.h"
#include "net/msg/player.pb.h"
#include "net/msg/prop.pb.h"
#include "net/msg/propchip.pb.h"
#include "net/msg/pvp.pb.h"
#include "ui/QorEventCenter.h"

namespace {

/// A currency that a push changes shows at once in the town's bar and in the bar of any full-screen window that is open.
void showNewCurrencies() {
  // Two calls because there are two audiences: the upcall reaches the town's bar, the event
  // reaches open windows.
  upcalls().updateTop();
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}

void store(const pro_player::SEnergyChange& push) {
  // The push carries the new total, not a difference: with 40 stored and 45 received, the result
  // is 45. Arena points, diamonds and the VIP level work the same way.
  profile().nTL = push.energy();
  showNewCurrencies();
}

// Stored only; unlike energy and diamonds, this raises no refresh.
void store(const pro_player::SArenaPointChange& push) { profile().nPvpTL = push.arena_point(); }

void store(const pro_player::SDiamondChange& push) {
  profile().nRMBCoin = push.diamond();
  showNewCurrencies();
}

void store(const pro_player::SVipLevelChange& push) {
  // Compares with the old level, so it has to come before nVIP is overwritten. Going from 3 to 5
  // sets nSweep to the sweep_times of level 5, while a repeated 5 leaves nSweep as it stands.
  if (push.vip_level() > profile().nVIP) profile().nSweep = Config::getInstence()->getVipCfg(push.vip_level())->sweep_times;
  profile().nVIP = push.vip_level();
  // Comes after the assignment, because it passes on the level now in the profile.
  TaskManager::getInstence()->taskProcessChange(Enum_Task_VipLevel, profile().nVIP, 0);
}

void store(const pro_pvp::SNewRePlayer& push) {
  CGlodalPVP::GetInstance()->AddHistoryInfo(readHistoryInfo(push.pvp_history_pack()), false);
}

void store(const pro_mail::SNewMail& push) {
  GolbalMailList::GetInstance()->setMailInfo(push.mail_info());
  // Follows the change to the mail list, so the bar is redrawn from the new state.
  upcalls().updateTop();
}

void store(const pro_equip::SAddEquip& push) { CGlobalEquipInfo::GetInstance()->addEquip(push.equip_info()); }

void store(const pro_equipchip::SAddEquipChip& push) {
  CGlobalEquipInfo::GetInstance()->setEquipChipNum(push.equip_chip().chip_id(), push.equip_chip().chip_number());
  // Raised once the new chip number is set, so that listeners read the current one.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}

void store(const pro_pet::SAddPet& push) { PetManager::getInstence()->addPet(push.pet_info()); }

void store(const pro_petchip::SAddPetChip& push) {
  PetManager::getInstence()->setChipNum(push.chip_info().chip_id(), push.chip_info().chip_number());
}

void store(const pro_prop::SAddProp& push) {
  CGlobalPropInfo::GetInstance()->propChange(push.prop_info().prop_id(), push.prop_info().prop_number());
  // Ids up to and including kLastMoneyId are currencies and appear in the bars; other props change
  // without a refresh.
  if (push.prop_info().prop_id() <= kLastMoneyId) showNewCurrencies();
}

void store(const pro_propchip::SAddPropChip& push) {
  CGlobalPropInfo::GetInstance()->propChipChange(push.chip_info().chip_id(), push.chip_info().chip_number());
}

void store(const pro_chat::SGetChatNum& push) { GlobalChat::GetInsatnce()->SetChatNum(push.num(), push.update_time()); }

// The pointer leads into the push, which consume destroys when it returns, so it is good only
// during this call. The same holds for guild chat.
void store(const pro_chat::SSendToWorld& push) { GlobalChat::GetInsatnce()->AddWorldChat(&push.chat_message()); }

void store(const pro_chat::SSendToGuild& push) { GlobalChat::GetInsatnce()->AddGuildChat(&push.chat_message()); }

/// A push that cannot be read changes nothing, but is consumed all the same.
template <class Push>
bool consume(const char* data, int len) {
  // The parsed push lives only for this statement, so a store function must not keep references
  // into it.
  if (const auto push = parseReply<Push>(data, len)) store(*push);
  return true;
}

}  // namespace

// False hands the command back to the pool for normal dispatch. True keeps it from the scene, the
// callbacks and the scripts, so a command listed here cannot also be received through
// RegisterMsgCallback.
bool applyStorePush(game_cmd::GameCmd cmd, const char* data, int len) {
  switch (cmd) {
    case game_cmd::SEnergyChange: return consume<pro_player::SEnergyChange>(data, len);
    case game_cmd::SArenaPointChange: return consume<pro_player::SArenaPointChange>(data, len);
    case game_cmd::SDiamondChange: return consume<pro_player::SDiamondChange>(data, len);
    case game_cmd::SVipLevelChange: return consume<pro_player::SVipLevelChange>(data, len);
    case game_cmd::SNewRePlayer: return consume<pro_pvp::SNewRePlayer>(data, len);
    case game_cmd::SNewMail: return consume<pro_mail::SNewMail>(data, len);
    case game_cmd::SAddEquip: return consume<pro_equip::SAddEquip>(data, len);
    case game_cmd::SAddEquipChip: return consume<pro_equipchip::SAddEquipChip>(data, len);
    case game_cmd::SAddPet: return consume<pro_pet::SAddPet>(data, len);
    case game_cmd::SAddPetChip: return consume<pro_petchip::SAddPetChip>(data, len);
    case game_cmd::SAddProp: return consume<pro_prop::SAddProp>(data, len);
    case game_cmd::SAddPropChip: return consume<pro_propchip::SAddPropChip>(data, len);
    case game_cmd::SGetChatNum: return consume<pro_chat::SGetChatNum>(data, len);
    case game_cmd::SSendToWorld: return consume<pro_chat::SSendToWorld>(data, len);
    case game_cmd::SSendToGuild: return consume<pro_chat::SSendToGuild>(data, len);
    default: return false;
  }
}
