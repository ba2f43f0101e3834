/*
 * Builds a temporary copy of a game package in which links stand for the original files and only
 * the item table is rewritten. The constructor does it all in order: link, unscramble and parse
 * the table, collect its non-currency rows, append altered copies of them until enough kinds
 * exist, then scramble and write the result. A step that fails aborts the program, so a
 * constructed object has a complete table.
 */
#include "bench/game/HoardPackage.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/JsonFile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kItemTable = "AllData/st_prop.nosj";
/// The ids up to this one are the currencies, which the bag does not show.
constexpr int kLastCurrencyId = 99;
/// Far above any id of the sample tables.
constexpr int kFirstMadeUpId = 90001;
/// What a made-up kind does: nothing, as a material, so that no screen offers to use it.
constexpr int kMaterialEffect = 14;

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "the collector's package: %s\n", why.c_str());
  std::abort();
}

// Shifts each byte by the same amount, so -1 undoes on reading what +1 applies on writing.
std::string scrambled(std::string text, int sign) {
  for (char& byte : text) byte = static_cast<char>(byte + sign * kTableScramble);
  return text;
}

bool isCurrency(int id) { return id <= kLastCurrencyId; }

}  // namespace

HoardPackage::HoardPackage(const std::string& packageFolder, int itemKinds) {
  const fs::path package = packageFolder;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(package, error)) {
    if (entry.path().filename() != "AllData")
      fs::create_directory_symlink(entry.path(), path() + entry.path().filename().string());
  }
  // A real folder, since through a linked one the entries made below would land in the source
  // package.
  fs::create_directory(path() + "AllData");
  for (const fs::directory_entry& entry : fs::directory_iterator(package / "AllData", error)) {
    if (entry.path().filename() != fs::path(kItemTable).filename()) {
      fs::create_symlink(entry.path(), path() + "AllData/" + entry.path().filename().string());
    }
  }
  if (error) fail(error.message());

  std::ifstream file(package / kItemTable, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (!file) fail(std::string("no ") + kItemTable);
  rapidjson::Document table;
  const std::string text = scrambled(bytes.str(), -1);
  if (table.Parse(text.data(), text.size()).HasParseError() || !table.IsArray()) fail("the item table cannot be read");

  // These point into the table's own array, which may move when it grows; new rows therefore wait
  // in `madeUp` until the copying is over.
  std::vector<rapidjson::Value*> models;
  for (rapidjson::Value& row : table.GetArray()) {
    const int id = row["config_id"].GetInt();
    if (isCurrency(id)) continue;
    m_itemIds.push_back(id);
    models.push_back(&row);
  }
  if (models.empty()) fail("the item table has no items");

  auto& allocator = table.GetAllocator();
  std::vector<rapidjson::Value> madeUp;
  // With 150 kinds of its own and 200 wanted, n runs from 0 to 49 and the ids from 90001 to 90050.
  // With enough kinds already, nothing is added.
  for (int n = 0; static_cast<int>(m_itemIds.size()) < itemKinds; ++n) {
    const int id = kFirstMadeUpId + n;
    const rapidjson::Value& model = *models[n % models.size()];
    rapidjson::Value row(model, allocator);
    const std::string name = std::string(model["name"].GetString()) + " Cast " + std::to_string(n + 1);
    row["config_id"] = id;
    // The allocator takes a copy of the text, because `name` ends with this pass.
    row["name"].SetString(name.c_str(), static_cast<rapidjson::SizeType>(name.size()), allocator);
    row["desc"].SetString("A keepsake of a long journey. It does nothing.", allocator);
    row["effect"] = kMaterialEffect;
    row["can_use"] = 0;
    row["can_rob"] = 0;
    row["param1"] = 0;
    row["param2"] = 0;
    row["chips"].SetArray();
    row["fragments"].SetArray();
    madeUp.push_back(std::move(row));
    m_itemIds.push_back(id);
  }
  for (rapidjson::Value& row : madeUp) table.PushBack(row, allocator);

  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  table.Accept(writer);
  m_folder.write(kItemTable, scrambled(std::string(buffer.GetString(), buffer.GetSize()), 1));
}
