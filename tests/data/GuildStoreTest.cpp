/*
 * Checks the guild singleton's member list, its chairman and its level table. The chairman is kept
 * in gMaster, outside the sorted gmems, yet counts in ginfo.num, so a handover must move people
 * between the two without changing the count. Handing over and kicking both act on targetId, which
 * has to be set before either call.
 */
#include "data/GlobalUserInfo.h"
#include "data/GuildManger.h"
#include "net/msg/guild.pb.h"
#include "tests/data/DataTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class GuildStore : public DataTest {
protected:
  static constexpr int kChairman = 9;

  void SetUp() override {
    DataTest::SetUp();
    guild().gMaster = {.id = kChairman, .lv = 35, .name = "Ada"};
    // The chairman is already counted here; the four additions below bring the number to 5.
    guild().ginfo.num = 1;
    for (const auto& [id, level] : {std::pair{1, 30}, {2, 40}, {3, 40}, {4, 20}}) {
      const GuildMember member{.id = id, .lv = level, .name = "Member " + std::to_string(id)};
      guild().addMember(&member);
    }
  }

  static GuildManger& guild() { return *GuildManger::getInstence(); }
  static std::vector<int> memberIds() {
    std::vector<int> ids;
    for (const GuildMember& member : guild().gmems) ids.push_back(member.id);
    return ids;
  }
};

TEST_F(GuildStore, KeepsItsMembersByLevelThroughAHandoverAndAKick) {
  // Levels 40, 40, 30 and 20 come first to last, and members 2 and 3 with equal levels keep their
  // order of arrival.
  EXPECT_THAT(memberIds(), ElementsAre(2, 3, 1, 4));
  guild().targetId = 4;
  guild().changeMaster();
  // The old chairman, at level 35, slots in between 40 and 30 while member 4 leaves the list, so
  // the count stays 5.
  EXPECT_THAT(memberIds(), ElementsAre(2, 3, kChairman, 1));
  EXPECT_EQ(guild().findMember(4), &guild().gMaster);
  EXPECT_EQ(guild().ginfo.master_name, "Member 4");
  EXPECT_EQ(guild().ginfo.num, 5);

  // The target is now the chairman, who is in no list.
  guild().changeMaster();
  guild().kickMember();
  // A null member is ignored and leaves the count alone.
  guild().addMember(nullptr);
  EXPECT_EQ(guild().ginfo.num, 5);

  guild().targetId = 3;
  guild().kickMember();
  EXPECT_THAT(memberIds(), ElementsAre(2, kChairman, 1));
  EXPECT_EQ(guild().findMember(3), nullptr);
  EXPECT_EQ(guild().ginfo.num, 4);
}

TEST_F(GuildStore, IsFullByTheLastRowOfItsLevelAndAlwaysWithoutOne) {
  writeTable("st_guild", R"([{'guild_level': 1, 'max_member_number': 9}, {'guild_level': 1, 'max_member_number': 5},
                             {'guild_level': 2, 'max_member_number': 6, 'exp': 700}])");
  guild().loadJsonFile();
  // The guild has 5 people. Level 1 is full because its later row allows 5, not 9; level 2 allows
  // 6; level 3 has no row and so counts as full.
  for (const auto& [level, full] : {std::pair{1, true}, {2, false}, {3, true}}) {
    guild().ginfo.lv = level;
    EXPECT_EQ(guild().isGuildFull(), full) << level;
  }
  EXPECT_EQ(guild().getLvUpExp(2), 700);
}

TEST_F(GuildStore, LeavingForgetsTheGuildButNotItsCampOrBoss) {
  pro_guild::GuildInfo info;
  info.set_guild_id(1);
  info.set_name("Owls");
  info.set_level(2);
  info.set_notice("Hoot");
  info.set_member_number(3);
  info.set_chairman_name("Ada");
  info.set_chairman_id(4);
  info.set_chairman_level(5);
  info.set_exp(6);
  info.set_camp(7);
  info.set_boss_id(8);
  info.set_boss_level(9);
  info.set_next_boss_level(10);
  info.set_score(11);
  parseGuildInfo(guild().ginfo, info);
  // Distinct values in declaration order reveal any two fields that the parser mixes up.
  EXPECT_THAT(guild().ginfo, FieldsAre(1, "Owls", 2, "Hoot", 3, "Ada", 4, 5, 6, 7, 8, 9, 10, 11));

  guild().hasGuild = guild().isSignin = true;
  profile().nGuid = 1;
  guild().exitGuild();
  // Identity, notice, member count, chairman and experience are reset, while camp, boss, both boss
  // levels and score keep 7 to 11.
  EXPECT_THAT(guild().ginfo, FieldsAre(0, "", 0, "", 0, "", 0, 0, 0, 7, 8, 9, 10, 11));
  EXPECT_FALSE(guild().hasGuild || guild().isSignin || guild().findMember(kChairman) || guild().findMember(1));
  EXPECT_EQ(profile().nGuid, 0);
}

}  // namespace
