-- The special dungeon: one stage for a few attempts while the activity runs.
return {
  create = function(info)
    local panel = ActivitySPFB:create()
    panel:loadJson(("ClientActivity%d.json"):format(info:getId()), info:getStart_t(), info:getEnd_t())
    return panel
  end,
}
