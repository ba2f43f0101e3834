#pragma once

#include <rapidjson/fwd.h>

#include <string_view>
#include <vector>

/// A table is stored as its JSON text with this added to every byte.
inline constexpr unsigned char kTableScramble = 73;

/// Loads the table "AllData/NAME.json" from its scrambled file "AllData/NAME.nosj", found through the search paths.
/// On failure the document keeps what it held, since a reader may load several tables into one. Most readers want
/// `DataTable` instead.
bool GetDataFromJson(std::string_view name, rapidjson::Document& document);

/// Loads a plain JSON file, by absolute path or through the search paths. On failure the document keeps what it held.
bool GetNormalJson(std::string_view name, rapidjson::Document& document);

/// Replaces the list by a JSON array's integers. Any other element reads as 0, any other value as an empty array.
void parseIntArrayFromJson(std::vector<int>& list, const rapidjson::Value& value);
