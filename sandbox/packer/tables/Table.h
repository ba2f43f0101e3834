#pragma once

#include <deque>
#include <map>
#include <memory>
#include <span>

#include "sandbox/packer/core/Fields.h"
#include "sandbox/packer/tables/Row.h"

namespace packer {

class Table;
using TableSet = std::map<std::string, std::unique_ptr<Table>>;

/// One table source, which expands into its rows when they are first needed. The tables step owns all of them together.
class Table : public Lookup {
public:
  /// The source and the set, which is where other tables are found, must outlive it.
  Table(std::string name, const Json& source, const TableSet& all, Problems& problems);

  const std::string& name() const { return m_name; }
  const Place& place() const { return m_source.place(); }
  /// A sheet only serves other tables and is not packed.
  bool isSheet() const { return m_isSheet; }
  /// The paths, as texts with formulas, that the package must hold for each row.
  std::span<const Json> files() const { return m_files; }

  std::deque<Row>& rows();
  /// Reports a key that two rows share.
  void checkKeys() { index(); }

  /// The row with this key or this name.
  std::optional<Value> find(const std::string& keyOrName) override;
  std::string describeMissing(const std::string& keyOrName) const override;
  std::optional<Value> keyOf(const std::string& keyOrName);

  /// What names the table that a column refers to; nullptr for a column that is no reference.
  const Json* referenceOf(const std::string& column) const;
  Table* sibling(const std::string& name) const;
  void report(const Place& place, const std::string& message);

private:
  /// The parts of a table or of a block inside it.
  struct Block {
    explicit Block(Fields& fields);

    std::span<const JsonMember> loops;
    const Json* condition;
    std::span<const JsonMember> defaults;
    const Json* columns;
    const Json* rows;
  };
  using Index = std::map<std::string, Row*>;

  void expand(const Block& block, size_t loop, Row outer, const Json* columns);
  std::vector<Value> loopValues(const JsonMember& loop, Row& scope);
  void addEntry(const Json& entry, Row row, const Json* columns);
  void addRow(Row row);
  void index();

  std::string m_name;
  const Json& m_source;
  const TableSet& m_all;
  Problems& m_problems;
  std::optional<Block> m_block;
  bool m_isSheet = false;
  bool m_keyRepeats = false;
  std::string m_keyColumn;
  std::string m_nameColumn;
  std::span<const Json> m_files;
  std::map<std::string, const Json*> m_references;

  bool m_expanded = false;
  bool m_expanding = false;
  bool m_indexed = false;
  std::deque<Row> m_rows;
  Index m_byKey;
  Index m_byName;  ///< A name that several rows share leads to none.
  int m_complaints = 0;
};

}  // namespace packer
