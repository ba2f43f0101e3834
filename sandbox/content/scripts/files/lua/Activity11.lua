-- The lottery auction: its own panel, filled from its definition.
return {
  create = function(info)
    local panel = ActivityAuction:create()
    panel:loadJson(("ClientActivity%d.json"):format(info:getId()), info:getStart_t(), info:getEnd_t())
    return panel
  end,
}
