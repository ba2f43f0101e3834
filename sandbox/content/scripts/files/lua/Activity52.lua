-- The spend panel, filled from its activity's definition.
return {
  create = function(info)
    local panel = ActivityConsum:create()
    panel:loadJson(("ClientActivity%d.json"):format(info:getId()), info:getStart_t(), info:getEnd_t())
    return panel
  end,
}
