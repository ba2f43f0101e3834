#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/JsonRow.h"

/// The rows of one data table in file order; they live as long as the table. A table that fails to load has none.
///
///     for (const JsonRow& row : DataTable("AllData/st_fund.json")) levels.push_back(row.integer("level"));
class DataTable {
public:
  DataTable() = default;
  /// Logs `failureNote`, if there is one, when the file is missing or holds no JSON array.
  explicit DataTable(std::string_view name, const char* failureNote = nullptr);

  bool isLoaded() const { return m_document != nullptr; }
  int size() const { return static_cast<int>(m_rows.size()); }
  /// The row at a position from 0; a blank row for any position that the table lacks.
  JsonRow operator[](int position) const { return position >= 0 && position < size() ? m_rows[position] : JsonRow(); }
  /// The first row whose `column` holds `value`; a blank row when none does.
  JsonRow rowWhere(std::string_view column, int value) const {
    for (const JsonRow& row : m_rows)
      if (row.integer(column) == value) return row;
    return JsonRow();
  }
  auto begin() const { return m_rows.begin(); }
  auto end() const { return m_rows.end(); }

private:
  std::shared_ptr<const rapidjson::Document> m_document;
  std::vector<JsonRow> m_rows;
};
