-- The lucky wheels: three prize wheels, for gold, pet coins and diamonds, filled from the activity's definition.
return {
  create = function(info)
    local panel = ActivityLuckyWheel:create()
    panel:loadJson(("ClientActivity%d.json"):format(info:getId()), info:getStart_t(), info:getEnd_t())
    return panel
  end,
}
