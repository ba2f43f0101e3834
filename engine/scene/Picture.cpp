#include "engine/scene/Picture.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/scene/Texture.h"

namespace engine {
namespace {

constexpr std::string_view kAtlasIndex = "atlases/index.txt";

/// By full path, so that a file that was downloaded a moment ago wins over the packaged one in the cache.
std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
std::map<std::string, Picture, std::less<>> frames;
/// What a purge let go of, for as long as pictures still use it. Loading the same bytes again shares it, so that a screen that
/// outlives a purge does not get a second copy of a whole sheet, drawn apart from the first.
std::unordered_map<std::string, std::weak_ptr<Texture>> released;

/// Where the package's index of atlases says that a picture lies.
struct AtlasPlace {
  std::string sheet;  ///< Relative to the index's folder.
  Rect area;
};

/// The index of the atlases that the search paths lead to first. A picture is taken from its atlas only while its own file is
/// found in the index's folder too: a file that was downloaded since, into a folder searched earlier, is newer than the atlas.
struct Atlases {
  std::vector<std::string> searchPaths;
  std::string folder;
  std::unordered_map<std::string, AtlasPlace> places;
  bool isRead = false;

  /// Each line is "SHEET X Y WIDTH HEIGHT PATH", the rectangle in the sheet's pixels from its top left.
  void read() {
    *this = {};
    searchPaths = files::searchPaths();
    isRead = true;
    const std::string indexPath = files::fullPath(kAtlasIndex);
    const std::optional<std::string> index = files::read(indexPath);
    if (!index) return;
    folder = indexPath.substr(0, indexPath.size() - kAtlasIndex.size());
    std::string_view rest = *index;
    while (!rest.empty()) {
      const std::string_view line = rest.substr(0, rest.find('\n'));
      rest.remove_prefix(std::min(rest.size(), line.size() + 1));
      if (auto place = parse(line)) places.insert_or_assign(std::move(place->first), std::move(place->second));
    }
  }

  static std::optional<std::pair<std::string, AtlasPlace>> parse(std::string_view line) {
    const auto word = [&line] {
      const std::string_view taken = line.substr(0, line.find(' '));
      line.remove_prefix(std::min(line.size(), taken.size() + 1));
      return taken;
    };
    const std::string_view sheet = word();
    float numbers[4];
    for (float& number : numbers) {
      const std::string_view text = word();
      if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{} || number < 0) return std::nullopt;
    }
    if (sheet.empty() || line.empty()) return std::nullopt;
    return std::pair{std::string(line), AtlasPlace{std::string(sheet), {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}}}};
  }

  /// Reads the index again when the search paths have changed since.
  void refresh() {
    if (!isRead || searchPaths != files::searchPaths()) read();
  }

  const AtlasPlace* find(std::string_view path, const std::string& fullPath) {
    refresh();
    const auto found = places.find(std::string(path));
    if (found == places.end()) return nullptr;
    const bool isOwnFile = fullPath.size() == folder.size() + path.size() && fullPath.starts_with(folder);
    return isOwnFile || !files::exists(fullPath) ? &found->second : nullptr;
  }
};

Atlases atlases;

/// Through the cache; null, and reported, when the file is missing or is no picture.
std::shared_ptr<Texture> textureAt(std::string_view path, const std::string& fullPath) {
  auto found = textures.find(fullPath);
  if (found != textures.end()) return found->second;
  std::string bytes = files::read(fullPath).value_or("");
  if (const auto old = released.find(fullPath); old != released.end()) {
    std::shared_ptr<Texture> alive = old->second.lock();
    released.erase(old);
    if (alive && alive->isEncodedFrom(bytes)) return textures.emplace(fullPath, std::move(alive)).first->second;
  }
  auto texture = Texture::fromEncoded(std::string(path), std::move(bytes));
  if (!texture) {
    reportMissing("picture", path);
    return nullptr;
  }
  return textures.emplace(fullPath, std::move(texture)).first->second;
}

}  // namespace

Picture Picture::load(std::string_view path) { return path.empty() ? Picture{} : load(path, files::fullPath(path)); }

Picture Picture::load(std::string_view path, const std::string& fullPath) {
  if (path.empty()) return {};
  if (const AtlasPlace* place = atlases.find(path, fullPath)) {
    // A sheet that cannot be read leaves its pictures to their own files.
    const std::string sheetPath = atlases.folder + place->sheet;
    const auto sheet = textures.contains(sheetPath) || files::exists(sheetPath) ? textureAt(place->sheet, sheetPath) : nullptr;
    if (sheet) return {sheet, place->area};
  }
  const std::shared_ptr<Texture> texture = textureAt(path, fullPath);
  return texture ? Picture{texture, {{}, texture->size()}} : Picture{};
}

void preparePicture(std::string_view path, Readied readied) {
  if (const Picture picture = Picture::load(path)) picture.texture->prepare(false, readied);
}

void reserveSheetTexture(std::string_view folder) {
  const std::string prefix = std::string(folder) + '/';
  atlases.refresh();
  const auto onSheet = std::ranges::find_if(atlases.places, [&](const auto& place) { return place.first.starts_with(prefix); });
  if (onSheet == atlases.places.end()) return;
  if (const Picture picture = Picture::load(onSheet->first)) Texture::reserveSpare(picture.texture->size());
}

Picture Picture::frame(std::string_view name) {
  const auto found = frames.find(name);
  if (found != frames.end()) return found->second;
  reportMissing("sprite frame", name);
  return {};
}

void addSpriteFrames(std::string_view listPath) {
  const auto list = PropertyList::load(listPath);
  if (!list) return;
  for (const PropertyList& frame : (*list)["frames"].items()) frames[frame.key()] = Picture::load(frame.asString());
}

void purgeSpriteFrames() { frames.clear(); }

void purgeTextures() {
  std::erase_if(released, [](const auto& entry) { return entry.second.expired(); });
  for (auto& [path, texture] : textures) released.insert_or_assign(path, texture);
  textures.clear();
  // An update may have brought a new index with new sheets.
  atlases = {};
}

}  // namespace engine
