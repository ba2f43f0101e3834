-- The prayer week: the featured pet of the prayer draw, its requirement and price, and the way to the draw.
return {
  create = function(info)
    local panel = ActivityBless:create()
    panel:loadJson(("ClientActivity%d.json"):format(info:getId()), info:getStart_t(), info:getEnd_t())
    return panel
  end,
}
