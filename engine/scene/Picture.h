#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Texture.h"

namespace engine {

/// An image file, or a part of one. It is a cheap value that shares the ownership of its texture with the cache.
struct Picture {
  std::shared_ptr<Texture> texture;
  Rect area;  ///< In the texture's pixels, from its top left.

  /// Loads through the cache. An empty path gives the empty picture, which draws nothing; so does a missing file, which is
  /// reported.
  static Picture load(std::string_view path);
  /// `load` with the path already looked up in the search paths, as `files::fullPath` gives it.
  static Picture load(std::string_view path, const std::string& fullPath);
  /// A frame that `addSpriteFrames` has named.
  static Picture frame(std::string_view name);

  explicit operator bool() const { return texture != nullptr; }
  Size size() const { return area.size; }
  /// `inner` is measured from this picture's top left.
  Picture part(Rect inner) const { return {texture, {area.origin + inner.origin, inner.size}}; }
};

/// Hands the picture's texture, a sheet where it lies on one, to the loader, so that the screen that first draws it only
/// uploads it, or, `Readied::Uploaded`, finds it uploaded. For what the next screen is sure to show, while this one stands.
void preparePicture(std::string_view path, Readied readied = Readied::Decoded);

/// Has the first drawing make, and keep, a texture of the size of the sheet on which the pictures of this folder lie (see
/// `Texture::reserveSpare`), for a big sheet that a moving screen will be the first to draw. Nothing when none lies on one.
void reserveSheetTexture(std::string_view folder);

/// Reads a property list whose "frames" dictionary gives the picture file of each frame name.
void addSpriteFrames(std::string_view listPath);

/// Empty the caches. Pictures that are still in use stay whole.
void purgeSpriteFrames();
void purgeTextures();

}  // namespace engine
