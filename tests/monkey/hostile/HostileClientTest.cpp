#include <fmt/format.h>
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/stubs/logging.h>

#include <functional>
#include <map>
#include <set>

#include "data/DataTable.h"
#include "data/LegendEvent.h"
#include "data/PetItem.h"
#include "data/Task.h"
#include "engine/core/Files.h"
#include "net/msg/Schema.h"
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
/// What an answer without a verdict of its own counts as.
constexpr int kNoVerdict = -1;

/// The `ret` or `result` of an answer, by reflection.
int verdictOf(const sandbox::Frame& frame) {
  const std::unique_ptr<google::protobuf::Message> answer = createMessage(frame.command());
  if (!answer || !answer->ParsePartialFromString(frame.body())) return kNoVerdict;
  for (const char* name : {"ret", "result"}) {
    const google::protobuf::FieldDescriptor* field = answer->GetDescriptor()->FindFieldByName(name);
    if (field && field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32 && !field->is_repeated()) {
      return answer->GetReflection()->GetInt32(*answer, field);
    }
  }
  return kNoVerdict;
}

/// A handler has got past its first look when it has said two different things, or once yes.
bool isPastTheDoor(const std::set<int>& verdicts) {
  return verdicts.size() > 1 || verdicts.contains(err_msg::SUCCESS) || verdicts.contains(kNoVerdict);
}

template <typename Records, typename Id>
std::vector<int> idsOf(const Records& records, Id id) {
  std::vector<int> ids;
  for (const auto& record : records) ids.push_back(id(record));
  return ids;
}

/// What the liar owns and can see: his pets, pieces, items, mails, tasks, stages, guild and land, and another player. The more
/// particular words come first, since the first that a field's name contains is taken.
Holdings holdingsOf(const sandbox::Player& liar, const sandbox::Player& other) {
  Holdings owned;
  owned.add("replayer",
            idsOf(liar.replays(), [](const pro_chat::ReplayerPack& fight) { return fight.replayer_pack().replayer_id(); }));
  // The pieces that his chips make.
  static const DataTable chipKinds("AllData/st_equip_chip.json");
  std::vector<int> madeOfChips;
  for (const auto& [kind, count] : liar.equip_chips())
    madeOfChips.push_back(chipKinds.rowWhere("config_id", kind).integer("target_id"));
  owned.add("equip_config", madeOfChips);
  // The handbook names its entries by kind.
  const std::vector<int> entries =
      idsOf(liar.handbook().hand_book_data(), [](const pro_handbook::HandBookData& entry) { return entry.pet_id(); });
  for (const char* field : {"CActiveHandBookPet.pet_id", "CPetReCall.pet_id"}) owned.add(field, entries);
  std::vector<int> kinds = idsOf(liar.pets(), [](const pro_pet::PetInfo& pet) { return pet.config_id(); });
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
/// once, a team that still stands, and no piece worn outside the formation.
void expectSoundRecord(const sandbox::Player& player) {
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

  /// `before`, where given, runs before each command.
  void sendEverything(Caller& caller, Malice malice, const std::function<void()>& before = {}) {
    const Holdings owned = holdingsOf(server.player(liar), bob);
    for (const int command : clientCommands()) {
      if (before) before();
      trail::add(game_cmd::GameCmd_Name(command) + ", " + nameOf(malice));
      caller.sendBytes(sandbox::encodeFrame(command, hostileBody(command, malice, dice, owned)));
      for (const sandbox::Frame& frame : caller.frames()) verdicts[command].insert(verdictOf(frame));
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
  /// For each command sent, the verdicts of all that came back before the next.
  std::map<int, std::set<int>> verdicts;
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

/// A veteran who leads a guild and holds a land, and who left much begun and unclaimed, so that the handlers of guilds and lands
/// have something to act on and the others find what their rules ask for, on the channel without an SDK, so that the game
/// server's own sale has something to sell. The lies
/// are told twice: once as they come, so that what one sets up serves the next, and once with what each did undone, so that
/// leaving the guild early shuts out none of the rest. Then again while each activity of the calendar runs.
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
  const auto restore = [&] { server.store(liar, chair); };
  restore();
  Caller caller(server, server.gamePort());
  ASSERT_EQ(logIn(caller), err_msg::SUCCESS);
  for (const auto& before : {std::function<void()>(), std::function<void()>(restore)}) {
    for (const Malice malice : kEveryMalice) sendEverything(caller, malice, before);
    for (int round = 0; round < kMixedRounds; ++round) sendEverything(caller, Malice::Mixed, before);
    expectSoundRecord(server.player(liar));
    restore();
  }
  // Each activity of the weekly calendar runs for a day at least.
  for (int day = 1; day < kDaysInAWeek; ++day) {
    server.setTime(Stage::kStartTime + day * kSecondsInADay);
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
    } else if (!verdicts.contains(command)) {
      ++silent;
    } else if (isPastTheDoor(verdicts[command])) {
      ++pastTheDoor;
    } else {
      atTheDoor.push_back(fmt::format("{} ({})", name, *verdicts[command].begin()));
    }
  }
  std::printf("Handlers past their first look: %d; without an answer of their own: %d; only ever refused: %s\n", pastTheDoor,
              silent, fmt::format("{}", fmt::join(atTheDoor, ", ")).c_str());
  EXPECT_THAT(unsent, testing::IsEmpty()) << "handlers that are never sent a lie";
}

}  // namespace
