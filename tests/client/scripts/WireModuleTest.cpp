/*
 * Checks, from Lua scripts, the `pb` functions that encode and decode protobuf wire values, and
 * the byte buffer that `pb.new_iostring` returns. The fixture's constructor defines one more Lua
 * helper as a global, and later calls of `run` in the same application find it there. A mismatch
 * raises a Lua error, which makes the script fail and with it the expectation in `run`. Decoders
 * take a zero-based offset and return the value with the offset after it.
 */
#include "tests/client/scripts/ScriptTest.h"

namespace {

class WireModule : public ScriptTest {
protected:
  WireModule() {
    // An encoder hands its bytes to a callback. This helper collects the calls and insists on
    // exactly one, so an encoder that wrote piecemeal would fail even with the right bytes.
    run(R"(function written(encoder, ...)
             local calls = {}
             encoder(function(bytes) calls[#calls + 1] = bytes end, ...)
             same(#calls, 1)
             return calls[1]
           end)");
  }
};

TEST_F(WireModule, Varints) {
  // 300 is 2 * 128 + 44, so its bytes are 44 + 128 = 172, then 2. Decoding starts at offset 1,
  // past "\8", and must leave the trailing "\255" unread. -1.9 is cut to -1, whose 64 bits fill
  // ten bytes; read unsigned, they are 2^64 - 1, which a Lua number rounds to 2^64. The
  // twelve-byte varint still gives 1: bits beyond the 64th are dropped, but their bytes are
  // consumed.
  run(R"(
    for value, bytes in pairs {[0] = "\0", [127] = "\127", [128] = "\128\1", [300] = "\172\2", [2^53] = ("\128"):rep(7) .. "\16"} do
      same(written(pb.varint_encoder, value), bytes)
      local decoded, after = pb.varint_decoder("\8" .. bytes .. "\255", 1)
      same(decoded, value) same(after, 1 + #bytes)
    end
    local minusOne = ("\255"):rep(9) .. "\1"
    same(written(pb.signed_varint_encoder, -1.9), minusOne)
    same(pb.signed_varint_decoder(minusOne, 0), -1)
    same(pb.varint_decoder(minusOne, 0), 2^64)
    same(table.concat({pb.varint_decoder("\129" .. ("\128"):rep(9) .. "\255\127", 0)}, " "), "1 12")
    same(table.concat({pb.read_tag("\8\150\1", 0)}, " "), "\8 1")

    fails("error data \172, len:-1", pb.varint_decoder, "\8\172", 1)
    fails("error data , len:-1", pb.read_tag, "\8", 1)
    for _, position in ipairs {-1, 2, 2^32} do fails("Out of range", pb.signed_varint_decoder, "\8", position) end
    fails("no 64-bit integer", pb.varint_encoder, print, 0 / 0)
    fails("attempt to call", pb.varint_encoder, 5, 1)
  )");
}

TEST_F(WireModule, FixedWidthValuesAndZigZag) {
  // Adding 256 to the code shows that its low byte alone selects the format. Code 100 is "d", and
  // eight "\255" bytes make a NaN, which never equals itself, so just the type is compared. In the
  // 32-bit zigzag, 2^31 - 1 maps to 2^32 - 2, which comes back as the signed value -2.
  run(R"(
    for _, case in ipairs {
      {"I", 4294967295, "\255\255\255\255"}, {"i", -2, "\254\255\255\255"}, {"f", 1.5, "\0\0\192\63"},
      {"Q", 2^63, "\0\0\0\0\0\0\0\128"}, {"q", -2^63, "\0\0\0\0\0\0\0\128"}, {"d", -2.5, "\0\0\0\0\0\0\4\192"},
    } do
      local code, value, bytes = case[1]:byte(), case[2], case[3]
      same(written(pb.struct_pack, code + 256, value), bytes)
      same(pb.struct_unpack(code, "x" .. bytes, 1), value)
      fails("Out of range", pb.struct_unpack, code, bytes, 1)
    end
    same(type(pb.struct_unpack(100, ("\255"):rep(8), 0)), "number")
    fails("Unknown, format", pb.struct_pack, error, 115, 1)
    fails("Unknown, format", pb.struct_unpack, 115, "12345678", 0)

    for plain, mapped in pairs {[0] = 0, [-1] = 1, [1] = 2, [-2] = 3, [2^31 - 1] = -2, [-2^31] = -1} do
      same(pb.zig_zag_encode32(plain), mapped) same(pb.zig_zag_decode32(mapped), plain)
    end
    same(pb.zig_zag_encode64(-2^40), 2^41 - 1) same(pb.zig_zag_decode64(2^41 - 1), -2^40)
  )");
}

TEST_F(WireModule, TheBufferKeepsWithinItsBytes) {
  // `sub` takes one-based, inclusive positions. The buffer holds at most 65535 bytes: with 5 in
  // it, 65531 more would make 65536 and are refused whole, while 65530 fill it exactly and an
  // empty write still passes.
  run(R"(
    local buffer = pb.new_iostring()
    buffer:write("a\0c") buffer:write("de")
    same(buffer:sub(2, 5), "\0cde")
    for _, range in ipairs {{3, 2}, {1, 6}, {0, 1}, {-1, 2}, {1, -1}} do fails("Out of range", buffer.sub, buffer, unpack(range)) end
    fails("Out of range", buffer.write, buffer, ("x"):rep(65531))
    same(tostring(buffer), "a\0cde")

    buffer:write(("x"):rep(65530)) buffer:write("")
    fails("Out of range", buffer.write, buffer, "x")
    same(#buffer, 65535)
    buffer:clear()
    same(#buffer, 0)
    fails("protobuf.IOString expected", buffer.clear, director())
  )");
}

}  // namespace
