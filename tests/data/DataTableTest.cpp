/*
 * Tests how table files are found, unscrambled, parsed and read. DataTable and its rows answer
 * with zeros and empty texts where data is missing, while GetDataFromJson reports failure and
 * leaves the caller's document alone. Reading ahead must not change any answer, only where it
 * comes from.
 */
#include <rapidjson/document.h>

#include "data/DataTable.h"
#include "data/JsonFile.h"
#include "tests/data/DataTest.h"

using namespace testing;
using Tables = DataTest;

TEST_F(Tables, AreUnscrambledAndADownloadedOneComesFirst) {
  // Written as raw bytes instead of through scrambled(), so a changed scramble cannot cancel
  // itself out between writing and reading.
  writeFile(m_package + "AllData/st_a.nosj", "\xA4\xC4\x6B\xB7\x6B\x83\x80\xC6\xA6");  // [{"n":7}]
  // Whatever extension the name has, or none, the same .nosj file is opened.
  for (const char* name : {"AllData/st_a.json", "AllData/st_a.js", "AllData/st_a"}) EXPECT_EQ(DataTable(name)[0].integer("n"), 7);

  // The second byte of the middle dot is stored as 0.
  writeFile(m_writable + "AllData/st_a.nosj", scrambled(R"([{"name": "a·b"}])"));
  // The stored zero byte must not end the text, and the writable copy must win over the package's.
  EXPECT_EQ(DataTable("AllData/st_a.json")[0].text("name"), "a·b");
}

TEST_F(Tables, OneThatFailsLeavesTheDocumentAsItWas) {
  writeTable("good", "[{'n': 1}]");
  writeTable("empty", "");
  writeFile(m_package + "AllData/nul.nosj", std::string(1, '\0') + scrambled("[]"));
  writeTable("cut", "[{'n': 1}, {'n'");
  // A parser that calls itself for each bracket would run out of stack at this depth.
  writeTable("deep", std::string(200000, '['));
  // The document holds the good table before each failing read, so a parser writing straight into
  // it would be caught.
  for (const std::string name : {"absent", "empty", "nul", "cut", "deep"}) {
    rapidjson::Document document;
    ASSERT_TRUE(GetDataFromJson("AllData/good.json", document));
    EXPECT_FALSE(GetDataFromJson("AllData/" + name + ".json", document)) << name;
    ASSERT_TRUE(document.IsArray() && document.Size() == 1) << name;
    EXPECT_EQ(document[0]["n"].GetInt(), 1) << name;
  }

  writeTable("object", "{'n': 1}");
  // Valid JSON that is not an array counts as an empty table, and the given message goes to the
  // log.
  EXPECT_EQ(DataTable("AllData/object.json", "no good").size(), 0);
  EXPECT_THAT(m_log, Contains("no good"));
}

TEST_F(Tables, WhatIsMissingOrOfTheWrongTypeReadsAsNothing) {
  writeTable("st_a", "[{'n': '7', 'big': 5000000000, 'half': 0.5, 'name': 3, 'list': [1, 'x', 3], 'slot2': 9}, 42]");
  const DataTable table("AllData/st_a.json");
  const JsonRow row = table[0];
  // Nothing is converted: the text "7" is not a number here, 5000000000 does not fit an int, and
  // 0.5 is not cut to 0 but refused, as real() reads it.
  for (const char* column : {"n", "big", "half", "list", "absent"}) EXPECT_EQ(row.integer(column), 0) << column;
  EXPECT_EQ(row.text("name"), "");
  EXPECT_EQ(row.real("n"), 0);
  EXPECT_EQ(row.real("half"), 0.5);
  // The number is appended to the name, so this reads the column "slot2".
  EXPECT_EQ(row.integer("slot", 2), 9);
  // The bad entry becomes 0 and keeps its place, so later positions do not shift.
  EXPECT_THAT(row.integers("list"), ElementsAre(1, 0, 3));
  EXPECT_THAT(row.integers("name"), IsEmpty());
  // Position 1 holds the number 42 and not a row; the other two lie outside the table.
  for (const int position : {-1, 1, 2}) EXPECT_FALSE(table[position].has("n"));
}

TEST_F(Tables, ReadAheadReadAsTheFilesDoOnce) {
  writeTable("st_a", "[{'n': 1}]");
  writeFile(m_writable + "AllData/st_a.nosj", scrambled(R"([{"n": 2}])"));
  writeTable("st_b", "[{'n': 3}]");
  writeTable("cut", "[{'n'");
  writeTable("st_c", "[{'n': 5}]");
  readTablesAhead();

  EXPECT_EQ(DataTable("AllData/st_a.json")[0].integer("n"), 2);
  rapidjson::Document document;
  ASSERT_TRUE(GetDataFromJson("AllData/st_b.json", document));
  // The failed read must leave the rows of st_b in the document, which the next line checks.
  EXPECT_FALSE(GetDataFromJson("AllData/cut.json", document));
  EXPECT_EQ(document[0]["n"].GetInt(), 3);
  // What was taken, or changed since, or not taken before the helpers were stopped, is read from the file again.
  writeTable("st_b", "[{'n': 4}]");
  EXPECT_EQ(DataTable("AllData/st_b.json")[0].integer("n"), 4);
  writeTable("st_c", "[{'n': 66}]");
  // The 5 read ahead was not taken before the file changed, so it is stale and must not be
  // returned.
  EXPECT_EQ(DataTable("AllData/st_c.json")[0].integer("n"), 66);
  writeTable("st_d", "[{'n': 7}]");
  readTablesAhead();
  // Whether st_d was already read by now depends on timing; either way the answer must be the 8
  // written next.
  forgetTablesReadAhead();
  writeTable("st_d", "[{'n': 8}]");
  EXPECT_EQ(DataTable("AllData/st_d.json")[0].integer("n"), 8);
}
