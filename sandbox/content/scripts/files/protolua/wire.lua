-- Message bodies as tables from field numbers to values. A flag is the integer 0 or 1, and a nested message is a text to
-- decode in its turn.

local wire = {}

local VARINT, BYTES, FLOAT, WIRE_TYPES = 0, 2, 5, 8

-- A value is an integer, a text, or a list of either for a repeated field.
function wire.encode(fields)
  local numbers = {}
  for number in pairs(fields) do numbers[#numbers + 1] = number end
  table.sort(numbers)

  local parts = {}
  local function write(bytes) parts[#parts + 1] = bytes end
  for _, number in ipairs(numbers) do
    local field = fields[number]
    for _, value in ipairs(type(field) == "table" and field or {field}) do
      if type(value) == "string" then
        pb.varint_encoder(write, number * WIRE_TYPES + BYTES)
        pb.varint_encoder(write, #value)
        write(value)
      else
        pb.varint_encoder(write, number * WIRE_TYPES + VARINT)
        pb.signed_varint_encoder(write, value)
      end
    end
  end
  return table.concat(parts)
end

local function readValue(body, position, wireType)
  if wireType == VARINT then return pb.signed_varint_decoder(body, position) end
  if wireType == FLOAT then return pb.struct_unpack(("f"):byte(), body, position), position + 4 end
  assert(wireType == BYTES, "unknown wire type")
  local length, start = pb.varint_decoder(body, position)
  assert(start + length <= #body, "a text runs past its message")
  return body:sub(start + 1, start + length), start + length
end

-- Every field comes back as a list, since the bytes do not say which are repeated.
function wire.decode(body)
  local fields, position = {}, 0
  while position < #body do
    local key, value
    key, position = pb.varint_decoder(body, position)
    value, position = readValue(body, position, key % WIRE_TYPES)
    local number = math.floor(key / WIRE_TYPES)
    fields[number] = fields[number] or {}
    table.insert(fields[number], value)
  end
  return fields
end

return wire
