-- Never gives the game its turn back.
while true do end
