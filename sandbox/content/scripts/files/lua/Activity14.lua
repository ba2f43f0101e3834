-- The festive socks: the socks to open, their points and the tree that gives the present.
return {
  create = function(info)
    local panel = ActivityChristmas:create()
    panel:loadJson(("ClientActivity%d.json"):format(info:getId()), info:getStart_t(), info:getEnd_t())
    return panel
  end,
}
