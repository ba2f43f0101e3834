-- Walks everything that scripts may reach: each class with its functions, variables and arrays, the containers of "std", the free
-- functions and the constants. Every function is called with an argument of the wrong type and must refuse it with the binding's
-- own text; every variable is read, and written back, on a live instance wherever the logged-in veteran has one; every array
-- keeps its bounds. Then the operations that only scripts call are called as scripts call them.

local failures = 0
local function fail(what, ...)
  failures = failures + 1
  print("FAILED: " .. what:format(...))
end
local function expect(condition, what, ...)
  if not condition then fail(what, ...) end
  return condition
end
local function refuses(text, ...)
  local succeeded, message = pcall(...)
  return not succeeded and tostring(message):find(text, 1, true) ~= nil, message
end

-- Activity panels that are not bound yet; the walk names them and passes over them.
local pending = {}

local classes = {
  ActivityInfo = {functions = {"getId", "getType", "getStart_t", "getEnd_t"}},
  ActivityLayer = {functions = {"create", "close", "onLoadComplete", "AddSelfToScene", "initActivityItems", "getActivityInfos", "addOneActivity"}},
  ActivityBase = {functions = {"create", "resetPostion", "loadJson", "setActivityInfo", "getBaseBottom", "getContantHeight", "setContantHeight", "shouldShow", "getJsonString", "setInfoData", "hideBasicUI"}},
  ActivityPay = {functions = {"create"}},
  ActivityAuction = {functions = {"create"}},
  ActivityBless = {functions = {"create"}},
  ActivityChristmas = {functions = {"create"}},
  ActivityConsum = {functions = {"create"}},
  ActivityFbGodPet = {functions = {"create"}},
  ActivityFumo = {functions = {"create"}},
  ActivityGive = {functions = {"create"}},
  ActivityLuckyWheel = {functions = {"create"}},
  ActivityNotice = {functions = {"create"}},
  ActivityOffGoods = {functions = {"create"}},
  ActivityPurchase = {functions = {"create"}},
  ActivitySPFB = {functions = {"create"}},
  ActivityTaskComp = {functions = {"create"}},
  ActivityThanksGiving = {functions = {"create"}},
  ActivityKaifu = {functions = {"create", "setDay"}},
  MsgPool = {functions = {"getInstence", "getCurrMsgData", "getCurrMsgLen", "getCurrCmd", "sendMsgData"}},
  PetConfig = {variables = {"evolve_group_id", "config_id", "func", "reduce", "is_open", "speed_grow", "skill3", "skill2", "skill1", "init_attack", "normal_skill", "form", "pet_group7", "pet_group6", "pet_group5", "pet_group4", "pet_group3", "pet_group2", "pet_group1", "crit_rate", "name", "desc", "attack_grow", "icon_id", "init_speed", "element", "element_value", "final_skill", "hp_grow", "crit_damage", "init_hp"}},
  PetChipConfig = {variables = {"config_id", "target_id", "number"}},
  PetItem = {functions = {"updateAttributes", "updateSkillInfo", "changeSkill", "addBuff", "changeSkillAndAddBuffBySp", "getHp", "getAttackPower", "getSpeed", "getPrice", "getGoldPrice", "getStar", "getFightPower", "getFinalAttr", "getConfig", "canMega"}, variables = {"pet_id", "config_id", "level", "exp", "status", "advance", "strive", "grid", "is_lock", "final_skill", "normal_skill", "attrs", "buffs"}, arrays = {skills = 3}},
  PetManager = {functions = {"getInstence", "Purge", "delete", "getPetConfig", "getPetChipConfig", "getStar", "getStrive", "getPetExpByLevel", "getFightPower", "petEvolve", "hasNextFormPet", "findNextForm", "findPetConfig", "findPetConfigEx", "findHighstForm", "findLowstForm", "canMega", "findMegaPet", "findPet", "is_bag_full", "ishaveEvolve_groupPet", "setChipNum", "getChipNum", "removePet", "findPetLvMax", "findNextPosPet", "findLastPosPet", "getPetSkill", "GetMegaSkill"}, variables = {"my_pets", "my_chips"}},
  PropConfig = {variables = {"config_id", "name", "price", "icon_id", "effect", "param2", "param1", "chips", "desc", "quality", "can_use", "can_rob"}},
  PropChipConfig = {variables = {"chip_id", "rob_rate", "name", "prop_id", "pos", "can_rob"}},
  PropManger = {functions = {"getPropConfig", "getPropChipConfig", "getInstence"}},
  EquipConfig = {variables = {"need_stone_number1", "need_stone_number2", "config_id", "sophi_attack", "sophi_attr_value2", "sophi_attr_value3", "sophi_attr_value1", "sophi_hp", "sophi_attr_type1", "attr_value2", "part", "quality", "sophi_defense", "refine_attr_value", "strength", "refine_grow", "name", "base_stone_number", "attr_type1", "icon_id", "attr_value1", "refine_attr_type", "element", "enhance_grow1", "need_stone_number3", "enhance_grow2", "attr_type2", "sophi_attr_type2", "sophi_attr_type3", "desc", "base_price"}},
  EquipChipConfig = {variables = {"config_id", "target_id", "number", "name", "desc"}},
  EquipCFGManager = {functions = {"getEquipConfig", "getEquipChipConfig", "getEquipLvUpConfig", "getEnhanceCost", "getAttr", "getSophiStar", "getMaxSophiValue", "getInstence", "canLvUp"}},
  GuildInfo = {variables = {"id", "name", "lv", "notice", "num", "master_name", "master_id", "master_lv", "exp", "camp", "boss_id", "boss_level", "next_boss_level", "GuildScore"}},
  GuildMember = {variables = {"icon_id", "id", "lv", "gx", "name"}},
  GuildConfig = {variables = {"max_member_number", "signin_energy", "guild_level", "exp", "daily_max_exp"}},
  GuildMyInfo = {variables = {"nMyScore", "nFight_boss_times", "nGet_reward"}},
  ApplyerInfo = {variables = {"player_id", "name", "level", "icon_id"}},
  GuildManger = {functions = {"getInstence", "changeMaster", "kickMember", "addMember", "exitGuild", "findMember", "getLvUpExp", "getConfig", "isGuildFull", "resetData", "clearMap", "loadJsonFile"}, variables = {"hasGuild", "ginfo", "myInfo", "gmems", "gMaster", "targetId", "isAcceptTarget", "canJoinGuild", "gx", "isSignin"}},
  QorTip = {functions = {"delete", "show", "close"}},
  RewardCell = {functions = {"create"}},
  tagAttrInfo = {variables = {"prop_id", "prop_number", "attr_type", "attr_value"}},
  tagGlobalPetMap = {variables = {"handbook_id", "pet_id", "prop_id", "hp", "atk", "def", "property", "stars", "lv", "Enum_PA"}, arrays = {m_tagAttrInfo = 3}},
  CCGlobalPetMap = {functions = {"GetInstance", "purge", "reComputeAtt", "getCurAtt", "reCompute", "setDiscount", "getDiscount", "getPetMap", "setStars", "setActivation", "setlv", "getActivation", "getPet_id", "getProp_id", "getHp", "getAtk", "getDef", "getProperty", "getStars", "setActive_type", "getlv", "gethandbook_id", "getAttrInfo", "getActive_type", "hasActivePet", "getTotalActiveStars", "getTotalActiveNum"}},
  Config = {functions = {"delete", "getInstence", "getSDK_platform", "setSDK_platform", "getServerName", "setServerName", "setSid", "getSid", "getIP", "setIP", "getPort", "setPort", "getAccountId", "setAccountId", "isBinding", "setBinding", "save", "getVersion", "getAssetsUrl", "getLoginServer", "getLoginInfo", "getActivityUrl", "getLuaFileUrl", "getLoginPort", "getLoginId", "InItLoginInfo", "getLanguage", "setLanguage", "saveLanguage", "getConstDataInt", "getConstDataStr", "getConstDataValue", "GetAttrDataStr", "GetAttrNameAndValueStr", "GetValueStr", "isAttrRate", "GetNewDataStr", "getConsumeByType", "getTLConsume", "getVipCfg", "GetFormStr", "GetEvolvoStr", "getExpByLevel", "getOpenLv", "loadJsonFile", "clearMaps", "getQAurl", "getZone_id", "isAnySdk", "getOpenLvDes"}},
  DiaoLuoLayer = {functions = {"show", "create"}},
  LuaLayer = {functions = {"getInstence", "loadJson", "luaGetPets", "luaGetEquips", "luaGetProps"}},
  MainUIScene = {functions = {"OnTeamInfoTower", "OnCloseGame", "updateTop"}, variables = {"m_mainui_layer", "m_fLayerRotation"}},
  RollBackgroundLayer = {functions = {"OpenQianghua", "OpenZhuangBei", "OpenTower", "OpenPavileon", "OpenMega", "OpenOCC", "OpenTB", "OpenPvp", "OpenDiamond", "setEnabled"}, variables = {"m_earth", "m_target_angle", "isDown", "m_arm_mega", "m_mainUI", "m_topPanel"}},
  CCCollectionPvpLayer = {functions = {"show"}},
  CCChampionRoadLayer = {functions = {"show"}},
  CCPetReCallLayer = {functions = {"show"}},
  tagGlobalUserData = {variables = {"szAccounts", "szNickName", "szPassword", "bSex", "nIconID", "nTL", "nMaxTL", "nLevel", "nLevelExp", "nPvpTL", "nPvpMaxTL", "nGameCoin", "nRMBCoin", "nBlackCoin", "nPetExp", "nPower", "nVIP", "nTopUp", "nUserId", "nPassPort", "nServerTime", "nFriendship", "nAnger", "nMapId", "nGuanKaId", "nGuanKaIdElite", "nPlume", "nPotential", "nTLBuyTimes", "nPVPBuyTimes", "nGoldBuyTimes", "nNextGoldBuy", "pet_feed_times", "nCatch_pet_times", "nPractice_times", "nCamp", "nGuid", "Enum_NewbieGuideIndex", "nCurSeleShopId", "nSweep", "strUserId", "nVipGiftBought", "nMonthCardDay", "nPassCode", "isUseSpecialMode", "nVIPCoin", "nVKDBuyTimes", "nQMDBuyTimes", "nDayFBTimes", "bIsBuyFund", "nFundGotLevel", "nZorvathCoin", "nbuy_zorvath_times", "sExtSDK"}},
  CGlobalUserInfo = {functions = {"GetGlobalUserData", "hasEnoughMoney", "getMoneyByType", "changeMoney", "addExp", "GetInstance", "purge"}},
  ReplayerPack = {variables = {"replayer_id", "attack_player_id", "attack_player_level", "attack_player_icon", "attack_player_name", "defend_player_id", "defend_player_level", "defend_player_icon", "defend_player_name", "seed", "time", "rank_change", "result", "tagPetDataA", "tagPetDataB"}},
  ChatMessage = {variables = {"type", "player_id", "level", "icon", "guild_id", "guild_name", "talk", "player_name", "replayer_id"}},
  GlobalChat = {functions = {"AddWorldChat", "AddGuildChat", "AddReplayerInfo", "GetWorldMessage", "GetGuildMessage", "GetChatWorldNum", "updateChatNum", "SubChatNum", "SetChatNum", "GetInsatnce", "ShowChatReplayer", "GetReplayerPack", "SendReplayer", "HasNewMessage", "SetGuildID", "GetGuildID", "purge"}},
  Equip = {variables = {"nEquipId", "nEnhanceLevel", "nConfigId", "nSophi", "nSophiHp", "nSophiAttack", "nSophiDefance", "nRefineLevel", "nGrid", "attrs"}},
  EquipChip = {variables = {"nEquipChipId", "nNumber"}},
  tagGlobalEquipData = {variables = {"nEquipCurrt", "nEquipMax", "tagEquip", "tagEquipChip"}},
  CGlobalEquipInfo = {functions = {"GetGlobalEquipData", "GetInstance", "purge", "setEquipChipNum", "addEquip", "deleteEquip", "findEquipsByPart", "findBestEquip", "findNextEquip", "findLastEquip"}, variables = {"hasNew", "hasNewChip"}},
  Prop = {variables = {"nPropId", "nNumber", "bisSele"}},
  PropChip = {variables = {"nPropChipId", "nNumber", "bisSele"}},
  tagGlobalPropData = {variables = {"nCurrPropNum", "nPropMax", "nPropChipMax", "tagProp", "tagPropChip"}},
  CGlobalPropInfo = {functions = {"GetGlobalPropData", "GetInstance", "propChange", "propNum", "deleteProp", "propChipChange", "propChipNum", "deletePropChip", "purge", "propUse", "findProp"}, variables = {"hasNew"}},
  TeamMember = {functions = {"fresh", "setEquip", "clear"}, variables = {"pet", "attrs", "group_attrs"}, arrays = {equips = 4}},
  TeamManager = {functions = {"getInstence", "hasPet", "isGroupWork", "findMember", "findEquiper", "updateHasNewValue", "canFight", "getTeamPower", "canStrength", "clearTeamData", "getTeamEquipLevelAll"}, variables = {"hasNew"}, arrays = {members = 5}},
  st_trainer_enhance = {variables = {"gold_coin", "attr_type2", "attr_type1", "attr_value1", "potential", "attr_value2", "level"}},
  TrainerManager = {functions = {"GetInstence", "Purge", "getCurTrainLv", "setCurTrainLv", "reComputeAtt", "getCurAtt", "getTrainerEnhanceConfig", "upOneTrainLv"}},
  Attribute = {functions = {"new", "new_local", ".call", "add", "setData"}, variables = {"type", "value", "rate"}},
  PetAttribute = {functions = {"new", "new_local", ".call", "delete", "addAttr", "add", "getAttr", "reset"}},
  tagTollgateInfo = {variables = {"play_times", "max_star", "chapter_id", "type", "use_energy", "is_critical", "pet_exp", "pet_soul", "gold_coin", "nBuyNumber", "icon_id", "name", "desc"}},
  CGlodalTollgate = {functions = {"isNull", "GetInstance", "purge", "SetTollgate", "isElite", "GetData", "GetDataEx", "SetTollgateId", "GetTollgateId", "GetTollgateName", "GetTollgateDesc", "SetData", "SetDataEx", "isCritical", "SetSweep", "GetSweep", "isCanPK", "isCanSweep", "SetRewardState", "GetRewardState", "GetFBType", "GetVKTimes", "GetQMTimes", "GetQXRNTimes", "GetDGTimes", "GetVKMaxTimes", "GetQMMaxTimes", "GetQXRNMaxTimes", "GetDGMaxTimes", "GetMaxTimes", "GetMaxLV", "UpdateShow", "SetChapterShow", "GetChapterShow", "SetGotoTollgateId", "GetGotoTollgateId", "isCanChallenge", "SetWeek", "GetWeek", "GetCanUseTollgate", "GetCanUseTollgateElite", "getTollgateVKD_id", "getTollgateQMD_id"}},
  RewardItem = {variables = {"reward_type", "config_id", "num"}},
  RewardAlert = {functions = {"getDataFormat", "initWithData", "initWithRewardArray", "setTypeRewardOnly", "setTypeOneMore"}},
  RewardGiftCell = {functions = {"create", "hitTest"}, variables = {"m_data"}},
  Stars = {functions = {"create"}},
}

local containers = {
  vector_Node__ = "vector", vector_RewardItem_ = "vector", vector_PetItem__ = "vector", vector_Equip__ = "vector",
  vector_Prop__ = "vector", vector_Attribute_ = "vector", vector_BuffItem_ = "vector", vector_ActivityInfo__ = "vector",
  map_int_PetItem_ = "map", map_int_Equip_ = "map", map_int_Prop_ = "map",
}
local containerFunctions = {
  vector = {"clear", "size", ".geti", ".seti", "push_back", "new", "new_local", ".call", "delete"},
  map = {"clear", "empty", "size", ".seti", ".geti", "new", "new_local", ".call", "delete"},
}

local constants = {
  PET_MAP_ATTR_MAX_INFO = 3, Enum_Pet_Activation_1 = 0, Enum_Pet_Activation_2 = 1, Enum_Pet_Activation_3 = 2,
  pet_free = 1, pet_fight = 2, pet_borrow = 3,
  reward_type_pet = 1, reward_type_petchip = 2, reward_type_equip = 3, reward_type_equipchip = 4, reward_type_prop = 5,
  reward_type_propchip = 6, LEN_ACCOUNTS = 32, LEN_NICKNAME = 32, LEN_PASSWORD = 32,
  Enum_Shop_PT = 1, Enum_Shop_PVP = 2, Enum_Shop_PET = 3, Enum_Shop_BQT = 4, Enum_Shop_VIP = 5,
  ATTR_HP = 1, ATTR_ATTACK = 2, ATTR_DEFENSE = 3, ATTR_CRIT_RATE = 4, ATTR_CRIT_DMG = 5, ATTR_REDUCE = 6, ATTR_ADD_DMG = 7,
  ATTR_SPEED = 8, ATTR_ELMT_VAL = 9, ATTR_FIRE_ADD = 10, ATTR_WATER_ADD = 11, ATTR_GRASS_ADD = 12, ATTR_WIND_ADD = 13,
  ATTR_ELECT_ADD = 14, ATTR_GROUND_ADD = 15, ATTR_CURE = 16, ATTR_ANGER_INIT = 17, ATTR_ANGER_REDUCE = 18,
  ATTR_HP_RECOVER = 19, ATTR_ANGER_RECOVER = 20,
  Enum_play_times = 1, Enum_max_star = 2, Enum_chapter_id = 3, Enum_type = 4, Enum_use_energy = 5, Enum_nBuyNumber = 6,
  Enum_pet_exp = 7, Enum_pet_soul = 8, Enum_gold_coin = 9, Enum_icon_id = 10,
}
for form = 0, 10 do constants["Enum_FB_type_" .. form] = form end

local freeFunctions = {"OpenFB", "GetIconAddress", "getSmallPetColorBoxPath", "getPetPhotoPath", "setUIGray", "setUINormal"}

-- The first row's value of a data table, found as a script finds one.
local function firstIn(table, member)
  c_table_data = {}
  LuaLayer:getInstence():loadJson("AllData/" .. table .. ".json")
  return c_table_data[1] and tonumber(c_table_data[1][member])
end

-- A live instance of each class that has one for the veteran; the others are walked through their class table alone.
local function instances()
  local host = LuaLayer:getInstence()
  local pet = host:luaGetPets()[0]
  local equip = host:luaGetEquips()[0]
  local guild = GuildManger:getInstence()
  local scene = director():getRunningScene()
  local stages = CGlodalTollgate:GetInstance()
  local equips = CGlobalEquipInfo:GetInstance()
  local props = CGlobalPropInfo:GetInstance()
  local team = TeamManager:getInstence()
  local bonus = Attribute()
  local reward = RewardAlert:getDataFormat(1)[0]
  local hall = ActivityLayer:create()
  return {
    ActivityLayer = hall,
    ActivityKaifu = ActivityKaifu:create(),
    ActivityBase = ActivityBase:create(),
    MsgPool = MsgPool:getInstence(),
    PetConfig = pet:getConfig(),
    PetChipConfig = PetManager:getInstence():getPetChipConfig(firstIn("st_pet_chip", "config_id")),
    PetItem = pet,
    PetManager = PetManager:getInstence(),
    PropConfig = PropManger:getInstence():getPropConfig(firstIn("st_prop", "config_id")),
    PropChipConfig = PropManger:getInstence():getPropChipConfig(firstIn("st_prop_chip", "chip_id")),
    PropManger = PropManger:getInstence(),
    EquipConfig = EquipCFGManager:getInstence():getEquipConfig(equip.nConfigId),
    EquipChipConfig = EquipCFGManager:getInstence():getEquipChipConfig(firstIn("st_equip_chip", "config_id")),
    EquipCFGManager = EquipCFGManager:getInstence(),
    GuildInfo = guild.ginfo, GuildMember = guild.gMaster, GuildConfig = guild:getConfig(1), GuildMyInfo = guild.myInfo,
    GuildManger = guild,
    tagAttrInfo = CCGlobalPetMap:GetInstance():getAttrInfo(0, 0),
    CCGlobalPetMap = CCGlobalPetMap:GetInstance(),
    Config = Config:getInstence(),
    LuaLayer = host,
    MainUIScene = scene,
    RollBackgroundLayer = tolua.type(scene) == "MainUIScene" and scene.m_mainui_layer or nil,
    tagGlobalUserData = CGlobalUserInfo:GetInstance():GetGlobalUserData(),
    CGlobalUserInfo = CGlobalUserInfo:GetInstance(),
    GlobalChat = GlobalChat:GetInsatnce(),
    Equip = equip, EquipChip = nil,
    tagGlobalEquipData = equips:GetGlobalEquipData(), CGlobalEquipInfo = equips,
    Prop = host:luaGetProps()[0],
    tagGlobalPropData = props:GetGlobalPropData(), CGlobalPropInfo = props,
    TeamMember = team.members[0], TeamManager = team,
    st_trainer_enhance = TrainerManager:GetInstence():getTrainerEnhanceConfig(1),
    TrainerManager = TrainerManager:GetInstence(),
    Attribute = bonus, PetAttribute = PetAttribute(),
    tagTollgateInfo = nil, CGlodalTollgate = stages,
    RewardItem = reward,
    RewardGiftCell = RewardGiftCell:create(reward),
  }
end

-- Values that a variable's own type refuses.
local function wrongValueFor(value)
  if type(value) == "number" or type(value) == "boolean" or type(value) == "string" then return {} end
  return 1
end

local counts = {classes = 0, functions = 0, variables = 0, arrays = 0}

local function walkFunctions(name, class, self, functions)
  for _, member in ipairs(functions or {}) do
    local call = rawget(class, member)
    if expect(type(call) == "function", "%s has no function %s", name, member) then
      counts.functions = counts.functions + 1
      local shown = (member == ".call" or member == "new_local") and "new" or member:gsub("^%.", "")
      local refused, message = refuses("error in function '", call, member == ".call" and class or self or class,
                                       {}, {}, {}, {}, {}, {}, {})
      expect(refused and (message:find(shown, 1, true) or member:find("^%.[gs]eti$")),
             "%s.%s takes a wrong argument: %s", name, member, tostring(message))
    end
  end
end

local function walkVariables(name, class, self, variables)
  local getters, setters = rawget(class, ".get") or {}, rawget(class, ".set") or {}
  for _, member in ipairs(variables or {}) do
    if expect(getters[member], "%s has no variable %s", name, member) then
      counts.variables = counts.variables + 1
      local fixedText = member == "szAccounts" or member == "szNickName" or member == "szPassword"
      expect(setters[member] or fixedText or name == "RollBackgroundLayer" or name == "MainUIScene",
             "%s.%s cannot be written", name, member)
      if self then
        local value = self[member]
        if fixedText then
          for _, text in ipairs {"text", {}} do
            expect(refuses("invalid type in variable assignment.", function() self[member] = text end),
                   "%s.%s takes a %s", name, member, type(text))
          end
        elseif setters[member] then
          self[member] = value
          expect(refuses("invalid type in variable assignment.", function() self[member] = wrongValueFor(value) end),
                 "%s.%s takes a value of the wrong type", name, member)
        end
      end
    end
  end
end

local function walkArrays(name, class, self, arrays)
  for member, size in pairs(arrays or {}) do
    counts.arrays = counts.arrays + 1
    expect((rawget(class, ".get") or {})[member], "%s has no array %s", name, member)
    if self then
      local array = self[member]
      local _ = array[0], array[size - 1]
      for _, index in ipairs {-1, size} do
        expect(refuses("array indexing out of range.", function() return array[index] end),
               "%s.%s[%d] is let through", name, member, index)
      end
      expect(refuses("invalid type in array indexing.", function() return array.first end),
             "%s.%s takes a text as its index", name, member)
    end
  end
end

local live = instances()
for name, members in pairs(classes) do
  local class = _G[name]
  if pending[name] then
    print("not bound yet: " .. name)
  elseif expect(type(class) == "table", "%s is not bound", name) then
    counts.classes = counts.classes + 1
    walkFunctions(name, class, live[name], members.functions)
    walkVariables(name, class, live[name], members.variables)
    walkArrays(name, class, live[name], members.arrays)
  end
end
for name, kind in pairs(containers) do
  local class = std[name]
  if expect(type(class) == "table", "std.%s is not bound", name) then
    counts.classes = counts.classes + 1
    walkFunctions("std." .. name, class, class(), containerFunctions[kind])
  end
end
for _, name in ipairs(freeFunctions) do
  if expect(type(_G[name]) == "function", "%s is not bound", name) then
    counts.functions = counts.functions + 1
    expect(refuses("error in function '" .. name .. "'", _G[name], {}, {}), "%s takes a wrong argument", name)
  end
end
for name, value in pairs(constants) do expect(_G[name] == value, "%s is %s, not %d", name, tostring(_G[name]), value) end

-- The operations that only scripts call, called as scripts call them.
do
  local config = Config:getInstence()
  config:setLanguage("walked_text", "walked %d times")
  expect(config:getLanguage("walked_text") == "walked %d times", "setLanguage does not reach getLanguage")
  config:saveLanguage()
  config:setSid(config:getSid())
  config:save()

  local trainer = TrainerManager:GetInstence()
  local level = trainer:getCurTrainLv()
  trainer:upOneTrainLv()
  expect(trainer:getCurTrainLv() == level + 1, "upOneTrainLv leaves the level at %d", trainer:getCurTrainLv())
  trainer:setCurTrainLv(level)

  local rewards = RewardAlert:getDataFormat(3)
  expect(rewards:size() == 3, "getDataFormat(3) makes %d rewards", rewards:size())
  rewards[2].num = 5
  expect(rewards[2].num == 5 and rewards[0].num == 0, "a reward of getDataFormat is not written in place")
  expect(RewardAlert:getDataFormat(-1):size() == 0, "getDataFormat(-1) is not empty")

  local pool = MsgPool:getInstence()
  expect(#pool:getCurrMsgData() == pool:getCurrMsgLen(), "the current body is not as long as its length")
end

-- The activity hall and its panels, as the hall script uses them.
do
  local hall = ActivityLayer:create()
  hall:AddSelfToScene()
  advance(2)
  local infos = hall:getActivityInfos()
  expect(infos:size() >= 3, "the hall lists %d activities", infos:size())
  -- The calendar's latest activity begins tomorrow.
  local latest = infos[infos:size() - 1]
  local again = hall:getActivityInfos()
  expect(infos[0]:getId() == again[0]:getId(), "an earlier list of the activities does not outlive a later one")
  local first = infos[0]
  expect(first:getId() == 101 and first:getType() == 1, "the first activity is %d of type %d", first:getId(), first:getType())
  expect(tolua.type(first:getStart_t()) == "time_t", "a start time crosses as %s", tolua.type(first:getStart_t()))

  local file = ("ClientActivity%d.json"):format(first:getId())
  local panel = ActivityBase:create()
  expect(refuses("error in function 'loadJson'", panel.loadJson, panel, file, 0, first:getEnd_t()),
         "loadJson takes a number for a time")
  expect(refuses("error in function 'loadJson'", panel.loadJson, panel, file, nil, first:getEnd_t()),
         "loadJson takes nil for a time")
  expect(refuses("error in function 'create'", ActivityLayer.create, hall), "create is called on an instance")
  panel:loadJson(file, first:getStart_t(), first:getEnd_t())
  expect(panel:shouldShow(), "the running notice is not shown")
  expect(panel:getJsonString(file):find('"uniqueID"', 1, true), "the definition's text is not read")
  expect(panel:getJsonString("ClientActivity1.json") == nil, "a missing definition reads as text")
  panel:setContantHeight(40)
  expect(panel:getContantHeight() == 0 and panel:getBaseBottom() == 0, "the common panel has a height of its own")
  panel:resetPostion()
  panel:hideBasicUI()

  local last = infos[infos:size() - 1]
  local later = ActivityBase:create()
  later:setInfoData("Later", latest:getStart_t(), latest:getEnd_t(), 9)
  later:setActivityInfo("Later", latest:getStart_t(), latest:getEnd_t(), "Soon.")
  expect(not later:shouldShow(), "an activity that has not begun is shown")

  hall:onLoadComplete()
  hall:addOneActivity(panel)
  hall:addOneActivity(later)
  -- More panels than activities: the spare ones are left out of the row.
  for _ = 1, 3 do hall:addOneActivity(ActivityBase:create()) end
  hall:initActivityItems()
  ActivityLayer:close()
  advance()

  local opening = ActivityKaifu:create()
  for _, day in ipairs {1, 4, 7, 0, 8} do opening:setDay(day) end
end

print(("%d classes, %d functions, %d variables and %d arrays walked"):format(counts.classes, counts.functions, counts.variables,
                                                                          counts.arrays))
if failures > 0 then error(failures .. " faults in the binding", 0) end
print("the binding holds")
