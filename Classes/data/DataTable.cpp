/*
 * Loads a JSON array into rows; both members are set together, so a missing file or a non-array
 * leaves an empty, unloaded table.
 */
#include "data/DataTable.h"

#include <rapidjson/document.h>

#include "data/JsonFile.h"
#include "engine/core/Log.h"

DataTable::DataTable(std::string_view name, const char* failureNote) {
  auto document = std::make_shared<rapidjson::Document>();
  if (GetDataFromJson(name, *document) && document->IsArray()) {
    m_rows = JsonRow::listOf(*document);
    m_document = std::move(document);
  } else if (failureNote) {
    engine::log("%s", failureNote);
  }
}
