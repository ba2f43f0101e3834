/*
 * Expands a table source into rows when they are first asked for, and finds them by key or name.
 * Expansion walks nested blocks: a row is copied at every loop step and entry, collects variables
 * and defaults on the way down, and is stored at the end. An index is built over the finished rows
 * at the first lookup. Since cells and loops may ask other tables, one table's expansion can start
 * another's, and flags catch a table that needs its own rows.
 */
#include "sandbox/packer/tables/Table.h"

#include <fmt/core.h>

#include <algorithm>

namespace packer {
namespace {

/// One wrong formula is wrong in every row that it makes.
constexpr int kMostComplaints = 10;
// The difference of the bounds must stay below this: [1, 100000] runs, [0, 100000] is refused.
constexpr int64_t kLongestLoop = 100'000;

// One of these keys makes an entry a block, so a row written as an object cannot have columns with
// these names. An "if" alone does not count.
bool isBlock(const Json& entry) { return entry.find("for") || entry.find("defaults") || entry.find("rows"); }

}  // namespace

// Holds only spans and pointers, so what they view must outlive the block.
Table::Block::Block(Fields& fields)
    : loops(fields.members("for")),
      condition(fields.find("if")),
      defaults(fields.members("defaults")),
      columns(fields.find("columns", Json::Type::Array)),
      rows(fields.find("rows", Json::Type::Array)) {}

// Reads the settings but looks up no other table, so the set may still be filling while tables are
// constructed.
Table::Table(std::string name, const Json& source, const TableSet& all, Problems& problems)
    : m_name(std::move(name)), m_source(source), m_all(all), m_problems(problems) {
  Fields fields(source, problems);
  m_block.emplace(fields);
  m_isSheet = fields.flag("sheet");
  m_keyColumn = fields.text("key");
  m_keyRepeats = fields.flag("keyRepeats");
  m_nameColumn = fields.text("nameColumn", "name");
  m_files = fields.items("files");
  for (const auto& [key, target] : fields.members("references")) {
    const ColumnRange range(key);
    // Every column of a range gets the same target; rows() later checks that these columns exist.
    for (int number = range.first; number <= range.last; ++number) m_references[range.name(number)] = &target;
  }
  fields.rejectOthers();
}

std::deque<Row>& Table::rows() {
  // Reached when a loop or condition of this table asks for its rows, directly or through another
  // table. The empty list ends the circle.
  if (m_expanding) {
    static std::deque<Row> none;
    report(place(), m_name + ": which rows it has depends on its own rows");
    return none;
  }
  if (m_expanded) return m_rows;
  m_expanding = true;
  expand(*m_block, 0, Row(*this, place()), nullptr);
  m_expanding = false;
  m_expanded = true;

  // A misspelt reference would otherwise check nothing.
  for (const auto& [column, target] : m_references) {
    // Without rows there are no columns to compare with. Otherwise the first row speaks for all.
    if (m_rows.empty()) break;
    const std::vector<std::string> columns = m_rows.front().columns();
    if (std::ranges::count(columns, column) == 0) report(target->place(), m_rows.front().describeMissing(column));
  }
  return m_rows;
}

void Table::expand(const Block& block, size_t loop, Row outer, const Json* columns) {
  // Loops and conditions are computed on a copy, so that the rows do not inherit what that has cached.
  if (loop < block.loops.size()) {
    Row scope = outer;
    // Each level of recursion handles one loop, and later loops can use the variables of earlier
    // ones. Loops over [1, 2] and [1, 3] reach the part below six times.
    for (Value& value : loopValues(block.loops[loop], scope)) {
      Row inner = outer;
      inner.bind(block.loops[loop].key, std::move(value));
      expand(block, loop + 1, std::move(inner), columns);
    }
    return;
  }
  if (block.condition) {
    // Computed before the block's own defaults are set, so a condition sees the variables and the
    // outer defaults only.
    const Value holds = Row(outer).evaluate(*block.condition, "if");
    if (holds.failed() || holds.isZero()) return;
  }

  for (const auto& [key, source] : block.defaults) outer.set(key, source);
  // A block without rows stands for a single row made of its defaults, or one for each step of its
  // loops.
  if (!block.rows) return addRow(std::move(outer));
  // Every entry gets its own copy of the row. Columns that the block does not list are taken from
  // the enclosing block.
  for (const Json& entry : block.rows->items()) addEntry(entry, outer, block.columns ? block.columns : columns);
}

std::vector<Value> Table::loopValues(const JsonMember& loop, Row& scope) {
  const Value over = scope.evaluate(loop.value, loop.key);
  std::vector<Value> values;
  if (over.failed()) return values;

  const Value::List* bounds = over.list();
  // A text names a table, and the variable becomes a row of it, whose columns formulas can read.
  if (Table* table = over.text() ? sibling(*over.text()) : nullptr) {
    for (Row& row : table->rows()) values.push_back({&row});
  } else if (bounds && bounds->size() == 2 && bounds->front().number() && bounds->back().number() &&
             *bounds->back().number() - *bounds->front().number() < kLongestLoop) {
    // If the last is below the first, as in [3, 1], the loop makes nothing and no complaint.
    for (int64_t number = *bounds->front().number(); number <= *bounds->back().number(); ++number) values.push_back({number});
  } else {
    scope.report(inQuotes(loop.key) + " must run over a table or over [first, last]");
  }
  return values;
}

void Table::addEntry(const Json& entry, Row row, const Json* columns) {
  row.setPlace(entry.place());
  if (isBlock(entry)) {
    Fields fields(entry, m_problems);
    const Block block(fields);
    fields.rejectOthers();
    return expand(block, 0, std::move(row), columns);
  }

  const Json* named = &entry;
  if (!entry.isObject()) {
    // A bare value counts as a list of one, which suits a table with one column.
    std::span<const Json> values = entry.isArray() ? std::span(entry.items()) : std::span(&entry, 1);
    if (!values.empty() && values.back().isObject()) {
      // An object at the end of a list gives further columns by name: with the columns id and
      // name, [1, "wolf", {"hp": 9}] sets three.
      named = &values.back();
      values = values.first(values.size() - 1);
    }
    const size_t width = columns ? columns->items().size() : 0;
    // A wrong number of values drops the whole row, since they could not be matched to their
    // columns.
    if (values.size() != width) return row.report(fmt::format("{} values for {} columns", values.size(), width));
    for (size_t i = 0; i < width; ++i) row.set(columns->items()[i].text(), values[i]);
  }
  // Set after the listed values, so a named one wins over a listed one for the same column.
  for (const auto& [key, source] : named->members()) row.set(key, source);
  addRow(std::move(row));
}

void Table::addRow(Row row) {
  row.setPosition(static_cast<int>(m_rows.size()) + 1);
  // The deque must not be swapped for a vector: values and indexes keep pointers to rows, and
  // adding at its end leaves them valid.
  m_rows.push_back(std::move(row));
}

void Table::index() {
  if (m_indexed || m_keyColumn.empty()) return;
  // Filled apart and moved into place at the end, because computing a key can lead back to this
  // table, and a nested call must not meet a half-filled index.
  Index byKey, byName;
  for (Row& row : rows()) {
    const std::optional<Value> key = row.find(m_keyColumn);
    if (!key) {
      row.report(fmt::format("its key {} is missing", inQuotes(m_keyColumn)));
    } else if (!key->failed() && !byKey.emplace(key->toText(), &row).second && !m_keyRepeats) {
      row.report(fmt::format("an earlier row has the key {} too", key->toText()));
    }
    if (const std::optional<Value> name = row.find(m_nameColumn)) {
      // The entry is emptied rather than erased, so that a third row of the same name does not
      // count as the first.
      if (const auto [entry, isNew] = byName.emplace(name->toText(), &row); !isNew) entry->second = nullptr;
    }
  }
  m_byKey = std::move(byKey);
  m_byName = std::move(byName);
  m_indexed = true;
}

std::optional<Value> Table::find(const std::string& keyOrName) {
  index();
  // Keys are tried first, so a key wins over another row's equal name. Emptied names are passed
  // over.
  for (const Index* rows : {&m_byKey, &m_byName}) {
    if (const auto found = rows->find(keyOrName); found != rows->end() && found->second) return Value{found->second};
  }
  return std::nullopt;
}

std::string Table::describeMissing(const std::string& keyOrName) const {
  if (m_keyColumn.empty()) return m_name + " has no \"key\" to find a row by";
  // Asked after find gave nothing, so a name that is in the index can only be a shared one.
  return fmt::format("{} has {} {}", m_name, m_byName.contains(keyOrName) ? "several rows" : "no row", inQuotes(keyOrName));
}

std::optional<Value> Table::keyOf(const std::string& keyOrName) {
  const std::optional<Value> row = find(keyOrName);
  // Lets a source refer to a row by name while the referring cell receives its key.
  return row ? row->lookup()->find(m_keyColumn) : std::nullopt;
}

const Json* Table::referenceOf(const std::string& column) const {
  const auto found = m_references.find(column);
  return found == m_references.end() ? nullptr : found->second;
}

Table* Table::sibling(const std::string& name) const {
  const auto found = m_all.find(name);
  return found == m_all.end() ? nullptr : found->second.get();
}

void Table::report(const Place& place, const std::string& message) {
  // Rows complain through here too, so they share the limit with their table.
  if (++m_complaints <= kMostComplaints) m_problems.report(place, message);
}

}  // namespace packer
