#pragma once

#include "sandbox/packer/core/Json.h"
#include "sandbox/packer/tables/Value.h"

namespace packer {

class Table;

/// The columns that one key of a source stands for: "hp" for itself, "slot1..3" for "slot1", "slot2" and "slot3".
struct ColumnRange {
  explicit ColumnRange(const std::string& key);

  std::string name(int number) const { return numbered ? stem + std::to_string(number) : stem; }

  std::string stem;
  bool numbered = false;
  int first = 0;
  int last = 0;
};

/// One row of a table source. Each cell is computed when first asked for, so rows and tables may be written in any order.
/// Its table owns it. While a table is being expanded, a copy also carries a block's defaults and variables to the rows inside.
class Row : public Lookup {
public:
  Row(Table& table, const Place& place) : m_table(&table), m_place(&place) {}

  /// The source must outlive the row. A list is spread over a range of columns and filled up with zeros.
  void set(const std::string& key, const Json& source);
  void bind(const std::string& variable, Value value) { m_variables.emplace_back(variable, std::move(value)); }
  void setPlace(const Place& place) { m_place = &place; }
  void setPosition(int position) { m_position = position; }

  std::vector<std::string> columns() const;
  /// The value of a column.
  std::optional<Value> find(const std::string& column) override;
  std::string describeMissing(const std::string& column) const override;

  /// Computes a source value as if it stood in this row; `subject` names it in a complaint.
  Value evaluate(const Json& source, const std::string& subject, int columnNumber = 0);
  void report(const std::string& message) const;

private:
  class Scope;

  struct Cell {
    enum class State { Waiting, Computing, Done };

    std::string column;
    const Json* source = nullptr;
    int number = 0;
    State state = State::Waiting;
    Value value = {};
  };

  Value compute(const Cell& cell);
  Value resolve(const Value& value, const Json& target, const Cell& cell);
  Value fail(const std::string& subject, const std::string& error) const;

  Table* m_table;
  const Place* m_place;
  int m_position = 0;
  std::vector<Cell> m_cells;
  std::vector<std::pair<std::string, Value>> m_variables;
};

}  // namespace packer
