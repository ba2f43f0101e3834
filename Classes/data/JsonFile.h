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

/// Has a few helper threads read and parse the tables named, or, when none is, every table that the search paths hold, in the
/// background, so that `GetDataFromJson` then only takes what they have parsed: the login reads its tables while it waits for
/// the server. A table that no helper has
/// reached yet is read where it is asked for, one that a helper is at work on is waited for. Each table is taken once; later
/// readings go to the file. Starting again drops what the last start read and nobody took.
void readTablesAhead(const std::vector<std::string_view>& names = {});
/// Drops what was read ahead and not taken, and stops the helpers without waiting for them: each ends once it has parsed
/// the table that it is at. The process waits for them as it exits.
void forgetTablesReadAhead();

/// Loads a plain JSON file, by absolute path or through the search paths. On failure the document keeps what it held.
bool GetNormalJson(std::string_view name, rapidjson::Document& document);

/// Replaces the list by a JSON array's integers. Any other element reads as 0, any other value as an empty array.
void parseIntArrayFromJson(std::vector<int>& list, const rapidjson::Value& value);
