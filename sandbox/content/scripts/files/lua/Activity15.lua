-- The give-away: its days and their presents, filled from its definition.
return {
  create = function(info)
    local panel = ActivityGive:create()
    panel:loadJson(("ClientActivity%d.json"):format(info:getId()), info:getStart_t(), info:getEnd_t())
    return panel
  end,
}
