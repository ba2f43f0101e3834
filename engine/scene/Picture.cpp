#include "engine/scene/Picture.h"

#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/scene/Texture.h"

namespace engine {
namespace {

/// By full path, so that a file that was downloaded a moment ago wins over the packaged one in the cache.
std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
std::map<std::string, Picture, std::less<>> frames;

}  // namespace

Picture Picture::load(std::string_view path) {
  if (path.empty()) return {};
  const std::string fullPath = files::fullPath(path);
  auto found = textures.find(fullPath);
  if (found == textures.end()) {
    auto texture = Texture::fromEncoded(std::string(path), files::read(fullPath).value_or(""));
    if (!texture) {
      reportMissing("picture", path);
      return {};
    }
    found = textures.emplace(fullPath, std::move(texture)).first;
  }
  return {found->second, {{}, found->second->size()}};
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

void purgeTextures() { textures.clear(); }

}  // namespace engine
