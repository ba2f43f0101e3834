#include "data/JsonFile.h"

#include <rapidjson/document.h>

#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

constexpr std::string_view kTableExtension = ".nosj";

std::string storedName(std::string name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name.append(kTableExtension) : name.replace(dot, kTableExtension.size(), kTableExtension);
}

/// Replaces the document only by valid JSON. Files can be downloaded, so their nesting must not use the stack.
bool parseInto(rapidjson::Document& document, const std::string& text) {
  rapidjson::Document parsed;
  if (parsed.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError()) return false;
  document.Swap(parsed);
  return true;
}

}  // namespace

bool GetDataFromJson(std::string_view name, rapidjson::Document& document) {
  const std::string tableName(name);
  engine::log("---------->start load json %s<---------------------", tableName.c_str());
  const std::string path = engine::files::fullPath(storedName(tableName));
  engine::log("jsonpath:%s", path.c_str());

  std::string text = engine::files::read(path).value_or("");
  for (char& byte : text) byte = static_cast<char>(byte - kTableScramble);
  const bool loaded = parseInto(document, text);
  engine::log("====================>end load json %s<=====================", tableName.c_str());
  return loaded;
}

bool GetNormalJson(std::string_view name, rapidjson::Document& document) {
  const std::string fileName(name);
  engine::log("------------->start load json %s<------------------------", fileName.c_str());
  const bool loaded = parseInto(document, engine::files::read(fileName).value_or(""));
  engine::log("=====================>end load json %s<========================", fileName.c_str());
  return loaded;
}

void parseIntArrayFromJson(std::vector<int>& list, const rapidjson::Value& value) {
  list.clear();
  if (!value.IsArray()) return;
  for (const rapidjson::Value& element : value.GetArray()) list.push_back(element.IsInt() ? element.GetInt() : 0);
}
