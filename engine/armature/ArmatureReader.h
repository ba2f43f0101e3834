#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

/// Pictures that were looked up, by path.
using PictureLookups = std::map<std::string, Picture, std::less<>>;

/// Reads an armature file and its pictures. A file that is missing or malformed is reported, with the key at fault. Its
/// pictures are looked up each once; with `shared`, once for all the files read with it, which share many of them.
std::optional<ArmatureData> readArmatureFile(std::string_view path, PictureLookups* shared = nullptr);

/// An armature file read and built but for its pictures, which only the frames' thread may look up: what reading it costs
/// away from the frames.
struct ArmatureShape {
  bool isFound = false;
  /// Why the file is malformed, as it is reported; empty for a sound one.
  std::string fault;
  /// Its parts have neither picture nor place yet.
  ArmatureData data;
  /// For each part, the path of its picture and where its anchor lies in it.
  std::vector<std::pair<std::string, Vec2>> pictures;
  /// Where the search paths that it was read with find each part's picture: empty when it was read without them, or they
  /// have changed since.
  std::vector<std::string> pictureFullPaths;
};
/// Reads and builds the file at a full path and reports nothing, so that any thread may call it. With the search paths of
/// the moment, it also finds where each picture lies, which asks the file system and so is worth doing away from the frames.
ArmatureShape readArmatureShape(const std::string& fullPath, const std::vector<std::string>* searchPaths = nullptr);
/// `readArmatureFile` with the file read and built already: it looks up the pictures, each once.
std::optional<ArmatureData> readArmatureFile(std::string_view path, ArmatureShape shape, PictureLookups* shared = nullptr);

}  // namespace engine
