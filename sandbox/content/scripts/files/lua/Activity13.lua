-- The featured pet: a pet and its skills, shown alone.
return {
  create = function(info)
    local panel = ActivityFbGodPet:create()
    panel:loadJson(("ClientActivity%d.json"):format(info:getId()), info:getStart_t(), info:getEnd_t())
    return panel
  end,
}
