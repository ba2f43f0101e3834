/*
 * Sends bag requests to a sandbox server as a veteran player and checks both the reply and the
 * stored player. A test usually edits the stored player to set up its case, keeps a copy, sends
 * the request and compares the two states. expectRefusals takes one request with a list of edits
 * and the result that each must lead to. The last test runs on a server of its own, whose package
 * lacks the rows of one reward.
 */
#include <gmock/gmock.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "data/BagRules.h"
#include "data/DataTable.h"
#include "data/JsonFile.h"
#include "data/RewardItem.h"
#include "data/Task.h"
#include "engine/core/Files.h"
#include "net/msg/equip.pb.h"
#include "net/msg/equipchip.pb.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"
#include "net/msg/pet.pb.h"
#include "net/msg/prop.pb.h"
#include "tests/harness/SampleItems.h"
#include "tests/harness/game/VeteranOnServer.h"

using namespace testing;
using namespace err_msg;

namespace {

constexpr int kLuckyTicket = 30041;
// The value of an item's "effect" column for a box that also uses up a key, whose id stands in
// "param2".
constexpr int kOpensWithKeyEffect = 3;

/// The server's side of the bag: each request is checked against the tables and what the player holds, and a refusal
/// changes nothing.
class BagServer : public VeteranOnServer {
protected:
  /// Its reply has no `ret`.
  pro_equip::SSaleEquip decompose(const pro_equip::CSaleEquip& request) {
    // The frame is sent by hand and the last frame that comes back is taken as the reply. Without
    // any answer the caller gets an empty message, so a test notices only through the fields that
    // it checks.
    caller().sendBytes(sandbox::encodeFrame(game_cmd::CSaleEquip, request.SerializePartialAsString()));
    pro_equip::SSaleEquip reply;
    const auto answers = caller().frames();
    if (!answers.empty()) reply.ParsePartialFromString(answers.back().body());
    return reply;
  }
};

// Sets the count outright instead of adding to it. A count of 0 leaves an entry with 0 in the map,
// which is not the same as no entry.
Edit item(int id, int count) {
  return [id, count](sandbox::Player& p) { (*p.mutable_items())[id] = count; };
}

TEST_F(BagServer, UsingAnItemIsCheckedFirst) {
  pro_prop::CUseProp request;
  request.set_prop_id(kOldChest);
  // Each edit takes away one thing that opening needs: the chest, its key, or room for equipment.
  // The opening further down needs all three, so it relies on these edits being undone by then.
  expectRefusals<pro_prop::SUseProp>(
      game_cmd::CUseProp, request,
      {{"no chest", item(kOldChest, 0), LACK_OF_PROP},
       {"no key", item(kBrassKey, 0), LACK_OF_PROP},
       {"full equipment bag", [](sandbox::Player& p) { p.set_equip_capacity(p.equips_size()); }, PACK_FULL}});
  request.set_prop_id(kLuckyTicket);
  EXPECT_EQ(ask<pro_prop::SUseProp>(game_cmd::CUseProp, request).ret(), ERROR_PROP);

  request.set_prop_id(kOldChest);
  const auto opened = ask<pro_prop::SUseProp>(game_cmd::CUseProp, request);
  EXPECT_EQ(opened.ret(), SUCCESS);
  // One chest of two is left, while the last key is gone from the map altogether, not kept with a
  // count of 0. Both counts changed, hence the two prop_changes.
  EXPECT_EQ(player().items().at(kOldChest), 1);
  EXPECT_FALSE(player().items().contains(kBrassKey));
  EXPECT_THAT(opened.prop_changes(), SizeIs(2));

  request.set_prop_id(kCampChangeItem);
  expectRefusals<pro_prop::SUseProp>(game_cmd::CUseProp, request,
                                     {{"in a guild", [](sandbox::Player& p) { p.mutable_info()->set_guild_id(3); }, FAILUE},
                                      {"no camp", [](sandbox::Player& p) { p.mutable_info()->set_camp(0); }, FAILUE}});
}

/// How much the player holds of what a reward gives: pets and pieces of its kind, and the count of anything else.
int held(const sandbox::Player& player, const pro_common::RewardInfo& reward) {
  const int id = reward.item_id();
  // Looks the id up without inserting it, so an id that the player lacks counts as 0.
  const auto count = [id](const auto& counts) { return counts.contains(id) ? counts.at(id) : 0; };
  // Pets and pieces are stored one by one, so they are counted by config_id; the three kinds of
  // chips are stored as a count for each id.
  switch (reward.reward_type()) {
    case reward_type_pet: return static_cast<int>(std::ranges::count(player.pets(), id, &pro_pet::PetInfo::config_id));
    case reward_type_equip: return static_cast<int>(std::ranges::count(player.equips(), id, &pro_equip::EquipInfo::config_id));
    case reward_type_petchip: return count(player.pet_chips());
    case reward_type_equipchip: return count(player.equip_chips());
    case reward_type_propchip: return count(player.item_chips());
    default: return sandbox::balance(player, id);
  }
}

using RewardRow = std::tuple<int, int, int>;  // type, id, number

// The number is part of the row, so a reward with the right item but another amount is not found
// in the set.
std::set<RewardRow> rowsOfReward(int rewardId) {
  std::set<RewardRow> rows;
  for (const JsonRow& row : DataTable("AllData/st_reward.json"))
    if (row.integer("reward_id") == rewardId)
      rows.emplace(row.integer("reward_type"), row.integer("item_id"), row.integer("number"));
  return rows;
}

TEST_F(BagServer, EveryItemThatHoldsARewardGivesItAndKeepsIt) {
  constexpr int kUses = 8;
  for (const JsonRow& row : DataTable("AllData/st_prop.json")) {
    const int effect = row.integer("effect");
    // These two effects give one row of the reward for each use; the other effects let through by
    // the next line may give several.
    const bool oneOf = effect == 2 || effect == kOpensWithKeyEffect;
    if (!oneOf && effect != 1 && effect != 12 && effect != 13 && effect != 15) continue;
    const int id = row.integer("config_id");
    SCOPED_TRACE(row.text("name"));
    edit([&](sandbox::Player& p) {
      (*p.mutable_items())[id] = kUses;
      // Every opening uses up a key as well, so there must be as many keys as boxes, or a later
      // use would be refused.
      if (effect == kOpensWithKeyEffect) (*p.mutable_items())[row.integer("param2")] = kUses;
    });
    // Copied after the edit, so that the items handed out above do not count as gains.
    const sandbox::Player before = player();
    const std::set<RewardRow> possible = rowsOfReward(row.integer("param1"));
    std::map<RewardRow, int> gained;  // by the row's type and id, with a number of 0
    std::map<RewardRow, pro_common::RewardInfo> kinds;
    pro_prop::CUseProp request;
    request.set_prop_id(id);
    for (int use = 0; use < kUses; ++use) {
      const auto used = ask<pro_prop::SUseProp>(game_cmd::CUseProp, request);
      ASSERT_EQ(used.ret(), SUCCESS);
      EXPECT_THAT(used.rewards(), Not(IsEmpty()));
      if (oneOf) {
        EXPECT_THAT(used.rewards(), SizeIs(1)) << "a box holds exactly one of its rows";
      }
      for (const pro_common::RewardInfo& reward : used.rewards()) {
        EXPECT_TRUE(possible.contains({reward.reward_type(), reward.item_id(), reward.number()}));
        // The 0 in place of the number merges rows that differ only in amount: winning 3 and then
        // 5 of one item gives a single entry of 8, which can be compared with the change in what
        // the player holds.
        const RewardRow kind{reward.reward_type(), reward.item_id(), 0};
        // A pet reward counts as one whatever its number says, to match held(), which counts pets
        // one by one.
        gained[kind] += reward.reward_type() == reward_type_pet ? 1 : reward.number();
        // Keeps a sample reward of each kind, because held() needs the type and id in that form
        // after the loop.
        kinds[kind] = reward;
      }
    }
    const sandbox::Player after = player();
    for (const auto& [kind, gain] : gained)
      EXPECT_EQ(held(after, kinds[kind]) - held(before, kinds[kind]), gain) << std::get<1>(kind);
    // All eight uses are spent, so the entry itself must be gone.
    EXPECT_FALSE(after.items().contains(id));
  }
}

TEST_F(BagServer, AnOpenedCrystalBoxCountsForItsDailyTask) {
  constexpr int kOpenACrystalBox = 1011;
  edit(item(kCrystalBox, 1));
  pro_prop::CUseProp request;
  request.set_prop_id(kCrystalBox);
  ASSERT_EQ(ask<pro_prop::SUseProp>(game_cmd::CUseProp, request).ret(), SUCCESS);
  // Kept in a variable because the iterator found below points into its task list.
  const sandbox::Player after = player();
  const auto task = std::ranges::find(after.tasks(), kOpenACrystalBox, &pro_mission::MissionInfo::mission_id);
  ASSERT_NE(task, after.tasks().end());
  EXPECT_EQ(task->status(), kTaskComplete);
}

TEST_F(BagServer, ACampIsChosenOnlyAfterTheLetterAndAChoiceAskedAgainIsToldTheCampThatItGave) {
  const int own = player().info().camp();
  ASSERT_NE(own, 0);
  pro_guild::CChooseCamp choice;
  // Asks for the camp that the player is not in. Without the letter the answer is still SUCCESS,
  // but it names the old camp, so a client has to read the camp from the reply and not from its
  // own request.
  choice.set_camp(own == 1 ? 2 : 1);
  const auto kept = ask<pro_guild::SChooseCamp>(game_cmd::CChooseCamp, choice);
  EXPECT_EQ(kept.ret(), SUCCESS);
  EXPECT_EQ(kept.camp(), own);
  EXPECT_EQ(player().info().camp(), own);

  pro_prop::CUseProp letter;
  letter.set_prop_id(kCampChangeItem);
  ASSERT_EQ(ask<pro_prop::SUseProp>(game_cmd::CUseProp, letter).ret(), SUCCESS);
  // Camp 0 stands for a choice still open; the letter puts the player into that state.
  EXPECT_EQ(player().info().camp(), 0);
  // Even with the choice open, a camp that does not exist is refused, and the player can still
  // choose afterwards.
  choice.set_camp(7);
  EXPECT_EQ(ask<pro_guild::SChooseCamp>(game_cmd::CChooseCamp, choice).ret(), FAILUE);
  choice.set_camp(2);
  EXPECT_EQ(ask<pro_guild::SChooseCamp>(game_cmd::CChooseCamp, choice).ret(), SUCCESS);
  EXPECT_EQ(player().info().camp(), 2);
  // The answer was lost on the way, and the player, still asked, takes the other camp.
  choice.set_camp(1);
  // The choice was closed by camp 2, so asking for 1 now succeeds without effect and reports 2. An
  // error here would leave a player who missed the first answer without a way to learn the camp.
  const auto again = ask<pro_guild::SChooseCamp>(game_cmd::CChooseCamp, choice);
  EXPECT_EQ(again.ret(), SUCCESS);
  EXPECT_EQ(again.camp(), 2);
  EXPECT_EQ(player().info().camp(), 2);
}

TEST_F(BagServer, OnlyFreePetsSellAndOnlyFreePiecesDecompose) {
  const sandbox::Player start = player();
  const auto seated = std::ranges::find_if(start.pets(), [](const auto& pet) { return pet.status() == pet_fight; });
  const auto free = std::ranges::find_if(start.pets(), [](const auto& pet) { return pet.status() == pet_free; });
  ASSERT_NE(seated, start.pets().end());
  ASSERT_NE(free, start.pets().end());

  pro_pet::CSalePet sale;
  // The free pet comes first in the list, yet the seated one behind it makes the whole sale fail.
  sale.add_pet_id(free->pet_id());
  sale.add_pet_id(seated->pet_id());
  EXPECT_EQ(ask<pro_pet::SSalePet>(game_cmd::CSalePet, sale).ret(), FAILUE);
  const int lockedId = free->pet_id();
  // The same free pet, now alone in the request, is refused once it is locked.
  expectRefusals<pro_pet::SSalePet>(game_cmd::CSalePet,
                                    [&] {
                                      pro_pet::CSalePet one;
                                      one.add_pet_id(lockedId);
                                      return one;
                                    }(),
                                    {{"locked",
                                      [&](sandbox::Player& p) {
                                        for (auto& pet : *p.mutable_pets())
                                          if (pet.pet_id() == lockedId) pet.set_is_locked(true);
                                      },
                                      FAILUE}});

  // A worn piece or an unknown id is left out of a decomposition; the rest goes.
  edit([](sandbox::Player& p) { p.mutable_equips(0)->set_grid(0); });
  // Taken after the first piece was put on, so that the search below, for a grid of -1, finds a
  // piece that is not worn.
  const sandbox::Player dressed = player();
  const auto spare = std::ranges::find_if(dressed.equips(), [](const auto& piece) { return piece.grid() == -1; });
  ASSERT_NE(spare, dressed.equips().end());
  pro_equip::CSaleEquip smelt;
  smelt.add_equip_ids(dressed.equips(0).equip_id());
  smelt.add_equip_ids(spare->equip_id());
  smelt.add_equip_ids(99'999);
  const auto smelted = decompose(smelt);
  // Of the three ids sent, only the spare piece is reported as removed. Unlike the sale of pets,
  // one unsuitable id does not stop the rest.
  EXPECT_THAT(smelted.remove_equips(), ElementsAre(spare->equip_id()));
  EXPECT_EQ(player().equips_size(), dressed.equips_size() - 1);
  // The reply carries the player's new total of gold, not the gain, so it is compared with the
  // total before.
  EXPECT_GT(smelted.gold_coin(), dressed.info().gold_coin());
}

TEST_F(BagServer, ComposingTakesTheChipsThatThePieceNeeds) {
  const sandbox::Player start = player();
  ASSERT_EQ(start.equip_chips_size(), 2);
  pro_equipchip::CEquipComposite request;
  request.set_equip_config_id(12345);
  // An id that is no piece gets FAILUE, whereas a known piece with too few chips gets LACK_OF_PROP
  // below.
  EXPECT_EQ(ask<pro_equipchip::SEquipComposite>(game_cmd::CEquipComposite, request).ret(), FAILUE);

  int shortTarget = 0;
  int readyTarget = 0;
  // A chip's id is that of its piece plus 5000. The sample player has two stacks, and the one with
  // an even count is enough for its piece while the odd one is short. Were both counts of the same
  // parity, one target would stay 0 and the test would ask for the wrong thing.
  for (const auto& [chipId, count] : start.equip_chips()) (count % 2 == 0 ? readyTarget : shortTarget) = chipId - 5000;
  request.set_equip_config_id(shortTarget);
  EXPECT_EQ(ask<pro_equipchip::SEquipComposite>(game_cmd::CEquipComposite, request).ret(), LACK_OF_PROP);
  request.set_equip_config_id(readyTarget);
  const auto made = ask<pro_equipchip::SEquipComposite>(game_cmd::CEquipComposite, request);
  EXPECT_EQ(made.ret(), SUCCESS);
  EXPECT_EQ(made.equip_info().config_id(), readyTarget);
  EXPECT_EQ(made.chip_number(), 0);
  // The chips were used up exactly, so the entry disappears and one of the two stacks remains.
  EXPECT_EQ(player().equip_chips_size(), 1);
  EXPECT_EQ(player().equips_size(), start.equips_size() + 1);
}

TEST_F(BagServer, AStackSellsWholeForItsPrice) {
  pro_prop::CSaleProp request;
  request.add_prop_id(kBundle);
  // The id 1 cannot be sold and spoils the whole request. The bundle must survive that refusal,
  // because the next request sells it.
  request.add_prop_id(1);
  EXPECT_EQ(ask<pro_prop::SSaleProp>(game_cmd::CSaleProp, request).ret(), ERROR_PROP);
  request.clear_prop_id();
  request.add_prop_id(kBundle);
  const auto sold = ask<pro_prop::SSaleProp>(game_cmd::CSaleProp, request);
  EXPECT_EQ(sold.ret(), SUCCESS);
  EXPECT_THAT(sold.remove_prop_ids(), ElementsAre(kBundle));
  EXPECT_FALSE(player().items().contains(kBundle));
  EXPECT_GT(sold.gold_coin(), vera.info().gold_coin());
}

/// The sample package, but that the reward table lacks the rows of one reward. The rest is the package's own, linked.
class PackageWithoutReward {
public:
  // AllData is made as a real folder and its tables are linked one by one. Were the folder itself
  // a link, writing the shortened table would go through it into the sample package.
  explicit PackageWithoutReward(int rewardId) {
    namespace fs = std::filesystem;
    // A relative link target is resolved from the folder of the link, not from the working
    // directory, so the links need absolute paths.
    const fs::path package = fs::absolute(engine::files::packagePath());
    for (const auto& entry : fs::directory_iterator(package))
      if (entry.path().filename() != "AllData") fs::create_symlink(entry.path(), path() + entry.path().filename().string());
    fs::create_directory(path() + "AllData");
    for (const auto& entry : fs::directory_iterator(package / "AllData"))
      if (entry.path().filename() != kTable)
        fs::create_symlink(entry.path(), path() + "AllData/" + entry.path().filename().string());

    std::string text = engine::files::read((package / "AllData" / kTable).string()).value_or("");
    // The table is stored with every byte raised by a constant; it is lowered here for the parser
    // and raised again before writing.
    for (char& byte : text) byte = static_cast<char>(byte - kTableScramble);
    rapidjson::Document table;
    table.Parse(text.data(), text.size());
    EXPECT_TRUE(table.IsArray());
    // Erase returns the position after the removed row, so the loop steps forward only past a row
    // that it keeps. End() is read afresh on each pass because the array shrinks.
    for (auto row = table.Begin(); row != table.End();)
      row = (*row)["reward_id"].GetInt() == rewardId ? table.Erase(row) : row + 1;
    rapidjson::StringBuffer written;
    rapidjson::Writer<rapidjson::StringBuffer> writer(written);
    table.Accept(writer);
    std::string scrambled(written.GetString(), written.GetSize());
    for (char& byte : scrambled) byte = static_cast<char>(byte + kTableScramble);
    m_folder.write(std::string("AllData/") + kTable, scrambled);
  }

  const std::string& path() const { return m_folder.path(); }

private:
  static constexpr const char* kTable = "st_reward.nosj";
  TemporaryFolder m_folder;
};

/// A server whose reward table has lost what a crystal box holds.
class BagServerWithoutBoxReward : public StageTest {
protected:
  // The members are built in this order and destroyed in reverse: the folder must exist before the
  // server starts on its path, and stay until the server is gone. The reward to remove is read
  // from the box's own "param1".
  PackageWithoutReward package{DataTable("AllData/st_prop.json").rowWhere("config_id", kCrystalBox).integer("param1")};
  SandboxServer server{kStartTime, {"--resources", package.path()}};
  const sandbox::Player vera = server.create("vera", sandbox::VETERAN);
  Caller caller{server, server.gamePort()};
};

TEST_F(BagServerWithoutBoxReward, ABoxWhoseRewardTheTableLacksIsRefusedAndKept) {
  caller.ask<login::SLogin>(game_cmd::CLogin, verified(server, "vera"));
  pro_prop::CUseProp request;
  request.set_prop_id(kCrystalBox);
  // Taken after the login, so that anything the login changes is not put down to the refused
  // request.
  const sandbox::Player before = server.player("vera");
  // Makes sure that the box is there, so the refusal cannot come from not having one.
  ASSERT_GT(sandbox::balance(before, kCrystalBox), 0);
  const auto refused = caller.ask<pro_prop::SUseProp>(game_cmd::CUseProp, request);
  EXPECT_EQ(refused.ret(), ERROR_PROP);
  EXPECT_THAT(refused.rewards(), IsEmpty());
  EXPECT_THAT(refused.prop_changes(), IsEmpty());
  EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(server.player("vera"), before));

  request.set_prop_id(kBundle);
  EXPECT_EQ(caller.ask<pro_prop::SUseProp>(game_cmd::CUseProp, request).ret(), SUCCESS) << "other boxes are not affected";
}

}  // namespace
