/*
 * Every typed read goes through one column search and then tests the value's type, falling back to
 * 0 or empty. Rows hold only a pointer into the document, so they must not be used once it is gone
 * or the values they point at have moved.
 */
#include "data/JsonRow.h"

#include <rapidjson/document.h>

#include "data/JsonFile.h"

std::vector<JsonRow> JsonRow::listOf(const rapidjson::Value& array) {
  if (!array.IsArray()) return {};
  return std::vector<JsonRow>(array.Begin(), array.End());
}

int JsonRow::integer(std::string_view column) const {
  const rapidjson::Value* value = find(column);
  // A number written with a fraction or beyond 32 bits fails `IsInt` and reads as 0.
  return value && value->IsInt() ? value->GetInt() : 0;
}

int JsonRow::integer(std::string_view stem, int number) const { return integer(std::string(stem) + std::to_string(number)); }

double JsonRow::real(std::string_view column) const {
  const rapidjson::Value* value = find(column);
  return value && value->IsNumber() ? value->GetDouble() : 0.0;
}

std::string JsonRow::text(std::string_view column) const {
  const rapidjson::Value* value = find(column);
  return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength()) : std::string();
}

std::vector<int> JsonRow::integers(std::string_view column) const {
  std::vector<int> list;
  if (const rapidjson::Value* value = find(column)) parseIntArrayFromJson(list, *value);
  return list;
}

const rapidjson::Value* JsonRow::find(std::string_view column) const {
  if (!m_value || !m_value->IsObject()) return nullptr;
  // The scan goes in document order, so of two members with the same name the first counts.
  for (const auto& member : m_value->GetObject()) {
    if (column == std::string_view(member.name.GetString(), member.name.GetStringLength())) return &member.value;
  }
  return nullptr;
}
