/*
 * Packs small JSON tables and compares either the complaints or the exact packed text. The fixture
 * writes a shared pets table first; a test then hands packTable the text of one more table, t, and
 * gets back what run() reports. After a clean run, packed() reads t from the output as plain JSON.
 */
#include "tests/packer/Packing.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Tables : public Packing {
protected:
  void SetUp() override {
    source("zoo/tables/pets.json", R"({"pets": {"sheet": true, "key": "id", "columns": ["id", "name", "legs"],
                                       "rows": [[7, "Owl", 2], [9, "Fox", 4], [10, "Twin", 2], [11, "Twin", 2]]}})");
  }

  std::vector<std::string> packTable(const std::string& table) {
    source("farm/tables/t.json", "{\"t\": " + table + "}");
    return run();
  }

  std::string packed() const {
    std::string text = output("AllData/t.nosj").value_or("");
    // Packed bytes are stored 73 higher than the plain text. A missing output becomes an empty
    // string, which fails the comparison.
    for (char& byte : text) byte = static_cast<char>(byte - 73);
    return text;
  }
};

// Row numbers run on across blocks: the third row gets id 103 although a "for" block makes it. Row
// 2 replaces _base by 1, so its price is 2, and its one-element list leaves slot2 at 0. The range
// from 3 to pet.legs is empty for pets with 2 legs and gives 3 and 4 for Fox, of which "if" keeps
// 4. Names with a leading underscore are not written out.
TEST_F(Tables, BlocksExpandInOrderAndRowsOverrideTheirDefaults) {
  EXPECT_THAT(packTable(R"({
    "defaults": {"id": "=100 + row", "price": "=_base * 2", "_base": 5, "slot1..2": "=id + #"},
    "columns": ["name"],
    "rows": [
      "é",
      ["b", {"_base": 1, "slot1..2": [8]}],
      {"for": {"pet": "pets", "leg": [3, "=pet.legs"]}, "if": "=leg != 3", "rows": ["{pet.name} {leg}"]}]})"),
              IsEmpty());
  EXPECT_EQ(packed(), R"([{"id":101,"price":10,"slot1":102,"slot2":103,"name":"é"},)"
                      R"({"id":102,"price":2,"slot1":8,"slot2":0,"name":"b"},)"
                      R"({"id":103,"price":10,"slot1":104,"slot2":105,"name":"Fox 4"}])");
  EXPECT_FALSE(output("AllData/pets.nosj"));
}

TEST_F(Tables, FormulasComputeLikeC) {
  // Division truncates toward zero: -7 / 2 * 10 + 7 % 4 is -30 + 3. The untaken branch of ?: is
  // not evaluated, or the division by zero would be reported. Indexes count from 1, and one past
  // the end reads as 0.
  const std::pair<std::string, std::string> cases[] = {
      {"2 + 3 * 4 - -1", "15"},
      {"20 - 5 - 3", "12"},
      {"-7 / 2 * 10 + 7 % 4", "-27"},
      {"1 + 1 == 2 && 3 <= 2 || 4 >= 4", "1"},
      {"0 ? 1 : 2 < 1 ? 2 : 3", "3"},
      {"has(pets, 8) ? pets[8].legs / 0 : 'none'", "\"none\""},
      {"pets.Fox.legs * pets[7].legs", "8"},
      {"[min(4, 2), max(4, 2), len([1, 1, 1]), [5, 6][2], [5, 6][3]]", "[2,4,3,6,0]"},
  };
  for (const auto& [formula, expected] : cases) {
    EXPECT_THAT(packTable(R"({"rows": [{"x": "=)" + formula + "\"}]}"), IsEmpty()) << formula;
    EXPECT_EQ(packed(), "[{\"x\":" + expected + "}]") << formula;
  }
}

TEST_F(Tables, ReferencesTurnNamesIntoKeys) {
  EXPECT_THAT(packTable(R"({
    "key": "id",
    "references": {"pet1..3": "pets", "herd": "pets", "any": "=_table"},
    "rows": [{"id": 3, "name": "Me", "pet1..3": ["Fox", 7], "herd": ["Owl", "Fox"], "_table": "t", "any": "Me"}]})"),
              IsEmpty());
  // Names become keys (Fox 9, Owl 7), a key stays as it is, and the unfilled pet3 is 0 without a
  // complaint. The table for "any" comes from the row itself, here t, where "Me" has key 3.
  EXPECT_EQ(packed(), R"([{"id":3,"name":"Me","pet1":9,"pet2":7,"pet3":0,"herd":[7,9],"any":3}])");
}

TEST_F(Tables, ABrokenReferenceIsNamedOnceWithFileLineAndRow) {
  // The default for legs looks up the same missing row 8, yet ElementsAre accepts just the one
  // complaint about the reference.
  EXPECT_THAT(packTable(R"({"references": {"pet": "pets"}, "defaults": {"legs": "=pets[pet].legs"}, "rows": [
                             {"pet": 7},
                             {"pet": 8}]})"),
              ElementsAre(R"(farm/tables/t.json:3: t row 2: "pet": pets has no row "8")"));
}

TEST_F(Tables, MistakesAreReported) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"references": {"a": "pets"}, "rows": [{"a": "Twin"}]})", "several rows \"Twin\""},
      {R"({"references": {"a": "pest"}, "rows": [{"a": 7}]})", "no table \"pest\""},
      {R"({"references": {"b": "pets"}, "rows": [{"a": 7}]})", "no column \"b\""},
      {R"({"files": ["icon{a}.png"], "rows": [{"a": 1}]})", "the package has no \"icon1.png\""},
      {R"({"key": "a", "rows": [{"a": 1}, {"a": 1}]})", "row 2: an earlier row has the key 1"},
      {R"({"rows": [{"a": 1}, {"a": 1, "b": 2}]})", "\"b\" is no column of the first row"},
      {R"({"rows": [{"a": 1, "b": 2}, {"a": 1}]})", "\"b\" is missing"},
      {R"({"rows": [{"a": 1}, {"a": "1"}]})", "another type"},
      {R"({"columns": ["a", "b"], "rows": [[1]]})", "1 values for 2 columns"},
      {R"({"rows": [{"a1..2": [1, 2, 3]}]})", "too long"},
      {R"({"rows": [{"a": 1.5}]})", "whole number"},
      {R"({"rows": [{"a": "=b", "b": "=a"}]})", "depends on itself"},
      {R"({"key": "a", "rows": [{"a": "=t[1].a"}]})", "depends on itself"},
      {R"({"for": {"r": "t"}})", "depends on its own rows"},
      {R"({"for": {"n": [1, 2000000000]}})", "must run over"},
      {R"({"rows": [{"a": "=1 / 0"}]})", "division by zero"},
      {R"({"rows": [{"a": "=65536 * 65536"}]})", "too large"},
      {R"({"rows": [{"a": "=[1][0]"}]})", "count from 1"},
      {R"({"rows": [{"a": "=(1 + 2"}]})", "is missing"},
      {R"({"rows": [{"a": "=1 2"}]})", "unexpected \"2\""},
      {R"({"rows": [{"a": "Hello {nobody}"}]})", "\"nobody\" is no variable"},
      {R"({"rows": [{"a": "=[pets.Fox]"}]})", "whole row"},
      {R"({"row": []})", "\"row\""},
      {"5", "farm/tables/t.json:1"},
  };
  // Contains lets further complaints stand beside the expected one.
  for (const auto& [table, complaint] : cases) EXPECT_THAT(packTable(table), Contains(HasSubstr(complaint))) << table;
}

}  // namespace
