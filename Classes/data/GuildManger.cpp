/*
 * Mirrors a guild's state in memory: server messages become plain structs, and the member
 * operations keep the list, the chairman's record and the head count in step. The chairman is held
 * apart from the list, so a lookup by id checks both places. Removal and succession search only
 * the list, for the stored target, which must be set before they are called.
 */
#include "data/GuildManger.h"

#include <algorithm>
#include <utility>

#include "data/GlobalUserInfo.h"
#include "net/msg/guild.pb.h"

void parseGuildInfo(GuildInfo& guild, const pro_guild::GuildInfo& info) {
  guild = {
      .id = info.guild_id(),
      .name = info.name(),
      .lv = info.level(),
      .notice = info.notice(),
      .num = info.member_number(),
      .master_name = info.chairman_name(),
      .master_id = info.chairman_id(),
      .master_lv = info.chairman_level(),
      .exp = info.exp(),
      .camp = info.camp(),
      .boss_id = info.boss_id(),
      .boss_level = info.boss_level(),
      .next_boss_level = info.next_boss_level(),
      .GuildScore = info.score(),
  };
}

void parseMember(GuildMember& member, const pro_guild::MemberInfo& info) {
  member = {
      .icon_id = info.icon_id(), .id = info.player_id(), .lv = info.level(), .gx = info.contribution(), .name = info.name()};
}

void parseApplyer(ApplyerInfo& applyer, const pro_guild::JoinInfo& info) {
  applyer = {.player_id = info.player_id(), .name = info.name(), .level = info.level(), .icon_id = info.icon_id()};
}

std::list<GuildMember>::iterator GuildManger::listed(int playerId) {
  return std::ranges::find(gmems, playerId, &GuildMember::id);
}

GuildMember* GuildManger::findMember(int playerId) {
  if (gMaster.id == playerId) return &gMaster;
  const auto member = listed(playerId);
  return member == gmems.end() ? nullptr : &*member;
}

void GuildManger::addMember(const GuildMember* member) {
  if (!member) return;
  // Goes in before the first member of a lower level: a 40 added to 50, 40, 30 lands behind the
  // other 40.
  gmems.insert(std::ranges::find_if(gmems, [&](const GuildMember& other) { return other.lv < member->lv; }), *member);
  ++ginfo.num;
}

void GuildManger::kickMember() {
  const auto member = listed(targetId);
  if (member == gmems.end()) return;
  gmems.erase(member);
  --ginfo.num;
}

void GuildManger::changeMaster() {
  const auto heir = listed(targetId);
  if (heir == gmems.end()) return;
  ginfo.master_id = heir->id;
  ginfo.master_lv = heir->lv;
  ginfo.master_name = heir->name;
  // The heir is copied into `gMaster` before `kickMember` erases the list node that `heir` points
  // to. Removing the heir and adding the former chairman leaves the head count unchanged.
  const GuildMember former = std::exchange(gMaster, *heir);
  kickMember();
  addMember(&former);
}

void GuildManger::exitGuild() {
  // `resetData` leaves this flag alone, so it is cleared here.
  hasGuild = false;
  profile().nGuid = 0;
  resetData();
}

void GuildManger::resetData() {
  ginfo.id = ginfo.lv = ginfo.exp = ginfo.num = ginfo.master_id = ginfo.master_lv = 0;
  ginfo.name = ginfo.notice = ginfo.master_name = "";
  gMaster = {};
  gmems.clear();
  canJoinGuild = isSignin = false;
  gx = 0;
}

void GuildManger::loadJsonFile() { gconfigs = readGuildLevels(); }
