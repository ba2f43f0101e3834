#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of an XML property list: a text (numbers and booleans are texts too), an array or a dictionary.
/// Asking for what is not there gives an empty value, so look-ups can be chained.
class PropertyList {
public:
  /// Reads a file from the search paths. One that is absent or malformed is reported, with its line, and gives nothing.
  static std::optional<PropertyList> load(std::string_view name);

  const std::string& asString() const { return m_text; }
  int asInt() const;
  float asFloat() const;
  bool asBool() const { return !m_text.empty() && m_text != "0" && m_text != "false"; }

  /// An array's elements or a dictionary's values, in the file's order.
  const std::vector<PropertyList>& items() const { return m_items; }
  /// The key under which this value stands in its dictionary.
  const std::string& key() const { return m_key; }

  const PropertyList* find(std::string_view key) const;
  const PropertyList& operator[](std::string_view key) const;

private:
  friend class PropertyListReader;

  std::string m_key;
  std::string m_text;
  std::vector<PropertyList> m_items;
};

}  // namespace engine
