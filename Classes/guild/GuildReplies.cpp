// The guild's answers that reach the hub: the guild info, which opens the guild window for a member and the join-and-create
// window for everyone else, and a recorded guild fight, which plays back in the battle screen.
#include <vector>

#include "battle_view/BattleEntrance.h"
#include "data/FighterRecords.h"
#include "data/GlobalUserInfo.h"
#include "data/GuildManger.h"
#include "guild/GuildJoinCreateLayer.h"
#include "guild/GuildLayer.h"
#include "hub/HubRoutes.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"
#include "net/msg/team_fight.pb.h"
#include "shell/Hub.h"

namespace {

void OnSGuildInfo(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SGuildInfo>(data, len);
  if (!reply) return;
  GuildManger& guild = *GuildManger::getInstence();
  guild.canJoinGuild = reply->can_join_guild();
  guild.gx = reply->contribution();
  guild.isSignin = reply->is_signed();
  parseGuildInfo(guild.ginfo, reply->guild_info());
  if (!reply->has_guild_info()) {
    // Whoever has left or been sent away keeps nothing of the guild, so that nothing treats him as a member any longer.
    guild.hasGuild = false;
    guild.gmems.clear();
    guild.gMaster = {};
    profile().nGuid = 0;
    GuildJoinCreateLayer::createAndAddToCurrentScene();
    return;
  }
  guild.hasGuild = true;
  guild.gmems.clear();
  guild.gMaster = {};
  for (const pro_guild::MemberInfo& info : reply->members()) {
    GuildMember member;
    parseMember(member, info);
    if (member.id == guild.ginfo.master_id) {
      guild.gMaster = member;
    } else {
      guild.addMember(&member);
    }
  }
  profile().nGuid = guild.ginfo.id;
  guild.ginfo.num = reply->guild_info().member_number();
  if (reply->has_score()) guild.myInfo.nMyScore = reply->score();
  guild.myInfo.nFight_boss_times = reply->fight_boss_times();
  if (reply->has_got_reward()) guild.myInfo.nGet_reward = reply->got_reward();
  // An open window shows the guild as it now stands; its rows keep copies, so the new list leaves none of them dangling.
  if (GuildLayer* open = findWindow<GuildLayer>(GuildLayer::kTag)) return open->updateUI();
  GuildLayer::createAndAddToCurrentScene();
}

std::vector<TowerPetC> fightersOf(const google::protobuf::RepeatedPtrField<pro_tower::PetData>& pets) {
  std::vector<TowerPetC> fighters;
  for (const pro_tower::PetData& pet : pets) fighters.push_back(FillPetData(pet));
  return fighters;
}

void OnSSeeGuildReplayer(const char* data, int len) {
  constexpr int kFound = 1;
  const auto reply = parseReply<pro_team_fight::SSeeGuildReplayer>(data, len);
  if (!reply || reply->result() != kFound) return;
  const pro_team_fight::ReplayerData& replay = reply->replayer_data();
  const auto attackers = fightersOf(replay.attack_pet_data());
  const auto defenders = fightersOf(replay.defend_pet_data());
  if (enterBattle(battles::woundedReplay(replay.seed(), attackers, defenders))) RemoveMainLayer();
}

}  // namespace

void addGuildReplies(HubRoutes& routes) {
  routes.on(game_cmd::SGuildInfo, OnSGuildInfo, HubRoutes::kRefresh);
  routes.on(game_cmd::SSeeGuildReplayer, OnSSeeGuildReplayer);
}
