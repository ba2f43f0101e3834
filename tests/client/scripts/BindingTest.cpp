/*
 * Runs Lua snippets against the game's C++ stores to check what the bindings let a script read,
 * change, copy and delete. In the snippets, same() compares two values, and fails() calls a
 * function with the arguments that follow and expects an error containing the given text. The
 * fixture puts two pets in the store and one of them in the team, so that a change made through
 * one path can be seen through the other.
 */
#include "data/Config.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PetManager.h"
#include "data/TeamManager.h"
#include "shell/QorScene.h"
#include "tests/client/scripts/ScriptTest.h"

namespace {

class Binding : public ScriptTest {
protected:
  Binding() {
    // The team slot points at the pet inside my_pets, not at a copy. The pets go in as 9 and then
    // 4, yet luaGetPets() lists 4 first, which the index checks rely on.
    auto& pets = PetManager::getInstence()->my_pets;
    for (const int id : {9, 4}) pets[id].pet_id = id;
    team().members[0].pet = &pets[4];
  }
  static TeamManager& team() { return *TeamManager::getInstence(); }
};

TEST_F(Binding, ScriptsReadAndWriteTheStoresInPlace) {
  profile().setNickName("Ann");
  // Numbers lose their fraction on the way into an integer field, so 70.9 reads back as 70, and a
  // string keeps its zero byte. Some calls give back several values: isGroupWork() yields six, and
  // the text "15%" is the second result of GetAttrNameAndValueStr().
  run(R"(
    local player = CGlobalUserInfo:GetInstance()
    local record = player:GetGlobalUserData()
    record.nGameCoin, record.strUserId = 70.9, "a\0b"
    same(player:getMoneyByType(1), 70)
    same(record.strUserId, "a\0b")
    same(record.szNickName, "Ann")

    local team = TeamManager:getInstence()
    team.members[0].pet.level = 12
    same(team.members[4].pet, nil)
    same(select("#", team:isGroupWork(0, true, true, true, true, true)), 6)
    same(select(2, Config:getInstence():GetAttrNameAndValueStr(ATTR_CRIT_RATE, 15, "")), "15%")
    same(table.concat({LEN_NICKNAME, reward_type_propchip, ATTR_ANGER_RECOVER, Enum_icon_id, Enum_Shop_VIP}, " "), "32 6 20 10 5")

    local stages = CGlodalTollgate:GetInstance()
    stages:SetTollgateId(10002)
    stages:SetData(Enum_play_times, 3)
    same(stages:GetData(Enum_play_times, 10002), 3)
    same(CGlobalEquipInfo:GetInstance():findBestEquip(nil, 1, 2), nil)
  )");
  // The length is given because a plain literal would end at the zero byte and compare just "a".
  EXPECT_EQ(profile().strUserId, std::string("a\0b", 3));
  EXPECT_EQ(PetManager::getInstence()->findPet(4)->level, 12);
}

TEST_F(Binding, AWrongCallIsAScriptError) {
  // Wrong types, surplus arguments and a nil self are script errors. A pointer such as pet or
  // equips[0] may be set to nil, but a member held by value, such as attrs or members[1], may not.
  // szNickName can be read but not assigned, even from a string. The message length has to fit the
  // data: "ab" has two bytes, so -1 and 3 are refused.
  run(R"(
    local config, team = Config:getInstence(), TeamManager:getInstence()
    local record = CGlobalUserInfo:GetInstance():GetGlobalUserData()
    fails("error in function 'setSid'", config.setSid, config, {})
    fails("error in function 'getSid'", config.getSid, config, 1)
    fails("error in function 'getInstence'", config.getInstence, config)
    fails("invalid 'self' in function 'getSid'", config.getSid, nil)
    fails("error in function 'getAttr'", function() EquipCFGManager:getInstence():getAttr(nil) end)
    fails("array indexing out of range.", function() return team.members[5] end)
    fails("invalid type in variable assignment.", function() record.nLevel = {} end)
    for _, value in ipairs {"Bob", {}} do
      fails("invalid type in variable assignment.", function() record.szNickName = value end)
    end
    fails("invalid type in variable assignment.", function() team.members[0].attrs = nil end)
    fails("invalid type in variable assignment.", function() team.members[1] = nil end)
    fails("invalid type in variable assignment.", function() team.members[1].equips[0] = config end)
    team.members[0].pet, team.members[0].equips[0] = nil, nil
    for _, length in ipairs {-1, 3} do fails("does not fit", function() MsgPool:getInstence():sendMsgData(1, "ab", length) end) end
  )");
}

TEST_F(Binding, ContainersCheckTheirIndicesAndSnapshotsAreIndependent) {
  CGlobalPropInfo::GetInstance()->propChange(101, 3);
  // The lists are independent but their pets are shared: replacing first[0] leaves second[0]
  // alone, while writing pets[4] shows in second[0].level. Reading pets[4] gives a copy that
  // counts once it is stored back, and reading pets[5] adds no entry. push_back() copies too, so
  // the sum is 10 + 5 + 10 = 25. The index 2^32 would become 0 if it were cut to 32 bits, so it
  // must be refused before that.
  run(R"(
    local host = LuaLayer:getInstence()
    local first, second = host:luaGetPets(), host:luaGetPets()
    first[0] = first[1]
    same(first[0].pet_id, 9) same(second[0].pet_id, 4) same(second:size(), 2)
    same(host:luaGetProps()[0].nNumber, 3)
    same(host:luaGetEquips():size(), 0)
    for _, index in ipairs {-1, 2, 2^32} do
      fails("array indexing out of range.", function() return first[index] end)
      fails("array indexing out of range.", function() first[index] = second[0] end)
    end
    fails("error in function 'push_back'", first.push_back, first, nil)

    local bonus, bonuses, total = Attribute(), std.vector_Attribute_(), PetAttribute()
    bonus:setData(ATTR_HP, 10, 0)
    bonuses:push_back(bonus) bonuses:push_back(bonus)
    bonuses[1].value = 5
    total:addAttr(bonuses) total:addAttr(bonus)
    same(total:getAttr(ATTR_HP), 25)

    local pets = PetManager:getInstence().my_pets
    local copy = pets[4]
    copy.level = 30
    same(pets[4].level, 0) same(pets[5], nil) same(pets:size(), 2)
    pets[4] = copy
    same(second[0].level, 30)
  )");
  // Makes the collector release the script's lists and objects now, while the test is still
  // running.
  run("collectgarbage()");
}

TEST_F(Binding, TheTeamLetsGoOfAMapThatAScriptEmpties) {
  team().members[0].equips[0] = &CGlobalEquipInfo::GetInstance()->tagEquip[1];
  // Empties one map by clear() and the other by assigning a new one. The team points into both, so
  // its pointers must become null or they would dangle.
  run(R"(PetManager:getInstence().my_pets:clear()
         CGlobalEquipInfo:GetInstance():GetGlobalEquipData().tagEquip = std.map_int_Equip_())");
  EXPECT_EQ(team().members[0].pet, nullptr);
  EXPECT_EQ(team().members[0].equips[0], nullptr);
}

TEST_F(Binding, ScriptsDeleteOnlyWhatIsTheirsAndOnlyOnce) {
  // A value other than the default, so that reading 0 after the delete proves that getInstence()
  // made a new Config.
  Config::getInstence()->setSid(7);
  run(R"(
    for _, object in ipairs {PetAttribute:new(), PetAttribute(), std.vector_RewardItem_:new(), Config:getInstence()} do
      object:delete()
      fails("invalid 'self' in function 'delete'", object.delete, object)
    end
    same(Config:getInstence():getSid(), 0)

    local member = TeamManager:getInstence().members[0]
    fails("the game owns", function() member.attrs:delete() end)
    fails("the game owns", function() member.group_attrs:delete() end)
    PetManager:getInstence():delete()
    same(member.pet, nil)
    same(PetManager:getInstence().my_pets:empty(), true)
  )");
  // Objects that the script has already deleted must not be freed again when the collector reaches
  // them.
  run("collectgarbage()");
}

TEST_F(Binding, ANodeComesAsItsRealClassAndTurnsNullWhenItIsGone) {
  engine::director().replaceScene(engine::create<QorScene>());
  // The new scene is running after this frame, and the script asks for the running scene.
  frame();
  // scene and node are left global on purpose of later use: the next snippets run as separate
  // chunks and could not see locals.
  run(R"(
    scene, node = director():getRunningScene(), Node:create()
    same(tolua.type(scene), "QorScene")
    scene:addChild(node, 0, 5)
    node:setPosition(Vec2(3, 4))
    setUIGray(node)
    same(scene:getChildByTag(5):getPosition().y, 4)
  )");
  EXPECT_TRUE(scene()->getChildByTag(5)->isGrey());
  run("node:removeFromParent()");
  // The script's variable does not keep the node alive. Using it afterwards, as self or as an
  // argument, has to be an error instead of a read of freed memory.
  run(R"(fails("invalid 'self' in function 'getTag'", node.getTag, node)
         fails("error in function 'setUINormal'", setUINormal, node)
         fails("error in function 'addChild'", scene.addChild, scene, node))");
}

}  // namespace
