#include <gmock/gmock.h>

#include <algorithm>

#include <functional>

#include "data/BagRules.h"
#include "data/Task.h"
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

/// The server's side of the bag: each request is checked against the tables and what the player holds, and a refusal
/// changes nothing.
class BagServer : public VeteranOnServer {
protected:
  /// Its reply has no `ret`.
  pro_equip::SSaleEquip decompose(const pro_equip::CSaleEquip& request) {
    caller().sendBytes(sandbox::encodeFrame(game_cmd::CSaleEquip, request.SerializePartialAsString()));
    pro_equip::SSaleEquip reply;
    const auto answers = caller().frames();
    if (!answers.empty()) reply.ParsePartialFromString(answers.back().body());
    return reply;
  }
};

Edit item(int id, int count) {
  return [id, count](sandbox::Player& p) { (*p.mutable_items())[id] = count; };
}

TEST_F(BagServer, UsingAnItemIsCheckedFirst) {
  pro_prop::CUseProp request;
  request.set_prop_id(kOldChest);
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
  EXPECT_EQ(player().items().at(kOldChest), 1);
  EXPECT_FALSE(player().items().contains(kBrassKey));
  EXPECT_THAT(opened.prop_changes(), SizeIs(2));

  request.set_prop_id(kCampChangeItem);
  expectRefusals<pro_prop::SUseProp>(game_cmd::CUseProp, request,
                                     {{"in a guild", [](sandbox::Player& p) { p.mutable_info()->set_guild_id(3); }, FAILUE},
                                      {"no camp", [](sandbox::Player& p) { p.mutable_info()->set_camp(0); }, FAILUE}});
}

TEST_F(BagServer, AnOpenedCrystalBoxCountsForItsDailyTask) {
  constexpr int kOpenACrystalBox = 1011;
  edit(item(kCrystalBox, 1));
  pro_prop::CUseProp request;
  request.set_prop_id(kCrystalBox);
  ASSERT_EQ(ask<pro_prop::SUseProp>(game_cmd::CUseProp, request).ret(), SUCCESS);
  const sandbox::Player after = player();
  const auto task = std::ranges::find(after.tasks(), kOpenACrystalBox, &pro_mission::MissionInfo::mission_id);
  ASSERT_NE(task, after.tasks().end());
  EXPECT_EQ(task->status(), kTaskComplete);
}

TEST_F(BagServer, ACampIsChosenOnlyAfterTheLetterAndAChoiceAskedAgainIsToldTheCampThatItGave) {
  const int own = player().info().camp();
  ASSERT_NE(own, 0);
  pro_guild::CChooseCamp choice;
  choice.set_camp(own == 1 ? 2 : 1);
  const auto kept = ask<pro_guild::SChooseCamp>(game_cmd::CChooseCamp, choice);
  EXPECT_EQ(kept.ret(), SUCCESS);
  EXPECT_EQ(kept.camp(), own);
  EXPECT_EQ(player().info().camp(), own);

  pro_prop::CUseProp letter;
  letter.set_prop_id(kCampChangeItem);
  ASSERT_EQ(ask<pro_prop::SUseProp>(game_cmd::CUseProp, letter).ret(), SUCCESS);
  EXPECT_EQ(player().info().camp(), 0);
  choice.set_camp(7);
  EXPECT_EQ(ask<pro_guild::SChooseCamp>(game_cmd::CChooseCamp, choice).ret(), FAILUE);
  choice.set_camp(2);
  EXPECT_EQ(ask<pro_guild::SChooseCamp>(game_cmd::CChooseCamp, choice).ret(), SUCCESS);
  EXPECT_EQ(player().info().camp(), 2);
  // The answer was lost on the way, and the player, still asked, takes the other camp.
  choice.set_camp(1);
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
  sale.add_pet_id(free->pet_id());
  sale.add_pet_id(seated->pet_id());
  EXPECT_EQ(ask<pro_pet::SSalePet>(game_cmd::CSalePet, sale).ret(), FAILUE);
  const int lockedId = free->pet_id();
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
  const sandbox::Player dressed = player();
  const auto spare = std::ranges::find_if(dressed.equips(), [](const auto& piece) { return piece.grid() == -1; });
  ASSERT_NE(spare, dressed.equips().end());
  pro_equip::CSaleEquip smelt;
  smelt.add_equip_ids(dressed.equips(0).equip_id());
  smelt.add_equip_ids(spare->equip_id());
  smelt.add_equip_ids(99'999);
  const auto smelted = decompose(smelt);
  EXPECT_THAT(smelted.remove_equips(), ElementsAre(spare->equip_id()));
  EXPECT_EQ(player().equips_size(), dressed.equips_size() - 1);
  EXPECT_GT(smelted.gold_coin(), dressed.info().gold_coin());
}

TEST_F(BagServer, ComposingTakesTheChipsThatThePieceNeeds) {
  const sandbox::Player start = player();
  ASSERT_EQ(start.equip_chips_size(), 2);
  pro_equipchip::CEquipComposite request;
  request.set_equip_config_id(12345);
  EXPECT_EQ(ask<pro_equipchip::SEquipComposite>(game_cmd::CEquipComposite, request).ret(), FAILUE);

  int shortTarget = 0;
  int readyTarget = 0;
  for (const auto& [chipId, count] : start.equip_chips()) (count % 2 == 0 ? readyTarget : shortTarget) = chipId - 5000;
  request.set_equip_config_id(shortTarget);
  EXPECT_EQ(ask<pro_equipchip::SEquipComposite>(game_cmd::CEquipComposite, request).ret(), LACK_OF_PROP);
  request.set_equip_config_id(readyTarget);
  const auto made = ask<pro_equipchip::SEquipComposite>(game_cmd::CEquipComposite, request);
  EXPECT_EQ(made.ret(), SUCCESS);
  EXPECT_EQ(made.equip_info().config_id(), readyTarget);
  EXPECT_EQ(made.chip_number(), 0);
  EXPECT_EQ(player().equip_chips_size(), 1);
  EXPECT_EQ(player().equips_size(), start.equips_size() + 1);
}

TEST_F(BagServer, AStackSellsWholeForItsPrice) {
  pro_prop::CSaleProp request;
  request.add_prop_id(kBundle);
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

}  // namespace
