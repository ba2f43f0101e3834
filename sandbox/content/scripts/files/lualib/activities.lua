-- The activity hall's script side: it opens the hall, and once every definition and script is present it makes one panel for
-- each activity, in the hall's order. A type's panel comes from its module "Activity<type>", packaged or downloaded, whose
-- `create(info)` returns the panel; a type without one, or whose module fails, gets the common panel.

local activities = {}
local hall

local function definitionOf(info)
  return ("ClientActivity%d.json"):format(info:getId())
end

local function commonPanel(info)
  local panel = ActivityBase:create()
  panel:loadJson(definitionOf(info), info:getStart_t(), info:getEnd_t())
  return panel
end

local function panelFor(info)
  local name = ("Activity%d"):format(info:getType())
  local found, module = pcall(require, name)
  if not found then
    if not tostring(module):find("no file", 1, true) then print(name .. ": " .. tostring(module)) end
    return commonPanel(info)
  end
  local made, panel = pcall(module.create, info)
  if made and panel then return panel end
  print(("the panel of activity %d failed: %s"):format(info:getId(), tostring(panel)))
  return commonPanel(info)
end

function activities.show()
  if hall then return end
  hall = ActivityLayer:create()
  hall:AddSelfToScene()
end

function activities.fill()
  if not hall then return end
  local infos = hall:getActivityInfos()
  local panels = {}
  for index = 0, infos:size() - 1 do
    panels[#panels + 1] = panelFor(infos[index])
    hall:addOneActivity(panels[#panels])
  end
  hall:initActivityItems()
  for _, panel in ipairs(panels) do panel:resetPostion() end
end

function activities.forget()
  hall = nil
end

return activities
