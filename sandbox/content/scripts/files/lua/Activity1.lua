-- The town notice: the common panel with its picture.
return {
  create = function(info)
    local panel = ActivityNotice:create()
    panel:loadJson(("ClientActivity%d.json"):format(info:getId()), info:getStart_t(), info:getEnd_t())
    return panel
  end,
}
