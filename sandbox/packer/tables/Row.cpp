/*
 * Holds the cells of one table row and computes them on demand. Setting a cell only stores a
 * pointer to its source; finding it evaluates the source, turns a reference into the key of the
 * row it means, and caches the outcome. A formula gets its names through Scope, which leads back
 * to the same row or on to other tables, so one lookup may set off a chain of others. Failures are
 * reported where they arise and travel on as failed values.
 */
#include "sandbox/packer/tables/Row.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "sandbox/packer/tables/Formula.h"
#include "sandbox/packer/tables/Table.h"

namespace packer {
namespace {

constexpr std::string_view kPositionName = "row";

// The trunc test also refuses NaN, which equals nothing, and the limit refuses infinity.
bool isInt32(double number) { return number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int32_t>::max(); }

}  // namespace

ColumnRange::ColumnRange(const std::string& key) : stem(key) {
  const size_t dots = key.find("..");
  if (dots == key.npos || dots == 0) return;
  // Finds where the digits before the dots begin. In "slot1..3" that is index 4, so the stem is
  // "slot", first is 1 and last is 3. For a key of digits alone, npos + 1 wraps to 0 and the stem
  // is empty.
  const size_t digits = key.find_last_not_of("0123456789", dots - 1) + 1;
  // Eight bits limit the numbers to 0 to 255. A larger one makes the key no range, as does a first
  // above the last.
  uint8_t from = 0, to = 0;
  numbered = std::from_chars(key.data() + digits, key.data() + dots, from).ec == std::errc() &&
             std::from_chars(key.data() + dots + 2, key.data() + key.size(), to).ec == std::errc() && from <= to;
  // A plain key leaves first and last at 0, so loops from first to last run once for it too.
  if (!numbered) return;
  stem.resize(digits);
  first = from;
  last = to;
}

/// The names that a formula of the row may use: a block's variables, its columns, its position, and the tables.
class Row::Scope : public Lookup {
public:
  explicit Scope(Row& row) : m_row(row) {}

  // The order decides which meaning wins: a variable hides a column, a column hides the row's
  // position, and that hides a table. Of variables with the same name, the one bound first wins.
  std::optional<Value> find(const std::string& name) override {
    for (const auto& [variable, value] : m_row.m_variables) {
      if (variable == name) return value;
    }
    if (std::optional<Value> column = m_row.find(name)) return column;
    if (name == kPositionName) return Value{int64_t{m_row.m_position}};
    if (Table* table = m_row.m_table->sibling(name)) return Value{table};
    return std::nullopt;
  }

  std::string describeMissing(const std::string& name) const override {
    return inQuotes(name) + " is no variable, column or table";
  }

private:
  Row& m_row;
};

void Row::set(const std::string& key, const Json& source) {
  // Static because cells keep a pointer to it.
  static const Json kZero(0);
  const ColumnRange range(key);
  // Under a plain key a list stays one value. A single source under a range goes to each column
  // with its own number: "=#*10" for "slot1..3" gives 10, 20 and 30, while [7, 8] gives 7, 8 and
  // 0.
  const bool spread = range.numbered && source.isArray();
  if (spread && std::ssize(source.items()) > range.last - range.first + 1) fail(key, "the list is too long");

  for (int number = range.first; number <= range.last; ++number) {
    const auto index = static_cast<size_t>(number - range.first);
    Cell cell{range.name(number), !spread ? &source : index < source.items().size() ? &source.items()[index] : &kZero, number};
    // A later source replaces the whole cell, its cached value included, but keeps its place among
    // the columns. This lets a row override a default.
    const auto found = std::ranges::find(m_cells, cell.column, &Cell::column);
    (found == m_cells.end() ? m_cells.emplace_back() : *found) = std::move(cell);
  }
}

std::vector<std::string> Row::columns() const {
  std::vector<std::string> names;
  for (const Cell& cell : m_cells) names.push_back(cell.column);
  return names;
}

std::optional<Value> Row::find(const std::string& column) {
  const auto cell = std::ranges::find(m_cells, column, &Cell::column);
  if (cell == m_cells.end()) return std::nullopt;
  // Meeting a cell that is still being computed means a circle, as when a is "=b" and b is "=a".
  if (cell->state == Cell::State::Computing) return fail(column, "it depends on itself");
  if (cell->state == Cell::State::Waiting) {
    cell->state = Cell::State::Computing;
    // The iterator must stay valid meanwhile, so computing may not add cells to this row. A failed
    // value is cached as well, so its mistake is not reported again.
    cell->value = compute(*cell);
    cell->state = Cell::State::Done;
  }
  return cell->value;
}

std::string Row::describeMissing(const std::string& column) const {
  return fmt::format("{} has no column {}", m_table->name(), inQuotes(column));
}

Value Row::compute(const Cell& cell) {
  const Value value = evaluate(*cell.source, cell.column, cell.number);
  const Json* target = m_table->referenceOf(cell.column);
  return target ? resolve(value, *target, cell) : value;
}

Value Row::resolve(const Value& value, const Json& target, const Cell& cell) {
  // Zero stands for no reference and is not looked up.
  if (value.failed() || value.isZero()) return value;
  if (value.list()) {
    Value::List keys;
    for (const Value& item : *value.list()) keys.push_back(resolve(item, target, cell));
    return Value(std::move(keys));
  }

  // The target is evaluated like a cell, so a formula in it can choose the table by row or column
  // number.
  const Value tableName = evaluate(target, cell.column, cell.number);
  if (tableName.failed()) return {};
  Table* table = m_table->sibling(tableName.toText());
  if (!table) return fail(cell.column, "there is no table " + inQuotes(tableName.toText()));
  const std::optional<Value> key = table->keyOf(value.toText());
  return key ? *key : fail(cell.column, table->describeMissing(value.toText()));
}

Value Row::evaluate(const Json& source, const std::string& subject, int columnNumber) {
  if (source.isNumber() && isInt32(source.number())) return {static_cast<int64_t>(source.number())};
  if (source.isString()) {
    Scope scope(*this);
    const Evaluation result = evaluateText(source.text(), scope, columnNumber);
    // A failed value without an error comes from a mistake already reported, so it passes on
    // without another complaint.
    return result.error.empty() ? result.value : fail(subject, result.error);
  }
  if (!source.isArray()) return fail(subject, "it must be a whole number of 32 bits, a text or a list");

  Value::List items;
  for (const Json& item : source.items()) items.push_back(evaluate(item, subject, columnNumber));
  return Value(std::move(items));
}

void Row::report(const std::string& message) const {
  // The position is 0 until the table takes the row in, and the message then goes without a
  // number.
  const std::string row = m_position > 0 ? fmt::format(" row {}", m_position) : "";
  m_table->report(*m_place, fmt::format("{}{}: {}", m_table->name(), row, message));
}

Value Row::fail(const std::string& subject, const std::string& error) const {
  report(inQuotes(subject) + ": " + error);
  return {};
}

}  // namespace packer
