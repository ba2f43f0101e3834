-- The start script. It defines every global that the client calls; see docs/scripting.md.

local messages = require "messages"
local activities = require "activities"
local kaifu = require "kaifu"

onHandleMsg = messages.dispatch

-- The activity hall.
showActivity = activities.show
onActivityJsonLoaded = activities.fill
onCloseActivity = activities.forget

-- The server-opening week, whose button the town gains each time it is shown.
EnterMain = kaifu.addButton
showKaifu = kaifu.show

-- A moment at which the sample package has nothing to do.
function closeWaiting() end

-- Screens that a full package writes as scripts.
local function notAvailable()
  local config = Config:getInstence()
  showMessage(config:getLanguage("title"), config:getLanguage("script_not_available"))
end

for _, name in ipairs {
  "OpenGuildFight", "OpenPetPvp", "openLuanDou", "openLiLian", "openWeiZhang",
  "openDoctor", "openDoctor_1", "openkelvadra", "openPetMap", "openMega",
} do
  _G[name] = notAvailable
end

-- The camp team battle: its reply opens the map.
function OpenTB()
  messages.send(2601, {})
end
