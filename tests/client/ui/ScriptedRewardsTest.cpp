/*
 * Runs Lua snippets against the script bindings of the reward popup and the tips, then checks from
 * C++ what stands on the screen. The test loads the tables first, because the names it expects
 * come from item ids, and its steps share one script state.
 */
#include "data/PropManger.h"
#include "tests/client/scripts/ScriptTest.h"
#include "ui/tips/QorTip.h"

using namespace testing;

namespace {

using ScriptedRewards = ScriptTest;

TEST_F(ScriptedRewards, AScriptOpensThePopupsAndTips) {
  PropManger::getInstence()->loadJsonFiles();
  // `potions` has no `local`, so it remains a global that the next snippet can hand to the tip.
  run(R"(
    rewards = RewardAlert:getDataFormat(1)
    rewards[0].reward_type, rewards[0].config_id, rewards[0].num = reward_type_prop, 30001, 7
    potions = rewards[0]
    local alert = RewardAlert:initWithData(rewards)
    alert:setTypeOneMore()
    alert:addChild(Stars:create(3))
    alert:addChild(RewardCell:create(reward_type_prop, 1))
    same(RewardGiftCell:create(potions).m_data.num, 7))");
  advance(kSettleSeconds);
  EXPECT_THAT(texts(), IsSupersetOf({"7", "Stamina Potion", "One more"}));

  run("QorTip:show(potions, Vec2(300, 200))");
  EXPECT_EQ(textOf("Label_name"), "Stamina Potion");
  // The same script function also takes type, id and count in place of a reward.
  run("QorTip:show(reward_type_prop, 2, 1, Vec2(300, 200))");
  EXPECT_EQ(textOf("Label_name"), "Diamonds");
  run("QorTip:close() DiaoLuoLayer:show(reward_type_prop, 30020, 1, 10003, 20001)");
  EXPECT_FALSE(isOpen<QorTip>());
  EXPECT_THAT(texts(), IsSupersetOf({"Moonseed", "Duck Pond"}));
}

}  // namespace
