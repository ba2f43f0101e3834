-- The enchant payback: its tiers, the enchants counted so far, and the way to the forge.
return {
  create = function(info)
    local panel = ActivityFumo:create()
    panel:loadJson(("ClientActivity%d.json"):format(info:getId()), info:getStart_t(), info:getEnd_t())
    return panel
  end,
}
