#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>

#include "engine/armature/ArmatureData.h"

namespace engine {

/// Reads an armature file and its pictures. A file that is missing or malformed is reported, with the key at fault.
std::optional<ArmatureData> readArmatureFile(std::string_view path);

/// An armature file's JSON, parsed: what reading it costs before its pictures are looked up.
struct ParsedArmatureFile {
  bool isFound = false;
  std::shared_ptr<rapidjson::Document> document;
};
/// Reads and parses the file at a full path and reports nothing, so that any thread may call it.
ParsedArmatureFile parseArmatureFile(const std::string& fullPath);
/// `readArmatureFile` with the file read and parsed already.
std::optional<ArmatureData> readArmatureFile(std::string_view path, const ParsedArmatureFile& parsed);

}  // namespace engine
