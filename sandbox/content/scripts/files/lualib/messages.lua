-- The scripts' end of the game connection. Messages are the tables of the module "wire".

local wire = require "wire"

local messages = {}
local handlers = {}

-- Calls `handler(fields)` for each message with this command, in place of an earlier handler. Nil stops that.
function messages.on(command, handler)
  handlers[command] = handler
end

function messages.send(command, fields, wait)
  local body = wire.encode(fields)
  MsgPool:getInstence():sendMsgData(command, body, #body, wait ~= false)
end

function messages.dispatch()
  if next(handlers) == nil then return end
  local pool = MsgPool:getInstence()
  local handler = handlers[pool:getCurrCmd()]
  if handler then handler(wire.decode(pool:getCurrMsgData())) end
end

return messages
