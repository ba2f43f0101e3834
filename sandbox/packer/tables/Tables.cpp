/*
 * Turns each defined table into a packed file: the definitions are gathered from the source files,
 * a Table is made for each, and its rows are computed to JSON records, compared with the first
 * row, dumped and scrambled. Mistakes are reported and do not stop the work, so one run can show
 * many of them. The Table objects must all exist before the first row is computed, because they
 * share one TableSet.
 */
#include "sandbox/packer/tables/Tables.h"

#include "sandbox/packer/core/Definitions.h"
#include "sandbox/packer/tables/Table.h"

namespace packer {
namespace {

/// Such a column is there for formulas and stays out of the package.
bool isPrivate(const std::string& column) { return column.starts_with('_'); }

// A failed value and a lookup both become null, for which `checkSameColumns` skips the comparison
// of types.
Json toJson(const Value& value) {
  if (value.number()) return static_cast<double>(*value.number());
  if (value.text()) return *value.text();
  if (!value.list()) return {};
  Json items = Json::array();
  for (const Value& item : *value.list()) items.push(toJson(item));
  return items;
}

// Goes into nested lists, since `toJson` would quietly turn a lookup inside one into null.
bool holdsLookup(const Value& value) {
  return value.lookup() || (value.list() && std::ranges::any_of(*value.list(), holdsLookup));
}

Json computeRow(Row& row) {
  Json record = Json::object();
  for (const std::string& column : row.columns()) {
    // Found before the private check, so that a mistake in a private column comes to light too.
    const Value value = *row.find(column);
    if (isPrivate(column)) continue;
    if (holdsLookup(value)) row.report(inQuotes(column) + " holds a whole row or table");
    record.members().push_back({column, toJson(value)});
  }
  return record;
}

/// The client reads a misspelt or mistyped column as 0 without a word, so it has to be caught here.
void checkSameColumns(const Json& record, const Json& first, const Row& row) {
  for (const auto& [column, value] : record.members()) {
    const Json* model = first.find(column);
    if (!model) {
      row.report(inQuotes(column) + " is no column of the first row");
    } else if (!value.isNull() && !model->isNull() && value.type() != model->type()) {
      row.report(inQuotes(column) + " has another type in the first row");
    }
  }
  for (const JsonMember& model : first.members()) {
    if (!record.find(model.key)) row.report(inQuotes(model.key) + " is missing");
  }
}

void checkFiles(const Table& table, Row& row, const Package& package) {
  for (const Json& file : table.files()) {
    const Value path = row.evaluate(file, "files");
    if (!path.failed() && !package.contains(path.toText())) row.report("the package has no " + inQuotes(path.toText()));
  }
}

std::string scramble(std::string text) {
  // Wraps around at 256: 'A' (65) becomes 138, and 200 becomes 17.
  for (char& byte : text) byte = static_cast<char>(byte + kTableScramble);
  return text;
}

void packTable(Table& table, Package& package) {
  table.checkKeys();
  Json records = Json::array();
  for (Row& row : table.rows()) {
    records.push(computeRow(row));
    checkSameColumns(records.items().back(), records.items().front(), row);
    checkFiles(table, row, package);
  }
  // A sheet is computed and checked like the others but gets no file.
  if (!table.isSheet()) package.write("AllData/" + table.name() + ".nosj", scramble(records.dump()), table.place());
}

}  // namespace

void packTables(Job& job) {
  Definitions sources("table", job.problems);
  for (const SourceFile& file : job.sources.under("tables")) {
    if (const std::optional<Json> tables = job.sources.readJson(file)) sources.addAll(*tables);
  }

  TableSet tables;
  for (const auto& [name, source] : sources.all()) tables[name] = std::make_unique<Table>(name, source, tables, job.problems);
  for (const auto& [name, table] : tables) packTable(*table, job.package);
}

}  // namespace packer
