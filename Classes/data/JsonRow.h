#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <string_view>
#include <vector>

/// A typed view of one JSON object, usually a table's row; the document owns the data. It never fails: a column that is missing
/// or of another type reads as 0 or empty, and so does every column of a value that is no object.
class JsonRow {
public:
  JsonRow() = default;
  explicit JsonRow(const rapidjson::Value& value) : m_value(&value) {}

  /// The elements of a JSON array, as rows.
  static std::vector<JsonRow> listOf(const rapidjson::Value& array);

  bool has(std::string_view column) const { return find(column) != nullptr; }
  int integer(std::string_view column) const;
  /// One of a numbered family of columns: `integer("monster_id", 3)` reads "monster_id3".
  int integer(std::string_view stem, int number) const;
  double real(std::string_view column) const;
  std::string text(std::string_view column) const;
  std::vector<int> integers(std::string_view column) const;

private:
  const rapidjson::Value* find(std::string_view column) const;

  const rapidjson::Value* m_value = nullptr;
};
