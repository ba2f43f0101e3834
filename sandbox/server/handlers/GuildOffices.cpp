// Running a guild: the chairman's acts, leaving and taking over, and the daily sign-in. Only a guild that a player founded has
// a chairman who can act; in a bot guild every player is a member.

#include <algorithm>
#include <string>
#include <vector>

#include "data/GuildRules.h"
#include "net/msg/guild.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/Names.h"
#include "sandbox/server/handlers/Guilds.h"

namespace sandbox::guilds {
namespace {

constexpr int kSigninContribution = 10;
constexpr std::int64_t kAbsentDaysBeforeTakeOver = 3;

/// The account of a member of this guild other than the sender, or empty.
std::string otherMember(Turn& turn, int guildId, int playerId) {
  const std::string account = turn.world.accountOf(playerId);
  const Player* member = account.empty() ? nullptr : turn.world.find(account);
  // The sender is recognised by address, so find must hand out the turn's own object for him.
  // Thanks to this test a chairman can neither kick himself nor hand the chair to himself.
  if (!member || member == &turn.player || member->info().guild_id() != guildId) return {};
  return account;
}

// Applications are kept with the applicant, not with the guild, so this looks through the player's
// own list.
bool hasAppliedTo(const Player& player, int guildId) {
  return std::ranges::any_of(player.guild().applications(), [&](const auto& one) { return one.guild_id() == guildId; });
}

/// Leaving, willing or not, takes the guild's contribution along.
void leaveGuild(Player& player) {
  // Guild id 0 stands for no guild. The day of the last sign-in is left on the player.
  player.mutable_info()->set_guild_id(0);
  player.mutable_guild()->set_contribution(0);
}

/// The guild stays as it is; only its chair changes hands.
void handOver(Turn& turn, int guildId, const std::string& heir) { turn.world.changeGuild(guildId)->set_chairman(heir); }

}  // namespace

// A sender who chairs no guild gets an empty list.
pro_guild::SRequestJoinList joinList(Turn& turn) {
  pro_guild::SRequestJoinList reply;
  const int guildId = chairedGuild(turn);
  if (guildId == 0) return reply;
  for (const std::string& account : turn.world.applicants(guildId)) {
    const Player* player = turn.world.find(account);
    // An applicant is listed only while he can still be found, is in no guild, and still holds an
    // application to this one. dealJoin tests the same three things.
    if (!player || player->info().guild_id() != 0 || !hasAppliedTo(*player, guildId)) continue;
    pro_guild::JoinInfo& row = *reply.add_join_reqs();
    row.set_player_id(player->info().player_id());
    row.set_name(player->info().name());
    row.set_level(player->info().level());
    row.set_icon_id(player->info().icon_id());
  }
  return reply;
}

pro_guild::SDealJoinRequest dealJoin(Turn& turn, const pro_guild::CDealJoinRequest& request) {
  using Reply = pro_guild::SDealJoinRequest;
  const int guildId = chairedGuild(turn);
  if (guildId == 0) return answer<Reply>(err_msg::NOT_CHAIRMAN);
  const std::string account = turn.world.accountOf(request.player_id());
  const Player* applicant = account.empty() ? nullptr : turn.world.find(account);
  // Tested again because the chairman may answer from an old list: the applicant may have joined
  // another guild since.
  if (!applicant || applicant->info().guild_id() != 0 || !hasAppliedTo(*applicant, guildId))
    return answer<Reply>(err_msg::JOIN_REQ_INVALID);
  // Only accepting needs a free place, so a full guild can still turn applicants down.
  if (request.is_accept() && isFull(*describe(turn.world, guildId))) return answer<Reply>(err_msg::REQ_GET_MAX);
  // find gives a read-only player; change gives the one to write to. It is called after the last
  // refusal, so a refused request alters nothing.
  Player& changed = *turn.world.change(account);
  auto& applications = *changed.mutable_guild()->mutable_applications();
  if (request.is_accept()) {
    changed.mutable_info()->set_guild_id(guildId);
    // Joining drops the applications to other guilds too, which takes the player off their join
    // lists.
    applications.Clear();
  } else {
    // Of applications to 4, 7 and 9, a refusal by 7 leaves 4 and 9. The iterator is valid to erase
    // because hasAppliedTo has found an entry above; erasing the end would be undefined.
    applications.erase(std::ranges::find_if(applications, [&](const auto& one) { return one.guild_id() == guildId; }));
  }
  // An applicant who is online sees the answer at once: his join window is waiting on this list.
  pro_guild::SWaitAcceptList pending;
  // After an acceptance nothing is left to list, so the push is empty. Guilds that can no longer
  // be described are left out.
  for (const GuildPlace::Application& application : applications)
    if (const auto guild = describe(turn.world, application.guild_id())) *pending.add_guilds() = *guild;
  turn.world.pushTo(account, pending);
  return answer<Reply>(err_msg::SUCCESS);
}

pro_guild::SShiftChairman shiftChairman(Turn& turn, const pro_guild::CShiftChairman& request) {
  using Reply = pro_guild::SShiftChairman;
  const int guildId = chairedGuild(turn);
  if (guildId == 0) return answer<Reply>(err_msg::NOT_CHAIRMAN);
  const std::string heir = otherMember(turn, guildId, request.player_id());
  // An unknown player, a member of another guild and the sender himself all come back as an empty
  // account and get this one answer.
  if (heir.empty()) return answer<Reply>(err_msg::TARGET_NOT_IN_GUILD);
  handOver(turn, guildId, heir);
  return answer<Reply>(err_msg::SUCCESS);
}

pro_guild::SKickMember kickMember(Turn& turn, const pro_guild::CKickMember& request) {
  using Reply = pro_guild::SKickMember;
  const int guildId = chairedGuild(turn);
  if (guildId == 0) return answer<Reply>(err_msg::NOT_CHAIRMAN);
  const std::string member = otherMember(turn, guildId, request.player_id());
  if (member.empty()) return answer<Reply>(err_msg::TARGET_NOT_IN_GUILD);
  // The member's own record is all that changes: membership is the guild id held by the player.
  leaveGuild(*turn.world.change(member));
  return answer<Reply>(err_msg::SUCCESS);
}

pro_guild::SQuitGuild quitGuild(Turn& turn) {
  using Reply = pro_guild::SQuitGuild;
  if (!isInGuild(turn.world, turn.player)) return answer<Reply>(err_msg::NOT_IN_GUILD);
  // A chairman has to hand over the chair or disband the guild first; otherwise the guild would
  // keep a chairman who is no longer in it.
  if (chairedGuild(turn) != 0) return answer<Reply>(err_msg::CHAIRMAN_CANT_QUIT);
  leaveGuild(turn.player);
  return answer<Reply>(err_msg::SUCCESS);
}

pro_guild::SDistroyGuild disbandGuild(Turn& turn) {
  using Reply = pro_guild::SDistroyGuild;
  const int guildId = chairedGuild(turn);
  if (guildId == 0) return answer<Reply>(err_msg::NOT_CHAIRMAN);
  // The chairman is a member too, so a count of 1 means he is alone. With anyone else left, he
  // must kick them or hand over instead.
  if (turn.world.members(guildId).size() > 1) return answer<Reply>(err_msg::INVALID_REQ);
  turn.world.disbandGuild(guildId);
  // Clears the founder's own guild id, which would otherwise still name the disbanded guild.
  leaveGuild(turn.player);
  return answer<Reply>(err_msg::SUCCESS);
}

pro_guild::SChangeNotice changeNotice(Turn& turn, const pro_guild::CChangeNotice& request) {
  using Reply = pro_guild::SChangeNotice;
  const int guildId = chairedGuild(turn);
  if (guildId == 0) return answer<Reply>(err_msg::NOT_CHAIRMAN);
  if (!isSoundText(request.new_notice(), kMostNoticeBytes)) return answer<Reply>(err_msg::ERROR_NOTICE);
  turn.world.changeGuild(guildId)->set_notice(request.new_notice());
  return answer<Reply>(err_msg::SUCCESS);
}

/// A member takes the chair of a founded guild whose chairman has stayed away for days; a bot chairman never does.
pro_guild::SReplaceChairman takeOver(Turn& turn) {
  using Reply = pro_guild::SReplaceChairman;
  if (!isInGuild(turn.world, turn.player)) return answer<Reply>(err_msg::NOT_IN_GUILD);
  if (chairedGuild(turn) != 0) return answer<Reply>(err_msg::CANT_OP_SELF);
  const int guildId = turn.player.info().guild_id();
  const std::string chairman = chairmanOf(turn.world, guildId);
  const Player* absent = chairman.empty() ? nullptr : turn.world.find(chairman);
  // Absence is counted in local calendar days, not hours: a chairman last recorded on day 100 can
  // be replaced from day 103. One who is online keeps the chair whatever day is on record.
  if (!absent || turn.world.isOnline(chairman) || localDay(turn.now) - absent->day() < kAbsentDaysBeforeTakeOver)
    return answer<Reply>(err_msg::INVALID_REQ);
  // The chair is stored as an account, not a player id. The former chairman stays in the guild as
  // a member.
  handOver(turn, guildId, turn.world.senderAccount());
  return answer<Reply>(err_msg::SUCCESS);
}

/// Once a day: contribution for the member, experience for a founded guild, and energy, which is pushed
/// because the client only shows it.
pro_guild::SGuildSignin guildSignin(Turn& turn) {
  using Reply = pro_guild::SGuildSignin;
  if (!isInGuild(turn.world, turn.player)) return answer<Reply>(err_msg::NOT_IN_GUILD);
  if (hasSignedInToday(turn)) return answer<Reply>(err_msg::HAS_SIGNED_TODAY);
  const int guildId = turn.player.info().guild_id();
  const auto guild = describe(turn.world, guildId);
  // The energy follows the guild's level as described before this sign-in adds its experience.
  int energy = guildLevel(guild->level()).signin_energy;
  if (guild->chairman_id() == turn.player.info().player_id()) energy += kChairmanSigninEnergy;

  // The day is marked once both refusals are past, and before anything is given.
  turn.player.set_guild_signed_day(localDay(turn.now));
  GuildPlace& place = *turn.player.mutable_guild();
  place.set_contribution(place.contribution() + kSigninContribution);
  // The task advances by the contribution earned, 10 for a sign-in, and not by 1.
  advanceTasks(turn.player, Enum_Task_GuildSignIn, kSigninContribution);
  int guildExp = guild->exp();
  // A guild without a record of its own, such as a bot guild, gives null here. Its experience then
  // stays as described, and the reply repeats that number.
  if (GuildRecord* record = turn.world.changeGuild(guildId)) {
    guildExp = record->exp() + kSigninContribution;
    record->set_exp(guildExp);
  }
  credit(turn.player, MONEY_ENERGY, energy);
  pushBalance(turn, MONEY_ENERGY);
  auto reply = answer<Reply>(err_msg::SUCCESS);
  // Both numbers are new totals, not gains: a member with 40 contribution sees 50.
  reply.set_contribution(place.contribution());
  reply.set_guild_exp(guildExp);
  return reply;
}

}  // namespace sandbox::guilds
