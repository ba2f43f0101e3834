#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Geometry.h"
#include "engine/scene/Coverage.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct PendingPixels;

/// Pixels on the graphics card. Pictures and the cache share its ownership.
///
/// It keeps the file's bytes and decodes them when it is first drawn. So what is never seen costs next to nothing, and a
/// lost graphics context needs no file that may have gone since. What is loaded ahead of its use can be `prepare`d, and is then
/// decoded away from the frames.
class Texture {
public:
  /// Null when the bytes are neither a PNG nor a JPEG.
  static std::shared_ptr<Texture> fromEncoded(std::string name, std::string bytes);
  /// A clear one, to `write` into.
  explicit Texture(Size size);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  Size size() const { return m_size; }
  /// The path that it was loaded from; empty for one that is written into.
  const std::string& name() const { return m_name; }
  bool isEncodedFrom(std::string_view bytes) const { return m_encoded && *m_encoded == bytes; }
  /// The uploaded form, in colour or in greys, with premultiplied alpha. Null when it cannot be made.
  SDL_Texture* handle(SDL_Renderer* renderer, bool grey);
  void write(SDL_Renderer* renderer, SDL_Surface* pixels, int x, int y);
  /// Has the loader's threads decode the colour form, or the grey one, so that drawing it so for the first time only uploads
  /// it. A picture that is drawn before the loader has started on it is decoded where it is drawn, as if never prepared; one
  /// that the loader is decoding at that moment is waited for, which is sooner than decoding it again.
  void prepare(bool grey = false);
  /// True when drawing it in colour for the first time decodes nothing: it is uploaded, or written into, or cannot be drawn, or
  /// the loader has done with what was prepared.
  bool isDecoded() const;
  /// Where its pixels are clear and where opaque; null until it is first uploaded, and for one that is written into.
  const Coverage* coverage() const { return m_coverage.get(); }
  /// Waits until the loader has decoded all that was prepared so far.
  static void awaitPrepared();
  /// Decodes side by side, on a few threads, what drawing these for the first time would decode one after the other: a screen
  /// that opens often draws from several sheets that it is the first to use. Each is in colour or in greys.
  static void decodeTogether(std::span<const std::pair<Texture*, bool>> wanted);

  /// Drops the uploaded form of every texture; each is uploaded again when it is next drawn.
  static void unloadAll();

private:
  struct FreeSurface {
    void operator()(SDL_Surface* surface) const;
  };

  SDL_Texture* upload(SDL_Renderer* renderer, bool grey);
  void unload();

  Size m_size;
  std::string m_name;
  std::shared_ptr<const std::string> m_encoded;  ///< Null for a texture that is written into.
  std::array<std::shared_ptr<PendingPixels>, 2> m_prepared;
  std::array<SDL_Texture*, 2> m_handles{};
  std::array<std::unique_ptr<SDL_Surface, FreeSurface>, 2> m_decoded;  ///< What `decodeTogether` made, until it is uploaded.
  std::unique_ptr<const Coverage> m_coverage;
  bool m_broken = false;
};

}  // namespace engine
