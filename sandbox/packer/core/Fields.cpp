/*
 * Reads typed members of a JSON object and turns a wrong type into a report and a fallback, so
 * that callers can read on without checks. The typed getters go through the two `find` overloads,
 * and the untyped one notes in `m_asked` which existing keys were wanted. `rejectOthers` compares
 * the object with that record, so it has to come after the last read.
 */
#include "sandbox/packer/core/Fields.h"

namespace packer {
namespace {

// Outlives the calls, so `items` and `members` can return references to its empty lists when the
// member is absent or of the wrong type.
const Json kNothing;

const char* describe(Json::Type type) {
  switch (type) {
    case Json::Type::Null: return "null";
    case Json::Type::Bool: return "true or false";
    case Json::Type::Number: return "a number";
    case Json::Type::String: return "a text";
    case Json::Type::Array: return "a list";
    case Json::Type::Object: return "an object";
  }
  return "";
}

}  // namespace

bool expectType(const Json& value, Json::Type type, const std::string& what, Problems& problems) {
  if (value.type() != type) problems.report(value.place(), what + " must be " + describe(type));
  return value.type() == type;
}

Fields::Fields(const Json& object, Problems& problems) : m_object(object), m_problems(problems) {
  expectType(object, Json::Type::Object, "this", problems);
}

const Json* Fields::find(std::string_view key) {
  const Json* member = m_object.find(key);
  if (!member) return nullptr;
  // Noted before the null test, so that a key given as null is not rejected as unknown.
  m_asked.emplace(key);
  return member->isNull() ? nullptr : member;
}

const Json* Fields::find(std::string_view key, Json::Type type) {
  const Json* member = find(key);
  return member && expectType(*member, type, inQuotes(key), m_problems) ? member : nullptr;
}

const Json* Fields::require(std::string_view key, Json::Type type) {
  // A value that is no object was already reported by the constructor, and a null member counts as
  // missing.
  if (m_object.isObject() && !find(key)) m_problems.report(m_object.place(), inQuotes(key) + " is missing");
  return find(key, type);
}

bool Fields::flag(std::string_view key, bool fallback) {
  const Json* member = find(key, Json::Type::Bool);
  return member ? member->boolean() : fallback;
}

double Fields::number(std::string_view key, double fallback) {
  const Json* member = find(key, Json::Type::Number);
  return member ? member->number() : fallback;
}

std::string Fields::text(std::string_view key, std::string_view fallback) {
  const Json* member = find(key, Json::Type::String);
  return member ? member->text() : std::string(fallback);
}

const std::vector<Json>& Fields::items(std::string_view key) {
  const Json* member = find(key, Json::Type::Array);
  return (member ? *member : kNothing).items();
}

const std::vector<JsonMember>& Fields::members(std::string_view key) {
  const Json* member = find(key, Json::Type::Object);
  return (member ? *member : kNothing).members();
}

void Fields::rejectOthers() {
  for (const auto& [key, value] : m_object.members()) {
    if (!m_asked.contains(key)) m_problems.report(value.place(), "unknown key " + inQuotes(key));
  }
}

}  // namespace packer
