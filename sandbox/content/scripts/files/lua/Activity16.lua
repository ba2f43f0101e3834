-- The discounted goods: one bundle for diamonds, once for each keeper.
return {
  create = function(info)
    local panel = ActivityOffGoods:create()
    panel:loadJson(("ClientActivity%d.json"):format(info:getId()), info:getStart_t(), info:getEnd_t())
    return panel
  end,
}
