-- Takes all the memory it can get.
local hoard = {}
while true do hoard[#hoard + 1] = ("x"):rep(2 ^ 20) .. #hoard end
