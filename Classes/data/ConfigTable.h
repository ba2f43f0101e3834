#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "data/DataTable.h"

/// A data table turned into records and keyed by id, owned by the store that reads it.
/// A record keeps its address until the table is cleared.
template <class Record>
class ConfigTable {
public:
  /// Adds `read(row)` under the key column of every row. A later row replaces an earlier one with the same key.
  template <class Reader>
  void add(const DataTable& table, std::string_view keyColumn, Reader read) {
    for (const JsonRow& row : table) set(row.integer(keyColumn), read(row));
  }
  const Record& set(int id, Record record) { return m_records[id] = std::move(record); }
  void clear() { m_records.clear(); }

  /// Null for an id that the table lacks.
  const Record* find(int id) const {
    const auto found = m_records.find(id);
    return found == m_records.end() ? nullptr : &found->second;
  }
  /// Never null: an id that the table lacks gives a blank record.
  const Record* get(int id) const {
    const Record* record = find(id);
    return record ? record : &m_blank;
  }
  bool contains(int id) const { return m_records.contains(id); }
  int size() const { return static_cast<int>(m_records.size()); }
  auto begin() const { return m_records.begin(); }
  auto end() const { return m_records.end(); }

private:
  std::map<int, Record> m_records;
  Record m_blank{};
};
