#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace packer {

class Lookup;

/// What a cell or a formula comes to: a whole number, a text, a list, or a row or table to look further into.
/// A default one is the result of a mistake that has been reported, and whatever is computed from it fails in silence.
class Value {
public:
  using List = std::vector<Value>;

  Value() = default;
  Value(int64_t number) : m_kind(Kind::Number), m_number(number) {}
  Value(std::string text) : m_kind(Kind::Text), m_text(std::move(text)) {}
  /// A list fails with any of its items.
  explicit Value(List items)
      : m_kind(std::ranges::any_of(items, &Value::failed) ? Kind::Failed : Kind::List), m_items(std::move(items)) {}
  Value(Lookup* lookup) : m_kind(Kind::Lookup), m_lookup(lookup) {}

  bool failed() const { return m_kind == Kind::Failed; }
  const int64_t* number() const { return m_kind == Kind::Number ? &m_number : nullptr; }
  const std::string* text() const { return m_kind == Kind::Text ? &m_text : nullptr; }
  const List* list() const { return m_kind == Kind::List ? &m_items : nullptr; }
  Lookup* lookup() const { return m_lookup; }

  bool isZero() const { return number() && m_number == 0; }
  /// A number in decimal, a text as it is, anything else empty.
  std::string toText() const { return number() ? std::to_string(m_number) : m_text; }

  bool operator==(const Value&) const = default;

private:
  enum class Kind { Failed, Number, Text, List, Lookup };

  Kind m_kind = Kind::Failed;
  int64_t m_number = 0;
  std::string m_text;
  List m_items;
  Lookup* m_lookup = nullptr;
};

/// Something that a formula can ask for a name: a table for a row, a row for a column.
class Lookup {
public:
  virtual ~Lookup() = default;

  virtual std::optional<Value> find(const std::string& name) = 0;
  /// The complaint about a name that `find` does not know.
  virtual std::string describeMissing(const std::string& name) const = 0;
};

}  // namespace packer
