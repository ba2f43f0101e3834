/*
 * Finds the protobuf type that belongs to a command number and makes empty messages of it. The
 * first lookup builds a table by walking the files that protocolFiles lists and parsing each
 * top-level message name as a command name; pairs whose names differ are entered by hand. Later
 * lookups only read that table, and createMessage goes through the same lookup, so both agree on
 * which commands have a body.
 */
#include "net/msg/Schema.h"

#include <unordered_map>

#include "net/msg/active.pb.h"
#include "net/msg/back.pb.h"
#include "net/msg/chat.pb.h"
#include "net/msg/cheat.pb.h"
#include "net/msg/common.pb.h"
#include "net/msg/doctor_guidance.pb.h"
#include "net/msg/equip.pb.h"
#include "net/msg/equipchip.pb.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/follower.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"
#include "net/msg/handbook.pb.h"
#include "net/msg/hold_pet.pb.h"
#include "net/msg/login.pb.h"
#include "net/msg/lua_active.pb.h"
#include "net/msg/lua_active_2.pb.h"
#include "net/msg/mail.pb.h"
#include "net/msg/mega_relic.pb.h"
#include "net/msg/mission.pb.h"
#include "net/msg/month_card.pb.h"
#include "net/msg/pet.pb.h"
#include "net/msg/pet_prop_shop.pb.h"
#include "net/msg/petchip.pb.h"
#include "net/msg/player.pb.h"
#include "net/msg/prop.pb.h"
#include "net/msg/propchip.pb.h"
#include "net/msg/pvp.pb.h"
#include "net/msg/rascal.pb.h"
#include "net/msg/rewadpack.pb.h"
#include "net/msg/rob.pb.h"
#include "net/msg/shop.pb.h"
#include "net/msg/signin.pb.h"
#include "net/msg/team_fight.pb.h"
#include "net/msg/tollgate.pb.h"
#include "net/msg/tower.pb.h"
#include "net/msg/trainer.pb.h"
#include "net/msg/verify.pb.h"
#include "net/msg/zorvath.pb.h"

using google::protobuf::Descriptor;

namespace {

using TypesByCommand = std::unordered_map<int, const Descriptor*>;

// The hand-written pairs go in first and stay, because emplace leaves a key that is already
// present alone. For example, the message CVerify does not carry the name of its command
// CVerifyCmd, so matching by name could not pair them.
TypesByCommand collectTypes() {
  // Every other command has the name of its message.
  TypesByCommand types = {
      {game_cmd::SGetAvoidWarTime, pro_rob::SGetAvoidWarTimer::descriptor()},
      {game_cmd::CVerifyCmd, pro_verify::CVerify::descriptor()},
      {game_cmd::SVerifyCmd, pro_verify::SVerify::descriptor()},
  };
  // The order of the files matters where two packages define a message of the same name: the names
  // compared have no package, so the first file listed wins the command.
  for (const auto* file : protocolFiles()) {
    // Only top-level messages are counted here; a message nested in another is never paired with a
    // command.
    for (int i = 0; i < file->message_type_count(); ++i) {
      const Descriptor* type = file->message_type(i);
      // A name that is no command, such as that of a plain record, fails to parse and is skipped.
      if (game_cmd::GameCmd command; game_cmd::GameCmd_Parse(type->name(), &command)) types.emplace(command, type);
    }
  }
  return types;
}

}  // namespace

void verifyProtocolRuntime() { GOOGLE_PROTOBUF_VERIFY_VERSION; }

// Each file is reached through one of its types, not by its name: the linker drops a file that no code refers to.
std::vector<const google::protobuf::FileDescriptor*> protocolFiles() {
  // Any type of a file will do, since they all lead to the same file descriptor; the files of
  // results and commands are reached through an enum. A new definition file needs a line here, or
  // its messages get no command.
  return {
      pro_active::CLotter::descriptor()->file(),
      pro_back::CSendMail::descriptor()->file(),
      pro_chat::CChatMessage::descriptor()->file(),
      pro_cheat::CCheatAddEnergy::descriptor()->file(),
      pro_common::RewardInfo::descriptor()->file(),
      pro_doctor_guidance::CGetDoctorPay::descriptor()->file(),
      pro_equip::CEquipList::descriptor()->file(),
      pro_equipchip::CEquipChipList::descriptor()->file(),
      err_msg::Result_descriptor()->file(),
      pro_follower::CGetFollower::descriptor()->file(),
      game_cmd::GameCmd_descriptor()->file(),
      pro_guild::CGuildList::descriptor()->file(),
      pro_handbook::CGetHandBook::descriptor()->file(),
      pro_hold_pet::CPetRowei::descriptor()->file(),
      login::CQueryPlayerId::descriptor()->file(),
      pro_lua_active::CRegPlayerPVP::descriptor()->file(),
      pro_lua_active_2::CGetBeforeReplayer::descriptor()->file(),
      pro_mail::CMailList::descriptor()->file(),
      pro_mega_relic::CAcceptMission::descriptor()->file(),
      pro_mission::CMissionList::descriptor()->file(),
      month_card::CGetMonthCardDay::descriptor()->file(),
      pro_pet::CPetPack::descriptor()->file(),
      pro_pet_prop_shop::CPetPropShop::descriptor()->file(),
      pro_petchip::CPetChipList::descriptor()->file(),
      pro_player::CBuyEnergy::descriptor()->file(),
      pro_prop::CPropList::descriptor()->file(),
      pro_propchip::CPropChipList::descriptor()->file(),
      pro_pvp::CPVPInfo::descriptor()->file(),
      pro_rascal::CGetRescal::descriptor()->file(),
      rewardpack::CRewardPack::descriptor()->file(),
      pro_rob::CGetAvoidWarTime::descriptor()->file(),
      pro_shop::CGetShopItems::descriptor()->file(),
      pro_signin::CGetSignInfo::descriptor()->file(),
      pro_team_fight::CGetTeamFight::descriptor()->file(),
      pro_tollgate::CTollgateList::descriptor()->file(),
      pro_tower::CGetTowerInfo::descriptor()->file(),
      pro_trainer::CTrainerInfo::descriptor()->file(),
      pro_verify::CVerify::descriptor()->file(),
      pro_zorvath::CGetZorvathGifeData::descriptor()->file(),
  };
}

const Descriptor* messageTypeOf(int command) {
  // Built on the first call and constant from then on. The language makes that first build safe
  // when several threads arrive together, and later reads need no lock.
  static const TypesByCommand types = collectTypes();
  const auto found = types.find(command);
  return found == types.end() ? nullptr : found->second;
}

std::unique_ptr<google::protobuf::Message> createMessage(int command) {
  const Descriptor* type = messageTypeOf(command);
  if (!type) return nullptr;
  // The factory keeps the prototype, and New makes a separate message that the caller owns. Types
  // in the table come from compiled-in code, which is what the generated factory serves.
  const auto* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
  return std::unique_ptr<google::protobuf::Message>(prototype->New());
}
