#include <fmt/format.h>
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/stubs/logging.h>

#include <functional>
#include <map>
#include <set>

#include "data/ActivityRules.h"
#include "data/ArenaRules.h"
#include "data/CatchingRules.h"
#include "data/DataTable.h"
#include "data/EquipRules.h"
#include "data/GlobalPetMap.h"
#include "data/HandbookRules.h"
#include "data/InvitationCode.h"
#include "data/LegendEvent.h"
#include "data/MegaMissions.h"
#include "data/OccupationRules.h"
#include "data/PetItem.h"
#include "data/ReplyResults.h"
#include "data/Task.h"
#include "data/TeamBattleRules.h"
#include "data/TowerRules.h"
#include "engine/core/Files.h"
#include "net/msg/Schema.h"
#include "net/msg/active.pb.h"
#include "net/msg/error_message.pb.h"
#include "sandbox/server/game/DeviceAccounts.h"
#include "sandbox/server/handlers/Features.h"
#include "tests/harness/Stage.h"
#include "tests/harness/game/Caller.h"
#include "tests/monkey/HostileBodies.h"
#include "tests/monkey/Trail.h"

namespace {

constexpr int kMixedRounds = 8;
constexpr int kFoundedGuild = 1001;
constexpr int kFreeLand = 46;
constexpr int kDaysInAWeek = 7;
constexpr int kRoundsADay = 2;
constexpr std::int64_t kSecondsInADay = 24 * 60 * 60;
constexpr std::int64_t kAnHour = 60 * 60;
constexpr int kFloorsClimbed = 4;
constexpr int kTowerGold = 10'000;
constexpr int kCatchRoll = 40;
/// What an answer without a verdict of its own counts as.
constexpr int kNoVerdict = -1;

/// The `ret` or `result` of a reply, by reflection.
int verdictOf(const google::protobuf::Message& reply) {
  for (const char* name : {"ret", "result"}) {
    const google::protobuf::FieldDescriptor* field = reply.GetDescriptor()->FindFieldByName(name);
    if (field && field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32 && !field->is_repeated()) {
      return reply.GetReflection()->GetInt32(reply, field);
    }
  }
  return kNoVerdict;
}

/// The verdicts that say yes. A `ret` says it with 0, and most replies whose verdict is a `result` with 1; these say it
/// otherwise, or in more than one way.
bool isYes(const google::protobuf::Message& reply, int verdict) {
  static const std::map<std::string, std::set<int>> kOtherYeses = {
      {"pro_zorvath.SZorvathGifeGetReward", {0}},
      {"pro_zorvath.SZorvathGifeBuyReward", {0}},
      {"pro_rascal.SBuyPotential", {kSaleAccepted}},
      {"pro_chat.SReplayerPack", {0}},
      {"pro_pvp.SDefendPK", {arena::kWonAndClimbed, arena::kWonInPlace, arena::kLost}},
      {"pro_rascal.SOccupy",
       {occupation::kOccupied, occupation::kChangedHands, occupation::kRobWon, occupation::kRobLost,
        occupation::kChangedHandsAgain}},
      {"pro_tower.SGetResult", {tower::kFloorLost, tower::kFloorWon}},
      {"pro_tower.SDareTrainer", {tower::kLostToTrainer, tower::kTrainerBeaten, tower::kTrainerLetGo, tower::kTrainerSkipped}},
      {"pro_active.SHasBuyInExpensive", {kOffGoodsBought, kOffGoodsOnSale}},
  };
  if (reply.GetDescriptor()->FindFieldByName("ret")) return verdict == err_msg::SUCCESS;
  const auto other = kOtherYeses.find(reply.GetDescriptor()->full_name());
  return other == kOtherYeses.end() ? verdict == kReplyAccepted : other->second.contains(verdict);
}

/// What came back for the lies of one command: the verdicts of its reply, whether one of them said yes, and whether the
/// handler pushed anything, which it does only once it has acted.
struct Hearing {
  std::set<int> verdicts;
  bool heardYes = false;
  bool pushed = false;

  void add(int command, const sandbox::Frame& frame) {
    const std::unique_ptr<google::protobuf::Message> reply = createMessage(frame.command());
    if (frame.command() != replyTo(command)) {
      pushed = true;
      return;
    }
    // A reply without a body of its own is an answer without a verdict.
    const int verdict = reply && reply->ParsePartialFromString(frame.body()) ? verdictOf(*reply) : kNoVerdict;
    verdicts.insert(verdict);
    heardYes = heardYes || verdict == kNoVerdict || isYes(*reply, verdict);
  }
  /// A handler has got past its first look when it has said yes or two different things, answered without a verdict, or
  /// acted.
  bool isPastTheDoor() const { return heardYes || verdicts.size() > 1 || pushed; }

  /// The command of the reply to a request: its name with S for C.
  static int replyTo(int command) {
    game_cmd::GameCmd reply{};
    return game_cmd::GameCmd_Parse("S" + game_cmd::GameCmd_Name(command).substr(1), &reply) ? reply : 0;
  }
};

template <typename Records, typename Id>
std::vector<int> idsOf(const Records& records, Id id) {
  std::vector<int> ids;
  for (const auto& record : records) ids.push_back(id(record));
  return ids;
}

/// What the liar owns and can see: his pets, pieces, items, mails, tasks, stages, guild and land, and another player. The more
/// particular words come first, since the first that a field's name contains is taken.
Holdings holdingsOf(const sandbox::Player& liar, const sandbox::Player& other, const Holdings& shown) {
  Holdings owned = shown;
  // What his half-done runs wait for: the tower's next floor and its fallen, the running mega mission, the wild pet met.
  const sandbox::TowerRun& climb = liar.tower();
  owned.add("floor", {climb.floor() + 1});
  std::vector<int> fallen;
  for (const pro_tower::PetData& pet : climb.pets()) {
    if (pet.cur_hp() <= 0) fallen.push_back(pet.uu_id());
  }
  owned.add("uu", fallen);
  const int megaKind = liar.mega().pet_config_id();
  const std::vector<int> ownedKinds = idsOf(liar.pets(), [](const pro_pet::PetInfo& pet) { return pet.config_id(); });
  owned.add("CNextMission.pet_config_id", {megaKind});
  static const MegaChains chains = loadMegaChains();
  std::vector<int> chainKinds;
  for (const int kind : chains.species) {
    if (std::ranges::count(ownedKinds, kind) > 0) chainKinds.push_back(kind);
  }
  owned.add("CAcceptMission.pet_config_id", chainKinds);
  for (const char* field : {"CNextMission.cur_mission_id", "CFinshMission.mission_id"})
    owned.add(field, {liar.mega().mission_id()});
  std::vector<int> megaPets;
  for (const pro_pet::PetInfo& pet : liar.pets()) {
    if (pet.config_id() == megaKind) megaPets.push_back(pet.pet_id());
  }
  owned.add("CFinshMission.pet_id", megaPets);
  const pro_hold_pet::SEnterHoldPet& wild = liar.contest().wild();
  owned.add("CFinshHoldPet.pet_id", {wild.pet_id()});
  owned.add("CFinshHoldPet.n", {wild.n()});
  owned.add("CFinshHoldPet.x", {wild.x()});
  owned.add("CFinshHoldPet.y2", {wild.y()});
  owned.add("special_ball", {0});
  // The handbook's entries that wait for an activation, and those of kinds that he no longer owns, which come back by a
  // recall at the stars that the entry shows.
  static const DataTable species("AllData/st_pet.json");
  const auto lineOf = [](int kind) { return species.rowWhere("config_id", kind).integer("evolve_group_id"); };
  std::set<int> ownedLines;
  for (const pro_pet::PetInfo& pet : liar.pets()) ownedLines.insert(lineOf(pet.config_id()));
  std::vector<int> waiting;
  std::vector<int> parted;
  std::vector<int> stars;
  for (const pro_handbook::HandBookData& entry : liar.handbook().hand_book_data()) {
    if (entry.can_use() == 0) continue;
    if (entry.activated() == 0) waiting.push_back(entry.pet_id());
    if (!ownedLines.contains(lineOf(entry.pet_id()))) {
      parted.push_back(entry.pet_id());
      for (int star = 1; star <= entry.star(); ++star) stars.push_back(star);
    }
  }
  owned.add("CActiveHandBookPet.pet_id", waiting);
  owned.add("active_type", {kActivateWithItem, kActivateWithDiamonds});
  owned.add("CPetReCall.pet_id", parted);
  owned.add("CPetReCall.star", stars);
  owned.add("consume_mode", {kRecallWithPetCoins, kRecallWithDiamonds});
  // The choices that a screen offers: gold or diamonds, and one enchantment or ten.
  owned.add("money_type", {static_cast<int>(SophiMoney::Gold), static_cast<int>(SophiMoney::Diamonds)});
  owned.add("sophi_times", {1, 10});
  owned.add("CCancelJoinRequest.guild_id", idsOf(liar.guild().applications(), [](const auto& sent) { return sent.guild_id(); }));
  owned.add("CPractice.id", {liar.land().domain_id()});
  owned.add("replayer",
            idsOf(liar.replays(), [](const pro_chat::ReplayerPack& fight) { return fight.replayer_pack().replayer_id(); }));
  // The pieces that his chips make.
  static const DataTable chipKinds("AllData/st_equip_chip.json");
  std::vector<int> madeOfChips;
  for (const auto& [kind, count] : liar.equip_chips())
    madeOfChips.push_back(chipKinds.rowWhere("config_id", kind).integer("target_id"));
  owned.add("equip_config", madeOfChips);
  std::vector<int> kinds = ownedKinds;
  for (const auto& [item, count] : liar.items()) kinds.push_back(item);
  owned.add("config", kinds);
  owned.add("equip", idsOf(liar.equips(), [](const pro_equip::EquipInfo& piece) { return piece.equip_id(); }));
  const std::vector<int> pets = idsOf(liar.pets(), [](const pro_pet::PetInfo& pet) { return pet.pet_id(); });
  owned.add("pet", pets);
  owned.add("follower", pets);
  std::vector<int> items;
  for (const auto& [item, count] : liar.items()) items.push_back(item);
  owned.add("prop", items);
  owned.add("item", items);
  owned.add("mail", idsOf(liar.mails(), [](const sandbox::StoredMail& mail) { return mail.mail_id(); }));
  std::vector<int> claimable;
  for (const pro_mission::MissionInfo& task : liar.tasks()) {
    if (task.status() == kTaskComplete) claimable.push_back(task.mission_id());
  }
  owned.add("mission", claimable.empty()
                           ? idsOf(liar.tasks(), [](const pro_mission::MissionInfo& task) { return task.mission_id(); })
                           : claimable);
  // The legendary event's chains, and the guild boss's rewards, as their screens show them.
  std::vector<int> legendSteps;
  for (const auto& [id, step] : legendTaskSteps()) legendSteps.push_back(id);
  owned.add("task", legendSteps);
  static const DataTable bossRewards("AllData/st_guild_boss_reward.json");
  std::vector<int> rewards;
  for (const JsonRow& row : bossRewards) rewards.push_back(row.integer("reward_id"));
  owned.add("reward_id", rewards);
  owned.add("tollgate",
            idsOf(liar.progress().tollgate_infos(), [](const pro_tollgate::TollgateInfo& stage) { return stage.tollgate_id(); }));
  owned.add("chapter", {1, 2, 3});
  owned.add("guild", {liar.info().guild_id()});
  owned.add("domain", {liar.land().domain_id()});
  owned.add("area", {liar.land().domain_id()});
  for (const char* word : {"player", "account", "friend", "target", "role"})
    owned.add(word, {other.info().player_id(), liar.info().player_id()});

  std::vector<std::string> orders;
  for (const auto& [order, diamonds] : liar.orders()) orders.push_back(order);
  owned.addTexts("order", orders);
  static const DataTable giftCodes("AllData/st_gift_code.json");
  owned.addTexts("cdkey", {giftCodes[0].text("code")});
  return owned;
}

/// Whatever was asked of them, the handlers leave a player that the game can show: no debt of any kind, each pet and piece
/// once and of a kind that the tables have, a handbook of such kinds, a team that still stands, and no piece worn outside the
/// formation.
void expectSoundRecord(const sandbox::Player& player) {
  static const DataTable species("AllData/st_pet.json");
  const auto isKind = [](int kind) { return kind > 0 && species.rowWhere("config_id", kind).integer("config_id") == kind; };
  for (const pro_pet::PetInfo& pet : player.pets()) EXPECT_TRUE(isKind(pet.config_id())) << "pet " << pet.pet_id();
  for (const pro_handbook::HandBookData& entry : player.handbook().hand_book_data())
    EXPECT_TRUE(isKind(entry.pet_id())) << "handbook entry " << entry.pet_id();
  const login::PlayerInfo& info = player.info();
  for (const auto& [name, value] : {std::pair{"gold", info.gold_coin()},
                                    {"diamonds", info.diamond()},
                                    {"pet coins", info.pet_coin()},
                                    {"energy", info.energy()},
                                    {"arena points", info.arena_point()},
                                    {"experience pool", info.pet_exp_pool()},
                                    {"friendship", info.friendship()},
                                    {"feathers", info.feather()},
                                    {"potential", info.potential()}})
    EXPECT_GE(value, 0) << name;
  for (const auto* counts : {&player.items(), &player.item_chips(), &player.pet_chips(), &player.equip_chips()}) {
    for (const auto& [id, count] : *counts) EXPECT_GE(count, 0) << "id " << id;
  }
  std::set<int> pets;
  std::set<int> seats;
  for (const pro_pet::PetInfo& pet : player.pets()) {
    EXPECT_TRUE(pets.insert(pet.pet_id()).second) << "pet " << pet.pet_id() << " twice";
    EXPECT_GE(pet.level(), 1) << "pet " << pet.pet_id();
    if (pet.status() == pet_fight) {
      EXPECT_TRUE(seats.insert(pet.grid()).second) << "two pets in seat " << pet.grid();
    }
  }
  EXPECT_FALSE(seats.empty()) << "the team has gone";
  std::set<int> pieces;
  for (const pro_equip::EquipInfo& piece : player.equips()) {
    EXPECT_TRUE(pieces.insert(piece.equip_id()).second) << "piece " << piece.equip_id() << " twice";
    if (piece.grid() >= 0) {
      EXPECT_TRUE(seats.contains(piece.grid())) << "piece " << piece.equip_id() << " worn in an empty seat";
    }
  }
}

/// The harness fails the test when the server dies, or ends with a sanitizer's report.
class HostileClient : public testing::Test {
protected:
  // The liar reads the package's tables for what its screens show him.
  HostileClient() { engine::files::setPackagePath(TESSAN_RESOURCES); }

  /// `before`, where given, runs before each command, and the lie carries what the liar holds after it.
  void sendEverything(Caller& caller, Malice malice, const std::function<void(int command)>& before = {}) {
    Holdings owned = holdingsOf(server.player(liar), bob, shown);
    for (const int command : clientCommands()) {
      if (before) {
        before(command);
        owned = holdingsOf(server.player(liar), bob, shown);
      }
      trail::add(game_cmd::GameCmd_Name(command) + ", " + nameOf(malice));
      caller.sendBytes(sandbox::encodeFrame(command, hostileBody(command, malice, dice, owned)));
      for (const sandbox::Frame& frame : caller.frames()) heard[command].add(command, frame);
      // A device may log in as whoever it says it is, a new account included; the liar comes back as himself.
      if (&caller == loggedIn && command == game_cmd::CLogin) logIn(caller);
    }
  }

  int logIn(Caller& caller) {
    loggedIn = &caller;
    login::CLogin request = verified(server, "ann");
    if (const int number = sandbox::deviceNumberOf(liar)) {
      request.Clear();
      request.set_machine_info(kDevice);
      request.set_account_id(number);
    }
    return caller.ask<login::SLogin>(game_cmd::CLogin, request).ret();
  }
  /// From here on the liar is the busy veteran on the channel without an SDK, where the game server sells diamonds itself.
  sandbox::Player playOnADevice() {
    login::CLogin request;
    request.set_machine_info(kDevice);
    liar = sandbox::deviceAccount(Caller(server, server.gamePort()).ask<login::SLogin>(game_cmd::CLogin, request).account_id());
    return server.create(liar, sandbox::BUSY);
  }

  static constexpr const char* kDevice = "liar's phone";

  const google::protobuf::LogSilencer noWordOnInvalidTexts;
  Dice dice{hostileSeed()};
  SandboxServer server{Stage::kStartTime};
  const sandbox::Player ann = server.create("ann", sandbox::BUSY);
  const sandbox::Player bob = server.create("bob", sandbox::NEWCOMER);
  /// For each command sent, all that came back before the next.
  std::map<int, Hearing> heard;
  /// What others have shown the liar: his arena's rivals, a friend's invitation code.
  Holdings shown;
  std::string liar = "ann";
  Caller* loggedIn = nullptr;
};

TEST_F(HostileClient, AStrangerChangesNothing) {
  for (const int port : {server.accountPort(), server.gamePort()}) {
    Caller stranger(server, port);
    for (const Malice malice : kEveryMalice) sendEverything(stranger, malice);
  }
  EXPECT_EQ(server.player("ann").info().SerializePartialAsString(), ann.info().SerializePartialAsString());
}

TEST_F(HostileClient, APlayerRunsUpNoDebtAndCanStillLogIn) {
  Caller caller(server, server.gamePort());
  ASSERT_EQ(logIn(caller), err_msg::SUCCESS);
  for (const Malice malice : kEveryMalice) sendEverything(caller, malice);
  for (int round = 0; round < kMixedRounds; ++round) sendEverything(caller, Malice::Mixed);

  expectSoundRecord(server.player("ann"));
  Caller again(server, server.gamePort());
  EXPECT_EQ(logIn(again), err_msg::SUCCESS);
}

/// The moments that some lies are told in, since a rule asks for what the busy veteran has long left behind or for what
/// another of his half-done runs rules out: a role that has no pet yet, a player before his camp, a low level for entering a
/// friend's code, an application still waiting, no mega chain begun or the last mission of one, a trainer who waits in the
/// tower, a march in the running team battle a moment ago.
void tellInItsMoment(int command, sandbox::Player& player, std::int64_t now) {
  switch (command) {
    case game_cmd::CGetFirstPet:
      player.clear_pets();
      for (pro_equip::EquipInfo& piece : *player.mutable_equips()) piece.set_grid(-1);
      return;
    case game_cmd::CChooseCamp: return player.mutable_info()->set_camp(0);
    case game_cmd::CShardKey: player.clear_invited_by(); return player.mutable_info()->set_level(invitation::kLastLevelToEnter);
    case game_cmd::CCancelJoinRequest: {
      sandbox::GuildPlace::Application& sent = *player.mutable_guild()->add_applications();
      sent.set_guild_id(kFoundedGuild + 1);
      sent.set_at(Stage::kStartTime);
      return;
    }
    case game_cmd::CAcceptMission: return player.clear_mega();
    case game_cmd::CFinshMission: {
      static const MegaChains chains = loadMegaChains();
      const MegaMissionAll& chain = *chains.find(player.mega().pet_config_id());
      player.mutable_mega()->set_mission_id(chain.missions.rbegin()->first);
      player.mutable_mega()->set_wins(chain.missions.rbegin()->second.finish_num);
      return;
    }
    case game_cmd::CDareTrainer: player.mutable_tower()->mutable_trainer()->set_name("Maren"); return;
    case game_cmd::CResetCD: {
      static const std::vector<int> startHours = [] {
        for (const JsonRow& row : DataTable("AllData/st_const_data.json")) {
          if (row.text("config_key") == "team_time") return teambattle::parseStartHours(row.text("config_value"));
        }
        return std::vector<int>();
      }();
      player.mutable_team_battle()->set_window(teambattle::windowStart(startHours, now));
      player.mutable_team_battle()->set_moved_at(now);
      return;
    }
    default: return;
  }
}

/// A veteran who leads a guild and holds a land, and who left much begun and unclaimed, so that the handlers of guilds and lands
/// have something to act on and the others find what their rules ask for, on the channel without an SDK, so that the game
/// server's own sale has something to sell: a tower floor begun with a pet of the team fallen, a mega mission done and the
/// wild pet of a catching contest met. The lies are told twice: once as they come, so that what one sets up serves the next,
/// and once with what each did undone and in its moment, so that leaving the guild early shuts out none of the rest. Then
/// again while each activity of the calendar runs.
TEST_F(HostileClient, EveryHandlerHearsAPlayerWithAGuildAndALand) {
  sandbox::Player chair = playOnADevice();
  chair.mutable_info()->set_guild_id(kFoundedGuild);
  sandbox::GuildRecord& guild = *chair.mutable_chaired();
  guild.set_guild_id(kFoundedGuild);
  guild.set_name("Sunrise");
  guild.set_level(1);
  guild.set_camp(1);
  chair.mutable_land()->set_domain_id(kFreeLand);
  chair.mutable_land()->set_is_occupy(true);
  chair.mutable_land()->set_occupy_time(Stage::kStartTime - kAnHour);
  chair.set_socks_points(2 * kSocksPointsOfTheReward);
  sandbox::TowerRun& climb = *chair.mutable_tower();
  climb.set_floor(kFloorsClimbed);
  climb.set_best_floor(2 * kFloorsClimbed);
  climb.set_gold(kTowerGold);
  static const MegaChains chains = loadMegaChains();
  for (const int species : chains.species) {
    if (std::ranges::none_of(chair.pets(), [&](const pro_pet::PetInfo& pet) { return pet.config_id() == species; })) continue;
    const auto& [firstId, first] = *chains.find(species)->missions.begin();
    chair.mutable_mega()->set_pet_config_id(species);
    chair.mutable_mega()->set_mission_id(firstId);
    chair.mutable_mega()->set_wins(first.finish_num);
    break;
  }
  pro_hold_pet::SEnterHoldPet& wild = *chair.mutable_contest()->mutable_wild();
  wild.set_pet_id(chair.contest().grid(0).pet_id());
  wild.set_n(chair.contest().grid(0).strive());
  wild.set_x(kCatchRoll);
  wild.set_y(2 * kCatchRoll);
  server.store(liar, chair);

  Caller caller(server, server.gamePort());
  ASSERT_EQ(logIn(caller), err_msg::SUCCESS);
  // The climb's next floor begun, where one of the team has fallen.
  pro_tower::CNextTowerFight nextFloor;
  nextFloor.set_floor_num(kFloorsClimbed + 1);
  ASSERT_EQ(caller.ask<pro_tower::SNextTowerFight>(game_cmd::CNextTowerFight, nextFloor).result(), tower::kDone);
  chair = server.player(liar);
  ASSERT_GT(chair.tower().pets_size(), 0);
  chair.mutable_tower()->mutable_pets(0)->set_cur_hp(0);
  // His rivals in the arena, and a friend's code.
  const auto offered = caller.ask<pro_pvp::SGetDefendList>(game_cmd::CGetDefendList, pro_pvp::CGetDefendList());
  shown.add("CDefendPK.player_id",
            idsOf(offered.defend_info(), [](const pro_pvp::DefendInfo& rival) { return rival.player_id(); }));
  Caller friendsPhone(server, server.gamePort());
  ASSERT_EQ(friendsPhone.ask<login::SLogin>(game_cmd::CLogin, verified(server, "bob")).ret(), err_msg::SUCCESS);
  shown.addTexts("shard_key",
                 {friendsPhone.ask<pro_active::SGetShardKey>(game_cmd::CGetShardKey, pro_active::CGetShardKey()).shard_key()});

  std::int64_t now = Stage::kStartTime;
  const auto restore = [&](int command) {
    sandbox::Player then = chair;
    tellInItsMoment(command, then, now);
    server.store(liar, then);
  };
  const auto restoreAll = [&] { server.store(liar, chair); };
  restoreAll();
  for (const auto& before : {std::function<void(int)>(), std::function<void(int)>(restore)}) {
    for (const Malice malice : kEveryMalice) sendEverything(caller, malice, before);
    for (int round = 0; round < kMixedRounds; ++round) sendEverything(caller, Malice::Mixed, before);
    expectSoundRecord(server.player(liar));
    restoreAll();
  }
  // Each activity of the weekly calendar runs for a day at least.
  for (int day = 1; day < kDaysInAWeek; ++day) {
    now = Stage::kStartTime + day * kSecondsInADay;
    server.setTime(now);
    for (int round = 0; round < kRoundsADay; ++round) sendEverything(caller, Malice::Mixed, restore);
  }

  // Without the server's option for them, the cheats refuse everything, as they should.
  sandbox::Routes cheats;
  sandbox::addCheatRoutes(cheats);
  const std::vector<int> refusedByDesign = cheats.commands();
  const std::vector<int> sent = clientCommands();
  std::vector<std::string> unsent;
  std::vector<std::string> atTheDoor;
  int pastTheDoor = 0;
  int silent = 0;
  for (const int command : sandbox::allRoutes().commands()) {
    if (std::ranges::count(refusedByDesign, command) > 0) continue;
    const std::string name = game_cmd::GameCmd_Name(command);
    if (std::ranges::count(sent, command) == 0) {
      unsent.push_back(name.empty() ? std::to_string(command) : name);
    } else if (!heard.contains(command)) {
      ++silent;
    } else if (heard[command].isPastTheDoor()) {
      ++pastTheDoor;
    } else {
      atTheDoor.push_back(fmt::format("{} ({})", name, fmt::join(heard[command].verdicts, ", ")));
    }
  }
  std::printf("Handlers past their first look: %d; without an answer of their own: %d; only ever refused: %s\n", pastTheDoor,
              silent, fmt::format("{}", fmt::join(atTheDoor, ", ")).c_str());
  EXPECT_THAT(unsent, testing::IsEmpty()) << "handlers that are never sent a lie";
}

}  // namespace
