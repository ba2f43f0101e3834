#include "engine/scene/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <optional>
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Renderer.h"

namespace engine {
namespace {

constexpr float kLongestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Never destroyed: caches release their textures while the process exits.
std::unordered_set<Texture*>& uploaded() {
  static auto& textures = *new std::unordered_set<Texture*>;
  return textures;
}

Surface decode(const std::string& bytes) {
  return {IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE), SDL_FreeSurface};
}

/// A big-endian number; 0 beyond the end.
Uint32 numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
  Uint32 number = 0;
  if (offset + length > bytes.size()) return 0;
  for (const unsigned char byte : bytes.substr(offset, length)) number = number << 8 | byte;
  return number;
}

/// A JPEG is a chain of segments, each a marker and a length; the one that starts the frame has the size.
Size jpegSize(std::string_view bytes) {
  constexpr Uint32 kBaselineFrame = 0xffc0;
  constexpr Uint32 kProgressiveFrame = 0xffc2;
  for (std::size_t at = 2; at < bytes.size(); at += 2 + numberAt(bytes, at + 2, 2)) {
    const Uint32 marker = numberAt(bytes, at, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) return {numberAt(bytes, at + 7, 2), numberAt(bytes, at + 5, 2)};
  }
  return {};
}

/// Reads only the header.
std::optional<Size> measure(std::string_view bytes) {
  Size size;
  if (bytes.starts_with("\x89PNG")) size = {numberAt(bytes, 16, 4), numberAt(bytes, 20, 4)};
  if (bytes.starts_with("\xff\xd8")) size = jpegSize(bytes);
  const auto isSound = [](float side) { return side > 0 && side <= kLongestSide; };
  return isSound(size.width) && isSound(size.height) ? std::optional(size) : std::nullopt;
}

Surface asRgba(SDL_Surface* source) { return {SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface}; }

/// Premultiplied alpha keeps the edges of a scaled picture free of dark fringes.
void premultiply(SDL_Surface& rgba, bool grey) {
  for (int y = 0; y < rgba.h; ++y) {
    auto* pixel = reinterpret_cast<Color*>(static_cast<char*>(rgba.pixels) + y * rgba.pitch);
    for (const Color* end = pixel + rgba.w; pixel != end; ++pixel) {
      if (grey) *pixel = greyed(*pixel);
      if (pixel->a != 255) *pixel = pixel->a == 0 ? Color{0, 0, 0, 0} : *pixel * Color{pixel->a, pixel->a, pixel->a, 255};
    }
  }
}

}  // namespace

std::shared_ptr<Texture> Texture::fromEncoded(std::string name, std::string bytes) {
  const auto size = measure(bytes);
  if (!size) return nullptr;
  auto texture = std::make_shared<Texture>(*size);
  texture->m_name = std::move(name);
  texture->m_encoded = std::move(bytes);
  return texture;
}

Texture::Texture(Size size) : m_size(size) {}

Texture::~Texture() {
  unload();
  uploaded().erase(this);
}

SDL_Texture* Texture::handle(SDL_Renderer* renderer, bool grey) {
  grey &= !m_encoded.empty();
  SDL_Texture*& slot = m_handles[grey];
  if (slot || m_broken) return slot;

  slot = upload(renderer, grey);
  m_broken = !slot;
  if (m_broken) reportMissing("picture", m_name + ": " + SDL_GetError());
  uploaded().insert(this);
  return slot;
}

SDL_Texture* Texture::upload(SDL_Renderer* renderer, bool grey) {
  const int width = static_cast<int>(m_size.width);
  const int height = static_cast<int>(m_size.height);
  Surface pixels = m_encoded.empty()
                       ? Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface)
                       : decode(m_encoded);
  if (pixels && pixels->format->format != SDL_PIXELFORMAT_RGBA32) pixels = asRgba(pixels.get());
  if (pixels && !m_encoded.empty()) premultiply(*pixels, grey);
  SDL_Texture* texture =
      pixels ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h) : nullptr;
  if (!texture) return nullptr;

  SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(
      texture, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
  return texture;
}

void Texture::write(SDL_Renderer* renderer, SDL_Surface* pixels, int x, int y) {
  const Surface ready = asRgba(pixels);
  SDL_Texture* texture = handle(renderer, false);
  if (!ready || !texture) return;
  premultiply(*ready, false);
  const SDL_Rect place{x, y, ready->w, ready->h};
  SDL_UpdateTexture(texture, &place, ready->pixels, ready->pitch);
}

void Texture::unload() {
  for (SDL_Texture*& texture : m_handles) {
    if (texture) SDL_DestroyTexture(std::exchange(texture, nullptr));
  }
}

void Texture::unloadAll() {
  for (Texture* texture : std::exchange(uploaded(), {})) texture->unload();
}

}  // namespace engine
