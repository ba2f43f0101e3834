/*
 * Pushes recorded guild fights from the sandbox server to a client in the town and checks when the
 * battle view opens: the reply needs both a result of 1 and teams to fight. The replies run in one
 * session, with the one that opens the battle last.
 */
#include "battle_view/CCGamePKLayer.h"
#include "data/FighterBuilding.h"
#include "data/FighterRecords.h"
#include "data/TeamManager.h"
#include "data/TowerRules.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/team_fight.pb.h"
#include "tests/harness/game/GameTest.h"
#include "ui/WindowTags.h"

namespace {

class GuildReplay : public GameTest {
protected:
  /// The player's own team on both sides of a recorded guild fight.
  pro_team_fight::SSeeGuildReplayer replayOfOwnTeam(int result) {
    pro_team_fight::SSeeGuildReplayer reply;
    reply.set_result(result);
    pro_team_fight::ReplayerData& data = *reply.mutable_replayer_data();
    data.set_seed(4242);
    // Each pet is written to attack and defence alike, so both sides are equal.
    for (const TowerPetC& pet : tower::unwounded(teamFighters(*TeamManager::getInstence()))) {
      writePetData(pet, *data.add_attack_pet_data());
      writePetData(pet, *data.add_defend_pet_data());
    }
    return reply;
  }
};

TEST_F(GuildReplay, ARecordedGuildFightPlaysBackAndAMissingOrEmptyOneLeavesTheTown) {
  start(veteran());
  constexpr int kNotFound = 0;
  // The teams are filled in here, so the result alone keeps the battle shut.
  server().push(game_cmd::SSeeGuildReplayer, replayOfOwnTeam(kNotFound));
  frame(3);
  EXPECT_FALSE(isOpen<CCGamePKLayer>());

  constexpr int kFound = 1;
  pro_team_fight::SSeeGuildReplayer withoutTeams;
  withoutTeams.set_result(kFound);
  withoutTeams.mutable_replayer_data()->set_seed(4242);
  server().push(game_cmd::SSeeGuildReplayer, withoutTeams);
  frame(3);
  EXPECT_FALSE(isOpen<CCGamePKLayer>());
  EXPECT_EQ(dialogText(), lang("battle_refused"));
  confirm();

  server().push(game_cmd::SSeeGuildReplayer, replayOfOwnTeam(kFound));
  frame(3);
  ASSERT_TRUE(isOpen<CCGamePKLayer>());
  EXPECT_EQ(window<CCGamePKLayer>()->getTag(), TAG_BATTLE_LAYER);
  advance(1);
  shot("guild-replay");
}

}  // namespace
