-- The start script. It defines every global that the client calls; see docs/scripting.md.

local messages = require "messages"

onHandleMsg = messages.dispatch

-- Moments at which the sample package has nothing to do.
function EnterMain() end
function closeWaiting() end
function onActivityJsonLoaded() end
function onCloseActivity() end

-- Screens that a full package writes as scripts.
local function notAvailable()
  local config = Config:getInstence()
  showMessage(config:getLanguage("title"), config:getLanguage("script_not_available"))
end

for _, name in ipairs {
  "showActivity", "showKaifu", "OpenGuildFight", "OpenPetPvp", "openLuanDou", "openLiLian", "openWeiZhang",
  "openDoctor", "openDoctor_1", "openkelvadra", "openPetMap", "openMega",
} do
  _G[name] = notAvailable
end

-- The camp team battle: its reply opens the map.
function OpenTB()
  messages.send(2601, {})
end
