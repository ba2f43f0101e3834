/*
 * Turns JSON text into a tree of `Json` values and back, with RapidJSON doing the scanning and the
 * formatting. `parse` lets the reader pull characters from `LineCountingStream` and push events
 * into `TreeBuilder`, which looks at the stream's current line to give each value its place. The
 * builder can stop the reader with a message of its own. Lookups by key search the members from
 * first to last, so their cost grows with the size of the object.
 */
#include "sandbox/packer/core/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>

namespace packer {
namespace {

constexpr size_t kDeepestNesting = 100;
// Two to the 53rd: up to here, neighbouring whole numbers have doubles of their own.
constexpr double kLargestExactInteger = 9007199254740992.0;
constexpr unsigned kParseFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag |
                                 rapidjson::kParseValidateEncodingFlag | rapidjson::kParseFullPrecisionFlag;

/// The parser's input, which counts the lines that it has given out.
struct LineCountingStream {
  using Ch = char;

  // At the end this gives the string's closing zero, which the reader takes for the end of input;
  // `Take` does not step past it.
  Ch Peek() const { return text.c_str()[offset]; }
  Ch Take() {
    const Ch taken = Peek();
    if (offset < text.size()) ++offset;
    if (taken == '\n') ++line;
    return taken;
  }
  size_t Tell() const { return offset; }

  // Only parsing in place writes to its input.
  Ch* PutBegin() { return nullptr; }
  void Put(Ch) {}
  size_t PutEnd(Ch*) { return 0; }

  const std::string& text;
  size_t offset = 0;
  int line = 1;
};

/// Builds the tree from the parser's events.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
  TreeBuilder(const std::string& file, const LineCountingStream& stream) : m_file(file), m_stream(stream) {}

  bool Null() { return add({}); }
  bool Bool(bool value) { return add(value); }
  bool Int(int value) { return add(value); }
  // The cast picks the constructor for double; an unsigned or 64-bit integer would convert to
  // bool, int and double equally well and not compile. Integers beyond two to the 53rd may be
  // rounded.
  bool Uint(unsigned value) { return add(static_cast<double>(value)); }
  bool Int64(int64_t value) { return add(static_cast<double>(value)); }
  bool Uint64(uint64_t value) { return add(static_cast<double>(value)); }
  bool Double(double value) { return add(value); }
  bool String(const char* text, rapidjson::SizeType length, bool) { return add(std::string(text, length)); }
  bool StartObject() { return open(Json::object()); }
  bool StartArray() { return open(Json::array()); }
  bool EndObject(rapidjson::SizeType) { return close(); }
  bool EndArray(rapidjson::SizeType) { return close(); }
  bool Key(const char* text, rapidjson::SizeType length, bool) {
    m_key.assign(text, length);
    // Returning false makes the reader stop, and `parse` then reports this text instead of the
    // reader's own.
    if (m_open.back()->find(m_key)) refusal = inQuotes(m_key) + " is given twice";
    return refusal.empty();
  }

  Json root;
  std::string refusal;

private:
  Json& append(Json value) {
    value.setPlace({m_file, m_stream.line});
    if (m_open.empty()) return root = std::move(value);
    Json& parent = *m_open.back();
    if (parent.isArray()) return parent.items().emplace_back(std::move(value));
    return parent.members().emplace_back(JsonMember{m_key, std::move(value)}).value;
  }
  bool add(Json value) {
    append(std::move(value));
    return true;
  }
  bool open(Json container) {
    // The pointer stays valid while it is in the list: an outer container gets its next element
    // only after the inner one is closed, so its vector cannot grow meanwhile.
    m_open.push_back(&append(std::move(container)));
    // The 101st open container is refused, which bounds the recursion of the reader, and that of
    // `write` over a parsed tree.
    if (m_open.size() > kDeepestNesting) refusal = "nested too deeply";
    return refusal.empty();
  }
  bool close() {
    m_open.pop_back();
    return true;
  }

  const std::string& m_file;
  const LineCountingStream& m_stream;
  std::vector<Json*> m_open;
  std::string m_key;
};

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writeNumber(double number, Writer& writer) {
  // 3.0 becomes 3 and 2.5 stays 2.5. The bound also protects the cast, which is undefined for
  // numbers that int64_t cannot hold.
  if (number == std::trunc(number) && std::abs(number) <= kLargestExactInteger) {
    writer.Int64(static_cast<int64_t>(number));
  } else {
    writer.Double(number);
  }
}

void write(const Json& value, Writer& writer) {
  switch (value.type()) {
    case Json::Type::Null: writer.Null(); break;
    case Json::Type::Bool: writer.Bool(value.boolean()); break;
    case Json::Type::Number: writeNumber(value.number(), writer); break;
    case Json::Type::String: writer.String(value.text().data(), value.text().size()); break;
    case Json::Type::Array:
      writer.StartArray();
      for (const Json& item : value.items()) write(item, writer);
      writer.EndArray();
      break;
    case Json::Type::Object:
      writer.StartObject();
      for (const auto& [key, member] : value.members()) {
        writer.Key(key.data(), key.size());
        write(member, writer);
      }
      writer.EndObject();
      break;
  }
}

}  // namespace

Json Json::array(std::vector<Json> items) {
  Json value;
  value.m_type = Type::Array;
  value.m_items = std::move(items);
  return value;
}

Json Json::object() {
  Json value;
  value.m_type = Type::Object;
  return value;
}

std::optional<Json> Json::parse(const std::string& text, const std::string& file, Problems& problems) {
  LineCountingStream stream{text};
  TreeBuilder builder(file, stream);
  const rapidjson::ParseResult result = rapidjson::Reader().Parse<kParseFlags>(stream, builder);
  if (!result.IsError()) return std::move(builder.root);
  problems.report({file, stream.line}, builder.refusal.empty() ? rapidjson::GetParseError_En(result.Code()) : builder.refusal);
  return std::nullopt;
}

std::string Json::dump() const {
  rapidjson::StringBuffer buffer;
  Writer writer(buffer);
  write(*this, writer);
  return {buffer.GetString(), buffer.GetSize()};
}

const Json* Json::find(std::string_view key) const {
  const auto found = std::ranges::find(m_members, key, &JsonMember::key);
  return found == m_members.end() ? nullptr : &found->value;
}

Json* Json::find(std::string_view key) {
  const auto found = std::ranges::find(m_members, key, &JsonMember::key);
  return found == m_members.end() ? nullptr : &found->value;
}

const Json& Json::operator[](std::string_view key) const {
  // Static, since the caller gets a reference to it.
  static const Json kNothing;
  const Json* member = find(key);
  return member ? *member : kNothing;
}

Json& Json::set(std::string_view key, Json value) {
  if (Json* member = find(key)) return *member = std::move(value);
  // Appending may move the members, so pointers from an earlier `find` must not be used
  // afterwards.
  return m_members.emplace_back(JsonMember{std::string(key), std::move(value)}).value;
}

Json Json::take(std::string_view key) {
  const auto found = std::ranges::find(m_members, key, &JsonMember::key);
  if (found == m_members.end()) return {};
  Json value = std::move(found->value);
  m_members.erase(found);
  return value;
}

void Json::merge(const Json& other) {
  // Not recursive: merging {"a": {"y": 2}} into {"a": {"x": 1}} leaves only y in a.
  for (const auto& [key, value] : other.members()) set(key, value);
}

}  // namespace packer
