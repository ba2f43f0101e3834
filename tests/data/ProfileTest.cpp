/*
 * Changes the player's profile and item bag and checks what is stored and what is announced.
 * propChange sets a count by id: currency types land in the profile's totals, while other ids
 * become entries of the bag. The results show in the profile's fields, in callbacks that a test
 * sets on upcalls(), and in the fixture's recorded events.
 */
#include "data/Config.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PropManger.h"
#include "data/Upcalls.h"
#include "net/msg/prop.pb.h"
#include "tests/data/DataTest.h"

using namespace testing;
using Profile = DataTest;
using Items = DataTest;

TEST_F(Profile, EachCurrencyIsItsOwnTotalAndAlsoAnItem) {
  int refreshes = 0;
  upcalls().updateTop = [&] { ++refreshes; };
  CGlobalUserInfo& me = profile();
  // The old 7 shows that propChange replaces a total: the diamonds end at 200, not at 207.
  me.nRMBCoin = 7;
  for (int type = MONEY_GOLD; type <= MONEY_ANCESTOR_COIN; ++type) CGlobalPropInfo::GetInstance()->propChange(type, type * 100);

  EXPECT_THAT((std::vector{me.nGameCoin, me.nRMBCoin, me.nBlackCoin, me.nLevelExp, me.nPetExp, me.nFriendship, me.nTL, me.nPvpTL,
                           me.nPlume, me.nPotential, me.nVIPCoin, me.nZorvathCoin}),
              ElementsAre(100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 0, 1200));
  EXPECT_EQ(refreshes, 12);
  EXPECT_EQ(CGlobalPropInfo::GetInstance()->propNum(MONEY_DIAMOND), 200);
  EXPECT_EQ(me.getMoneyByType(MONEY_ANCESTOR_COIN), 0);
  EXPECT_TRUE(me.hasEnoughMoney(MONEY_GOLD, 100));
  EXPECT_FALSE(me.hasEnoughMoney(MONEY_GOLD, 101));
  EXPECT_THAT(CGlobalPropInfo::GetInstance()->tagProp, IsEmpty());
}

TEST_F(Profile, ExperienceRaisesOneLevelACallUpToTheCap) {
  writeTable("st_const_data", "[{'config_key': 'player_max_level', 'config_value': '3'}]");
  writeTable("st_player_level_config", "[{'exp': 100}, {'exp': 120}, {'exp': 150}]");
  Config::getInstence()->loadJsonFile();
  std::vector<std::pair<int, int>> popups;
  upcalls().showLevelUp = [&](int from, int to) { popups.emplace_back(from, to); };
  const auto gain = [](int exp, bool popup) {
    const bool rose = profile().addExp(exp, popup);
    return std::tuple(rose, profile().nLevel, profile().nLevelExp);
  };

  profile().nLevel = 1;
  EXPECT_EQ(gain(99, true), std::tuple(false, 1, 99));
  // 99 + 121 = 220 pays the 100 of level 1 and leaves 120. That would also pay for level 2, but
  // one call raises one level at most.
  EXPECT_EQ(gain(121, false), std::tuple(true, 2, 120));
  // The 120 left over fill level 2 exactly, so a call that brings nothing still raises the level.
  EXPECT_EQ(gain(0, true), std::tuple(true, 3, 0));
  // At the cap of 3 the 500 are dropped instead of being saved up.
  EXPECT_EQ(gain(500, true), std::tuple(false, 3, 0));
  EXPECT_THAT(popups, ElementsAre(Pair(2, 3)));
}

TEST_F(Profile, ALongNicknameIsCutBetweenCharacters) {
  profile().setNickName(std::string(40, 'a'));
  EXPECT_EQ(profile().szNickName, std::string(31, 'a'));
  // Each of these characters takes three bytes in UTF-8. The first would end at byte 32, past the
  // limit of 31, so it is left out whole.
  profile().setNickName(std::string(29, 'b') + "猫猫");
  EXPECT_EQ(profile().szNickName, std::string(29, 'b'));
}

TEST_F(Items, OnlyOneThatWasNotHeldIsNews) {
  CGlobalPropInfo& bag = *CGlobalPropInfo::GetInstance();
  bag.propChipChange(7, 2);
  EXPECT_FALSE(bag.hasNew);
  bag.propChange(5001, 3);
  // This id is already held, so its count becomes 4 without a second event.
  bag.propChange(5001, 4);
  EXPECT_TRUE(bag.hasNew);
  EXPECT_THAT(m_events, ElementsAre(EVENT_NEW_CONTENT));
  EXPECT_EQ(bag.propNum(5001), 4);
  EXPECT_EQ(bag.propChipNum(7), 2);

  // A count of zero removes the entry itself, so findProp gives null afterwards.
  bag.propChange(5001, 0);
  bag.propChipChange(7, 0);
  EXPECT_EQ(bag.findProp(5001), nullptr);
  EXPECT_THAT(bag.tagPropChip, IsEmpty());
}

TEST_F(Items, UsingOneAsksTheServerAndRemembersWhich) {
  std::vector<std::tuple<int, int, bool>> sent;
  upcalls().send = [&](game_cmd::GameCmd command, const google::protobuf::Message* request, bool wait) {
    sent.emplace_back(command, dynamic_cast<const pro_prop::CUseProp&>(*request).prop_id(), wait);
  };
  CGlobalPropInfo::GetInstance()->propUse(5001);
  EXPECT_THAT(sent, ElementsAre(std::tuple(708, 5001, true)));
  EXPECT_EQ(PropManger::getInstence()->usedPropId(), 5001);
}
