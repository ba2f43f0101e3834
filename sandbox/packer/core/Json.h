#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/packer/core/Problems.h"

namespace packer {

struct JsonMember;

/// A JSON value that remembers where it was written, however it is copied and merged. Members keep their order.
/// Asking for the wrong type is harmless and gives zero or nothing; `Fields` reads with complaints.
class Json {
public:
  enum class Type { Null, Bool, Number, String, Array, Object };

  Json() = default;
  Json(bool value) : m_type(Type::Bool), m_number(value) {}
  Json(int value) : m_type(Type::Number), m_number(value) {}
  Json(double value) : m_type(Type::Number), m_number(value) {}
  Json(std::string value) : m_type(Type::String), m_text(std::move(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  static Json array(std::vector<Json> items = {});
  static Json object();

  /// Comments and trailing commas are allowed; a key given twice is not.
  static std::optional<Json> parse(const std::string& text, const std::string& file, Problems& problems);
  /// Compact standard JSON. A whole number is written without a fraction.
  std::string dump() const;

  Type type() const { return m_type; }
  bool isNull() const { return m_type == Type::Null; }
  bool isBool() const { return m_type == Type::Bool; }
  bool isNumber() const { return m_type == Type::Number; }
  bool isString() const { return m_type == Type::String; }
  bool isArray() const { return m_type == Type::Array; }
  bool isObject() const { return m_type == Type::Object; }

  bool boolean() const { return m_number != 0; }
  double number() const { return m_number; }
  const std::string& text() const { return m_text; }
  /// A string as it is, anything else as JSON.
  std::string toText() const { return isString() ? m_text : dump(); }

  const std::vector<Json>& items() const { return m_items; }
  std::vector<Json>& items() { return m_items; }
  void push(Json item) { m_items.push_back(std::move(item)); }

  const std::vector<JsonMember>& members() const { return m_members; }
  std::vector<JsonMember>& members() { return m_members; }
  const Json* find(std::string_view key) const;
  Json* find(std::string_view key);
  /// The member, or null when there is none.
  const Json& operator[](std::string_view key) const;
  /// Replaces the member where it stands, or appends it.
  Json& set(std::string_view key, Json value);
  /// Removes the member and returns it; null when there was none.
  Json take(std::string_view key);
  /// Sets each member of `other`.
  void merge(const Json& other);

  const Place& place() const { return m_place; }
  void setPlace(Place place) { m_place = std::move(place); }

private:
  Type m_type = Type::Null;
  double m_number = 0;
  std::string m_text;
  std::vector<Json> m_items;
  std::vector<JsonMember> m_members;
  Place m_place;
};

struct JsonMember {
  std::string key;
  Json value;
};

}  // namespace packer
