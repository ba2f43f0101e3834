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

constexpr Uint32 kLongestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Never destroyed: caches release their textures while the process exits.
std::unordered_set<Texture*>& uploaded() {
  static auto& textures = *new std::unordered_set<Texture*>;
  return textures;
}

Surface decode(const std::string& bytes) {
  return {IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE), SDL_FreeSurface};
}

/// A PNG says its size in its header; any other kind has to be decoded.
std::optional<Size> measure(const std::string& bytes) {
  constexpr std::size_t kWidthOffset = 16;
  Uint32 sides[2] = {};
  if (bytes.starts_with("\x89PNG") && bytes.size() > kWidthOffset + sizeof sides) {
    SDL_memcpy(sides, bytes.data() + kWidthOffset, sizeof sides);
    for (Uint32& side : sides) side = SDL_SwapBE32(side);
  } else if (const Surface surface = bytes.empty() ? Surface(nullptr, nullptr) : decode(bytes)) {
    sides[0] = surface->w;
    sides[1] = surface->h;
  }
  const auto isSound = [](Uint32 side) { return side > 0 && side <= kLongestSide; };
  return isSound(sides[0]) && isSound(sides[1]) ? std::optional(Size{sides[0], sides[1]}) : std::nullopt;
}

/// Premultiplied alpha keeps the edges of a scaled picture free of dark fringes.
Surface premultiplied(SDL_Surface* source, bool grey) {
  Surface surface(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  for (int y = 0; surface && y < surface->h; ++y) {
    auto* pixel = reinterpret_cast<Color*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
    for (const Color* end = pixel + surface->w; pixel != end; ++pixel) {
      if (grey) *pixel = greyed(*pixel);
      if (pixel->a != 255) *pixel = *pixel * Color{pixel->a, pixel->a, pixel->a, 255};
    }
  }
  return surface;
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
  if (pixels && !m_encoded.empty()) pixels = premultiplied(pixels.get(), grey);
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
  const Surface ready = premultiplied(pixels, false);
  SDL_Texture* texture = handle(renderer, false);
  if (!ready || !texture) return;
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
