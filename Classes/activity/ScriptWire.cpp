/*
 * Encodes and decodes protobuf's varints, fixed-width values and zigzag numbers for scripts.
 * Functions that produce wire bytes take a write function as their first argument and call it once
 * with the finished bytes. Those that read take a string and a position; the varint ones also
 * return the position after what they read, so a script can walk through a message. Bad arguments
 * raise a Lua error.
 */
#include "activity/ScriptWire.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "engine/script/Binding.h"

using engine::script::pushBytes;

namespace {

static_assert(std::endian::native == std::endian::little, "fixed-width values are copied as they lie in memory");

constexpr const char* kBufferType = "protobuf.IOString";
constexpr const char* kOutOfRange = "Out of range";
constexpr int kGroupBits = 7;
constexpr unsigned kMoreFollows = 1 << kGroupBits;
// Each byte carries 7 bits, so nine hold 63 and a 64-bit value needs a tenth.
constexpr int kLongestVarint = 10;

// Lies whole inside one Lua userdata, so it needs no destructor and cannot grow. Only the first
// `size` bytes are meaningful.
struct IOString {
  static constexpr size_t kCapacity = 65535;

  uint32_t size;
  char bytes[kCapacity + 1];
};

std::string_view checkBytes(lua_State* state, int index) {
  size_t length = 0;
  const char* bytes = luaL_checklstring(state, index, &length);
  return {bytes, length};
}

/// The number without its fraction, as a 64-bit pattern that serves signed and unsigned types alike.
uint64_t checkBits(lua_State* state, int index) {
  const double number = luaL_checknumber(state, index);
  // The upper bound is exclusive because 2^64 itself no longer fits. NaN fails both comparisons
  // and is refused.
  luaL_argcheck(state, number >= -0x1p63 && number < 0x1p64, index, "no 64-bit integer");
  // A negative double must go through the signed type, as converting it straight to unsigned is
  // undefined; -1 becomes 64 set bits.
  return number < 0 ? static_cast<int64_t>(number) : static_cast<uint64_t>(number);
}

/// The rest of the string at `index`, from the position that follows it on the stack.
std::string_view checkRest(lua_State* state, int index) {
  const std::string_view bytes = checkBytes(state, index);
  const uint64_t position = checkBits(state, index + 1);
  // A position equal to the length is valid and yields an empty rest: for five bytes, 5 passes and
  // 6 fails.
  if (position > bytes.size()) luaL_error(state, kOutOfRange);
  return bytes.substr(position);
}

int pushNumber(lua_State* state, auto number) {
  lua_pushnumber(state, static_cast<lua_Number>(number));
  return 1;
}

/// Hands the bytes to the script's write function, which is the first argument.
int write(lua_State* state, std::string_view bytes) {
  // Drops the other arguments, so that the call finds just the function and the bytes.
  lua_settop(state, 1);
  pushBytes(state, bytes);
  lua_call(state, 1, 0);
  return 0;
}

// Writes the low seven bits first and sets the top bit on all but the last byte: 300 gives 0xAC,
// then 0x02. Zero still gives one byte, and a negative number gives ten.
int encodeVarint(lua_State* state) {
  std::array<char, kLongestVarint> bytes;
  size_t length = 0;
  uint64_t value = checkBits(state, 2);
  for (; value >= kMoreFollows; value >>= kGroupBits) bytes[length++] = static_cast<char>(value | kMoreFollows);
  bytes[length++] = static_cast<char>(value);
  return write(state, {bytes.data(), length});
}

// The varint ends with the first byte whose top bit is clear; a string that stops before one is an
// error.
std::string_view checkVarint(lua_State* state) {
  const std::string_view rest = checkRest(state, 1);
  const auto last = std::ranges::find_if(rest, [](unsigned char byte) { return byte < kMoreFollows; });
  if (last == rest.end()) luaL_error(state, "error data %s, len:%d", rest.data(), -1);
  return {rest.begin(), last + 1};
}

// Reads the start position again from index 2, where the script's argument must still lie. A
// two-byte varint at position 4 gives 6.
int pushPositionAfter(lua_State* state, std::string_view varint) {
  return pushNumber(state, checkBits(state, 2) + varint.size());
}

// `Integer` decides how the 64 bits read: all set, they give -1 for int64_t. The bytes 0xAC 0x02
// give 44 + (2 << 7) = 300. Bytes after the tenth add nothing to the value, yet they count for the
// position returned.
template <class Integer>
int decodeVarint(lua_State* state) {
  const std::string_view varint = checkVarint(state);
  uint64_t value = 0;
  int shift = 0;
  for (const unsigned char byte : varint.substr(0, kLongestVarint)) {
    value |= static_cast<uint64_t>(byte % kMoreFollows) << shift;
    shift += kGroupBits;
  }
  pushNumber(state, static_cast<Integer>(value));
  return 1 + pushPositionAfter(state, varint);
}

int readTag(lua_State* state) {
  const std::string_view varint = checkVarint(state);
  pushBytes(state, varint);
  return 1 + pushPositionAfter(state, varint);
}

/// Calls `action` with a value of the type that the format code at `index` stands for.
int withFormat(lua_State* state, int index, auto action) {
  // The format code arrives as a character's number, such as 105 for 'i'. The zero handed to
  // `action` only carries the type.
  switch (static_cast<uint8_t>(checkBits(state, index))) {
    case 'i': return action(int32_t{});
    case 'I': return action(uint32_t{});
    case 'q': return action(int64_t{});
    case 'Q': return action(uint64_t{});
    case 'f': return action(float{});
    case 'd': return action(double{});
    default: return luaL_error(state, "Unknown, format");
  }
}

int packFixed(lua_State* state) {
  return withFormat(state, 2, [state]<class T>(T value) {
    // An integer keeps just the low bits that its type holds, so -1 packed as 'i' or 'I' gives
    // four bytes of 0xFF.
    value = std::is_floating_point_v<T> ? static_cast<T>(luaL_checknumber(state, 3)) : static_cast<T>(checkBits(state, 3));
    return write(state, {reinterpret_cast<const char*>(&value), sizeof value});
  });
}

int unpackFixed(lua_State* state) {
  return withFormat(state, 1, [state](auto value) {
    const std::string_view rest = checkRest(state, 2);
    if (rest.size() < sizeof value) return luaL_error(state, kOutOfRange);
    std::memcpy(&value, rest.data(), sizeof value);
    // LuaJIT keeps references in the spare bits of a NaN, so one from the wire must not bring its own.
    return value == value ? pushNumber(state, value) : pushNumber(state, std::numeric_limits<double>::quiet_NaN());
  });
}

/// `Result` decides whether a set top bit reads as negative.
template <class Bits, class Result>
int encodeZigZag(lua_State* state) {
  // `-sign` has either no bits or all bits set, so the XOR flips the shifted value for negatives
  // only: 1 becomes 2, -1 becomes 1 and -2 becomes 3.
  const Bits bits = checkBits(state, 1);
  const Bits sign = bits >> (std::numeric_limits<Bits>::digits - 1);
  return pushNumber(state, static_cast<Result>((bits << 1) ^ -sign));
}

template <class Bits>
int decodeZigZag(lua_State* state) {
  // Undoes the encoding: 3 is shifted to 1, and its low bit flips all bits, which gives -2.
  const Bits bits = checkBits(state, 1);
  return pushNumber(state, static_cast<std::make_signed_t<Bits>>((bits >> 1) ^ -(bits & 1)));
}

IOString& checkBuffer(lua_State* state) { return *static_cast<IOString*>(luaL_checkudata(state, 1, kBufferType)); }

int newBuffer(lua_State* state) {
  static_cast<IOString*>(lua_newuserdata(state, sizeof(IOString)))->size = 0;
  luaL_setmetatable(state, kBufferType);
  return 1;
}

int bufferToString(lua_State* state) {
  const IOString& buffer = checkBuffer(state);
  pushBytes(state, {buffer.bytes, buffer.size});
  return 1;
}

int bufferLength(lua_State* state) { return pushNumber(state, checkBuffer(state).size); }

int bufferWrite(lua_State* state) {
  IOString& buffer = checkBuffer(state);
  const std::string_view bytes = checkBytes(state, 2);
  // A write that does not fit as a whole copies nothing: with 65530 bytes held, 5 more fit and 6
  // fail. Subtracting cannot wrap, because `size` stays within the capacity.
  if (bytes.size() > IOString::kCapacity - buffer.size) return luaL_error(state, kOutOfRange);
  buffer.size += bytes.copy(buffer.bytes + buffer.size, bytes.size());
  return 0;
}

// Positions here count from 1 and include both ends: 2 and 3 of "abcd" give "bc". An empty range
// is an error.
int bufferSub(lua_State* state) {
  const IOString& buffer = checkBuffer(state);
  const uint64_t first = checkBits(state, 2);
  const uint64_t last = checkBits(state, 3);
  if (first < 1 || last < first || last > buffer.size) return luaL_error(state, kOutOfRange);
  pushBytes(state, {buffer.bytes + first - 1, buffer.bytes + last});
  return 1;
}

int bufferClear(lua_State* state) {
  checkBuffer(state).size = 0;
  return 0;
}

// One function encodes signed and unsigned varints, since `checkBits` gives negative numbers their
// two's complement pattern. The empty entry ends the list.
constexpr luaL_Reg kFunctions[] = {
    {"varint_encoder", encodeVarint},
    {"signed_varint_encoder", encodeVarint},
    {"struct_pack", packFixed},
    {"varint_decoder", decodeVarint<uint64_t>},
    {"signed_varint_decoder", decodeVarint<int64_t>},
    {"read_tag", readTag},
    {"struct_unpack", unpackFixed},
    {"zig_zag_encode32", encodeZigZag<uint32_t, int32_t>},
    {"zig_zag_decode32", decodeZigZag<uint32_t>},
    {"zig_zag_encode64", encodeZigZag<uint64_t, uint64_t>},
    {"zig_zag_decode64", decodeZigZag<uint64_t>},
    {"new_iostring", newBuffer},
    {},
};

constexpr luaL_Reg kBufferMethods[] = {
    {"__tostring", bufferToString}, {"__len", bufferLength},
    {"write", bufferWrite},         {"sub", bufferSub},
    {"clear", bufferClear},         {},
};

}  // namespace

int luaopen_pb(lua_State* state) {
  luaL_newmetatable(state, kBufferType);
  // The metatable is its own `__index`, which lets `buffer:write(...)` find the methods. With a
  // null name `luaL_register` fills the table on top of the stack.
  lua_pushvalue(state, -1);
  lua_setfield(state, -2, "__index");
  luaL_register(state, nullptr, kBufferMethods);
  lua_pop(state, 1);

  luaL_register(state, "pb", kFunctions);
  return 1;
}
