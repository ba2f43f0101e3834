/*
 * Checks small stores that each keep one kind of record: arena fights, mails, two shops and the
 * tower run. Most tests build a store of their own, feed it as the game would and read back order,
 * remaining counts or state. The tower is reached through its shared instance, which its test also
 * watches being created.
 */
#include "data/GlodalOCC.h"
#include "data/GlodalPVP.h"
#include "data/GlodalSOC.h"
#include "data/GlodalTower.h"
#include "data/GolbalMailList.h"
#include "net/msg/mail.pb.h"
#include "net/msg/pet_prop_shop.pb.h"
#include "tests/data/DataTest.h"

using namespace testing;
using SmallStores = DataTest;

TEST_F(SmallStores, TheArenaHistoryKeepsTheSixNewestFights) {
  CGlodalPVP history;
  const auto add = [&](int replayId, bool fromList) {
    tagHistoryInfo fight;
    fight.replayer_id = replayId;
    history.AddHistoryInfo(fight, fromList);
  };
  add(1, false);
  EXPECT_FALSE(history.isSetAllData());
  // An entry from the list marks the history as complete, which a single new fight does not.
  add(1, true);
  EXPECT_TRUE(history.isSetAllData());
  for (int replayId = 2; replayId <= 7; ++replayId) add(replayId, true);
  add(8, false);

  std::vector<int> kept;
  for (const tagHistoryInfo& fight : history.GetGlobalHistoryInfo()) kept.push_back(fight.replayer_id);
  // Fight 8 did not come from the list and goes to the front. Fight 1 was added twice but is kept
  // once, and 6 and 7 fall off the end.
  EXPECT_THAT(kept, ElementsAre(8, 1, 2, 3, 4, 5));
}

TEST_F(SmallStores, MailsAreUnreadFirstThenNewestFirst) {
  GolbalMailList mailbox;
  for (const auto& [id, status, time] : {std::tuple(1, kMailRead, 100), {2, kMailNew, 50}, {3, kMailNew, 80}}) {
    pro_mail::MailInfo mail;
    mail.set_mail_id(id);
    mail.set_status(status);
    mail.set_time(time);
    mailbox.setMailInfo(mail);
  }
  const auto hasId = [](int id) { return Field(&MailInfo::mail_id, id); };
  // Mail 1 has the latest time, 100, but is read, so it follows the unread ones at 80 and 50.
  EXPECT_THAT(mailbox.GetMailMap(), ElementsAre(hasId(3), hasId(2), hasId(1)));

  mailbox.DeleteMail(2);
  // Deleting a mail that is already gone changes nothing.
  mailbox.DeleteMail(2);
  EXPECT_TRUE(mailbox.HaveNewMail());
  mailbox.getMailInfo(3)->status = kMailRead;
  // Writing the status through the pointer moves nothing in the list, so it has to be sorted
  // again. With both mails read, time 100 goes before 80.
  mailbox.SortState();
  EXPECT_THAT(mailbox.GetMailMap(), ElementsAre(hasId(1), hasId(3)));
  EXPECT_FALSE(mailbox.HaveNewMail());
}

TEST_F(SmallStores, TheNextAccountDoesNotInheritPetFoodPurchases) {
  writeTable("st_shop_2", "[{'config_id': 1, 'price': 20, 'buy_times': 5, 'item_number': 3}, {'config_id': 2, 'buy_times': 5}]");
  CGlodalSOC shop;
  shop.addBuyNumber(1);
  EXPECT_EQ(std::tuple(shop.getCost(1), shop.getResNumber(1), shop.getNum(1)), std::tuple(20, 3, 4));

  pro_pet_prop_shop::SPetPropShopTimes login;
  auto& count = *login.add_petpropshop_info();
  count.set_config_id(2);
  count.set_buy_times(5);
  shop.setBuyNumbers(login);
  // The message names only row 2. Row 1 is back at its full 5, so the purchase made before is
  // forgotten.
  EXPECT_EQ(shop.getNum(1), 5);
  EXPECT_EQ(shop.getNum(2), 0);
}

TEST_F(SmallStores, PotentialPacksRunOut) {
  writeTable("st_potential", "[{'id': 1, 'cost': 20, 'num': 5, 'potential': 300}]");
  CGlodalOCC shop;
  shop.setBuyNumber(1, 3);
  shop.addBuyNumber(1);
  // Of 5 packs, 3 + 1 are bought, which leaves 1.
  EXPECT_EQ(std::tuple(shop.getCost(1), shop.getPotential(1), shop.getNum(1)), std::tuple(20, 300, 1));
}

TEST_F(SmallStores, TheTowerRunIsLostWhenNoPetStands) {
  // Has to come before GetInstance, which creates the run. Asking isNull does not.
  EXPECT_TRUE(CGlodalTower::isNull());
  CGlodalTower& tower = *CGlodalTower::GetInstance();
  EXPECT_FALSE(CGlodalTower::isNull());
  tower.GetGlobalMyPet().resize(3);
  EXPECT_TRUE(tower.isAlldeath());
  tower.GetGlobalMyPet()[2].cur_hp = 12;
  EXPECT_FALSE(tower.isAlldeath());
}
