-- The server-opening week: its button in the town, which the start script adds each time the town is shown, and its window,
-- whose day tabs and close button are wired here.

local kaifu = {}

local kButtonTag = 7101
local kWindowZOrder = 20
local kWindowTag = 7102
local kDays = 7

function kaifu.addButton()
  local scene = director():getRunningScene()
  local town = scene and scene.m_mainui_layer
  local events = town and town:find("Button_huodong")
  if not events or events:getParent():getChildByTag(kButtonTag) then return end
  local button = Button:create("activity/kaifu.png", "activity/kaifu_pressed.png")
  local place = events:getPosition()
  button:setPosition(Vec2(place.x - 90, place.y))
  button:setTouchEnabled(true)
  events:getParent():addChild(button, 0, kButtonTag)
  onTap(button, function()
    print("kaifu")
    showKaifu()
  end)
end

-- Marks the tab of the day shown. A tapped tab switches itself over once its handler has run, so it is left unmarked here.
local function markDay(window, day, tapped)
  for each = 1, kDays do
    local tab = window:find("Button_day" .. each)
    if tab then tab:setSelectedState(each == day and each ~= tapped) end
  end
end

-- A second call keeps the window that is open, and its day. The window shows the first day as it opens.
function kaifu.show()
  local scene = director():getRunningScene()
  if scene:getChildByTag(kWindowTag) then return end
  local window = ActivityKaifu:create()
  scene:addChild(window, kWindowZOrder, kWindowTag)
  markDay(window, 1)
  for day = 1, kDays do
    local tab = window:find("Button_day" .. day)
    if tab then
      onTap(tab, function()
        window:setDay(day)
        markDay(window, day, day)
      end)
    end
  end
  local close = window:find("Button_close")
  if close then onTap(close, function() window:removeFromParent() end) end
end

return kaifu
