#include "engine/scene/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/HelperThreads.h"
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

/// What the `PreparedTextures` being filled keeps; null outside its `prepare`.
std::vector<std::shared_ptr<Texture>>* preparedKept = nullptr;

/// What the frames draw with, from the first drawing until the graphics context goes.
SDL_Renderer* drawingDevice = nullptr;

/// The forms prepared to be uploaded, in the order in which they were prepared, that are not uploaded yet.
/// Never destroyed, like the set above.
std::vector<std::pair<Texture*, bool>>& toUploadAhead() {
  static auto& waiting = *new std::vector<std::pair<Texture*, bool>>;
  return waiting;
}

/// The sizes of the spares that the first drawing makes. Never destroyed, like the sets above.
std::vector<Size>& sparesToMake() {
  static auto& sizes = *new std::vector<Size>;
  return sizes;
}

/// A slice of about this many bytes takes well under a millisecond to upload, even on a slow phone.
constexpr int kSliceBytes = 256 * 1024;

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

/// A texture of this size that draws with premultiplied alpha, filtered; null when the driver cannot make one.
SDL_Texture* createSized(SDL_Renderer* renderer, int width, int height) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(
      texture, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
  return texture;
}

/// Textures that their pictures let go, kept for the next picture of the same size. Making a texture on a software driver
/// clears memory that the system has to hand over page by page, about a millisecond a megabyte: a battle's end purges the
/// cache and the next battle makes its creatures' sheet again. Only the biggest are kept, and only two, so that what
/// lies here unused stays well inside the heap's budget. They belong to the drawing device and go with it.
class SpareTextures {
public:
  static SpareTextures& instance() {
    // Never destroyed, like the sets above.
    static auto& spares = *new SpareTextures;
    return spares;
  }

  /// One of this size, or a new one.
  SDL_Texture* take(SDL_Renderer* renderer, int width, int height) {
    const auto fits = [&](const Spare& spare) {
      return spare.renderer == renderer && spare.width == width && spare.height == height;
    };
    if (const auto found = std::ranges::find_if(m_spares, fits); found != m_spares.end()) {
      SDL_Texture* texture = found->texture;
      m_bytes -= bytesOf(*found);
      m_spares.erase(found);
      return texture;
    }
    return createSized(renderer, width, height);
  }

  /// Keeps a texture that nothing draws any more, or destroys it. The oldest spares go first.
  void give(SDL_Renderer* renderer, SDL_Texture* texture) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const Spare spare{renderer, texture, width, height};
    if (!renderer || bytesOf(spare) < kSmallestBytes) {
      SDL_DestroyTexture(texture);
      return;
    }
    m_spares.push_back(spare);
    m_bytes += bytesOf(spare);
    while (m_bytes > kMostBytes) {
      m_bytes -= bytesOf(m_spares.front());
      SDL_DestroyTexture(m_spares.front().texture);
      m_spares.erase(m_spares.begin());
    }
  }

  /// The graphics context went, or is going: none of them can be drawn with.
  void clear() {
    for (const Spare& spare : m_spares) SDL_DestroyTexture(spare.texture);
    m_spares.clear();
    m_bytes = 0;
  }

private:
  struct Spare {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    int width;
    int height;
  };

  /// Only the biggest, a sheet or a backdrop: the windows let go of many smaller ones, which would crowd these out.
  static constexpr std::size_t kSmallestBytes = 8 * 1024 * 1024;
  /// The creatures' sheet and the town's backdrop: a battle's end lets both go at once, and the town's return takes its backdrop
  /// before the next battle takes the sheet.
  static constexpr std::size_t kMostBytes = 24 * 1024 * 1024;

  static std::size_t bytesOf(const Spare& spare) { return static_cast<std::size_t>(spare.width) * spare.height * 4; }

  std::vector<Spare> m_spares;
  std::size_t m_bytes = 0;
};

/// Done with a texture that nothing draws any more.
void letGo(SDL_Texture* texture) {
  if (texture) SpareTextures::instance().give(drawingDevice, texture);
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

/// Premultiplied RGBA, ready to upload; null when the bytes do not decode. It touches nothing but its arguments, so any thread
/// may call it.
Surface decode(const std::string& bytes, bool grey) {
  Surface pixels(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE), SDL_FreeSurface);
  if (!pixels) return pixels;
  // What a JPEG decodes to has no alpha to multiply by.
  const bool isOpaque = pixels->format->format == SDL_PIXELFORMAT_RGB24;
  if (pixels->format->format != SDL_PIXELFORMAT_RGBA32) pixels = asRgba(pixels.get());
  if (pixels && (grey || !isOpaque)) premultiply(*pixels, grey);
  return pixels;
}

/// Where the pixels are clear and where opaque. A JPEG has no alpha: there is nothing to read.
std::unique_ptr<const Coverage> coverageOf(const std::string& encoded, const SDL_Surface& pixels) {
  if (encoded.starts_with("\xff\xd8"))
    return std::make_unique<const Coverage>(Size{static_cast<float>(pixels.w), static_cast<float>(pixels.h)});
  return std::make_unique<const Coverage>(pixels);
}

}  // namespace

/// A form on its way to the graphics card, uploaded ahead of its first drawing a slice of rows at a time.
struct Texture::Upload {
  Upload(SDL_Texture* texture, Surface pixels) : texture(texture), pixels(std::move(pixels)) {}
  Upload(const Upload&) = delete;
  Upload& operator=(const Upload&) = delete;
  ~Upload() { letGo(texture); }

  /// Uploads up to `rows` more rows; true once all are there.
  bool advance(int rows) {
    const int count = std::min(rows, pixels->h - rowsDone);
    const SDL_Rect place{0, rowsDone, pixels->w, count};
    SDL_UpdateTexture(texture, &place, static_cast<const char*>(pixels->pixels) + rowsDone * pixels->pitch, pixels->pitch);
    rowsDone += count;
    return rowsDone == pixels->h;
  }

  bool advanceSlice() { return advance(std::max(1, kSliceBytes / pixels->pitch)); }

  SDL_Texture* texture;
  Surface pixels;
  int rowsDone = 0;
};

/// One form of a prepared texture, in colour or in greys. Exactly one of the loader and the frame claims it; the frame takes
/// the pixels if the loader has finished them, and waits for them if the loader is at work on them, since decoding them again
/// beside it would only take longer.
/// What the loader makes of a picture: its pixels, and where they are clear and where opaque, which the first drawing would
/// otherwise read from all of them.
struct Decoded {
  Surface pixels{nullptr, SDL_FreeSurface};
  std::unique_ptr<const Coverage> coverage;
};

struct PendingPixels : HelperJob<Decoded> {
  PendingPixels(std::shared_ptr<const std::string> bytes, bool grey) : bytes(std::move(bytes)), grey(grey) {}

  /// The loader's pixels, null if the loader had not started on them or found no picture; their coverage goes to
  /// `coverage` unless that is known already.
  Surface takePixels(std::unique_ptr<const Coverage>& coverage) {
    Decoded made = take().value_or(Decoded{});
    if (!coverage) coverage = std::move(made.coverage);
    return std::move(made.pixels);
  }

  const std::shared_ptr<const std::string> bytes;
  const bool grey;
};

namespace {

/// The loader: a few threads that decode prepared pictures in the order in which they were prepared, so that what a screen
/// needs first is ready first. They sleep when there are none, and end as the process exits, once each has decoded the
/// picture that it is at.
HelperThreads& loader() {
  static HelperThreads threads = [] {
    // The decoders' first use sets up globals; the threads find them ready.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The phones that the game runs on have four cores or more; one is the frames'.
    constexpr int kThreads = 3;
    return HelperThreads(kThreads);
  }();
  return threads;
}

/// Has the loader decode the pixels, unless the frame claims them first or their texture goes before.
void decodeAhead(std::weak_ptr<PendingPixels> pending) {
  loader().add([pending = std::move(pending)] {
    if (const std::shared_ptr<PendingPixels> next = pending.lock()) {
      next->run([&] {
        Decoded made{decode(*next->bytes, next->grey), nullptr};
        if (made.pixels) made.coverage = coverageOf(*next->bytes, *made.pixels);
        return made;
      });
    }
  });
}

}  // namespace

std::shared_ptr<Texture> Texture::fromEncoded(std::string name, std::string bytes) {
  const auto size = measure(bytes);
  if (!size) return nullptr;
  auto texture = std::make_shared<Texture>(*size);
  texture->m_name = std::move(name);
  texture->m_encoded = std::make_shared<const std::string>(std::move(bytes));
  return texture;
}

Texture::Texture(Size size) : m_size(size) {}

Texture::~Texture() {
  unload();
  uploaded().erase(this);
  std::erase_if(toUploadAhead(), [this](const auto& waiting) { return waiting.first == this; });
}

SDL_Texture* Texture::handle(SDL_Renderer* renderer, bool grey) {
  if (!drawingDevice) makeWhatWaits(renderer);
  drawingDevice = renderer;
  grey &= m_encoded != nullptr;
  SDL_Texture*& slot = m_handles[grey];
  if (slot || m_broken) return slot;

  slot = upload(renderer, grey);
  m_broken = !slot;
  if (m_broken) reportMissing("picture", m_name + ": " + SDL_GetError());
  uploaded().insert(this);
  return slot;
}

void Texture::prepare(bool grey, Readied readied) {
  // One that is uploaded already is kept too: a purge would let it go with its upload.
  if (preparedKept && m_encoded) {
    if (std::shared_ptr<Texture> self = weak_from_this().lock(); self && std::ranges::count(*preparedKept, self) == 0)
      preparedKept->push_back(std::move(self));
  }
  std::shared_ptr<PendingPixels>& pending = m_prepared[grey];
  if (!m_encoded || m_handles[grey] || m_broken) return;
  if (!pending && !m_decoded[grey] && !m_uploads[grey]) {
    pending = std::make_shared<PendingPixels>(m_encoded, grey);
    decodeAhead(pending);
  }
  if (readied == Readied::Made && drawingDevice && !m_madeAhead[grey] && !m_uploads[grey]) {
    m_madeAhead[grey] =
        SpareTextures::instance().take(drawingDevice, static_cast<int>(m_size.width), static_cast<int>(m_size.height));
    // So that a lost graphics context lets it go.
    uploaded().insert(this);
  }
  std::vector<std::pair<Texture*, bool>>& waiting = toUploadAhead();
  if (readied == Readied::Uploaded && std::ranges::find(waiting, std::pair{this, grey}) == waiting.end())
    waiting.emplace_back(this, grey);
}

bool Texture::isDecoded(bool grey) const {
  return !m_encoded || m_handles[grey] || m_decoded[grey] || m_uploads[grey] || m_broken ||
         (m_prepared[grey] && m_prepared[grey]->isDone());
}

void Texture::awaitPrepared() { loader().awaitIdle(); }

void Texture::FreeSurface::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

void Texture::decodeTogether(std::span<const std::pair<Texture*, bool>> wanted) {
  // The phones that the game runs on have four cores or more, and the frame waits for these.
  constexpr std::size_t kMostThreads = 4;
  std::vector<std::pair<Texture*, bool>> work;
  for (auto [texture, grey] : wanted) {
    grey &= texture->m_encoded != nullptr;
    if (!texture->m_encoded || texture->m_handles[grey] || texture->m_decoded[grey] || texture->m_uploads[grey] ||
        texture->m_broken || std::ranges::find(work, std::pair{texture, grey}) != work.end()) {
      continue;
    }
    // What the loader has begun, or done, is left to it; what it has not reached is decoded here instead.
    if (std::shared_ptr<PendingPixels>& pending = texture->m_prepared[grey]) {
      if (!pending->claim()) continue;
      pending = nullptr;
    }
    work.emplace_back(texture, grey);
  }
  if (work.size() < 2) return;
  // The decoders' first use sets up globals, which the threads then find ready.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  HelperThreads helpers(static_cast<int>(std::min(work.size(), kMostThreads)) - 1);
  for (const std::pair<Texture*, bool>& form : work) {
    helpers.add([form] {
      auto [texture, grey] = form;
      texture->m_decoded[grey].reset(decode(*texture->m_encoded, grey).release());
    });
  }
  helpers.helpUntilIdle();
}

SDL_Texture* Texture::upload(SDL_Renderer* renderer, bool grey) {
  if (const std::unique_ptr<Upload> begun = std::move(m_uploads[grey])) {
    begun->advance(begun->pixels->h);
    return std::exchange(begun->texture, nullptr);
  }
  const int width = static_cast<int>(m_size.width);
  const int height = static_cast<int>(m_size.height);
  Surface pixels(nullptr, SDL_FreeSurface);
  if (!m_encoded) pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (m_decoded[grey]) pixels.reset(m_decoded[grey].release());
  if (const std::shared_ptr<PendingPixels> pending = std::exchange(m_prepared[grey], nullptr)) {
    if (pixels) {
      (void)pending->claim();
    } else {
      pixels = pending->takePixels(m_coverage);
    }
  }
  if (!pixels && m_encoded) pixels = decode(*m_encoded, grey);
  if (pixels) noteCoverage(*pixels);
  SDL_Texture* texture = pixels ? make(renderer, grey, *pixels) : nullptr;
  if (texture) SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch);
  return texture;
}

void Texture::noteCoverage(const SDL_Surface& pixels) {
  if (m_encoded && !m_coverage) m_coverage = coverageOf(*m_encoded, pixels);
}

bool Texture::startUploadAhead(SDL_Renderer* renderer, bool grey) {
  if (m_handles[grey] || m_broken) return false;
  Surface pixels(m_decoded[grey].release(), SDL_FreeSurface);
  const std::shared_ptr<PendingPixels>& pending = m_prepared[grey];
  if (pending && (pixels || pending->isDone())) {
    // Decoded pixels are taken without a wait; what the loader has not reached is left to it.
    if (pixels) (void)pending->claim();
    if (!pixels) pixels = pending->takePixels(m_coverage);
    m_prepared[grey] = nullptr;
  }
  if (!pixels) return false;
  noteCoverage(*pixels);
  SDL_Texture* texture = make(renderer, grey, *pixels);
  if (!texture) {
    // Its first drawing tries again, and tells why it fails.
    m_decoded[grey].reset(pixels.release());
    return false;
  }
  m_uploads[grey] = std::make_unique<Upload>(texture, std::move(pixels));
  return true;
}

void Texture::uploadAhead(double milliseconds) {
  std::vector<std::pair<Texture*, bool>>& waiting = toUploadAhead();
  if (!drawingDevice || waiting.empty()) return;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(milliseconds));
  // A slice at least, so that a busy frame still gets on.
  for (std::size_t at = 0; at < waiting.size();) {
    auto [texture, grey] = waiting[at];
    if (!texture->m_uploads[grey] && !texture->startUploadAhead(drawingDevice, grey)) {
      // The loader may finish a later one first; one that is drawn, or cannot be, is done with.
      const bool isWithTheLoader = texture->m_prepared[grey] && !texture->m_handles[grey] && !texture->m_broken;
      if (isWithTheLoader) {
        ++at;
      } else {
        waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(at));
      }
      continue;
    }
    Upload& upload = *texture->m_uploads[grey];
    if (upload.advanceSlice()) {
      texture->m_handles[grey] = std::exchange(upload.texture, nullptr);
      texture->m_uploads[grey] = nullptr;
      uploaded().insert(texture);
      waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(at));
    }
    if (Clock::now() >= end) return;
  }
}

PreparedTextures::PreparedTextures(const std::function<void()>& prepare) {
  std::vector<std::shared_ptr<Texture>>* const outer = std::exchange(preparedKept, &m_kept);
  prepare();
  preparedKept = outer;
}

void Texture::write(SDL_Renderer* renderer, SDL_Surface* pixels, int x, int y) {
  const Surface ready = asRgba(pixels);
  SDL_Texture* texture = handle(renderer, false);
  if (!ready || !texture) return;
  premultiply(*ready, false);
  const SDL_Rect place{x, y, ready->w, ready->h};
  SDL_UpdateTexture(texture, &place, ready->pixels, ready->pitch);
}

void Texture::reserveSpare(Size size) {
  if (!drawingDevice) sparesToMake().push_back(size);
}

void Texture::makeWhatWaits(SDL_Renderer* renderer) {
  for (const Size size : std::exchange(sparesToMake(), {})) {
    if (SDL_Texture* spare =
            SpareTextures::instance().take(renderer, static_cast<int>(size.width), static_cast<int>(size.height)))
      SpareTextures::instance().give(renderer, spare);
  }
  for (auto [texture, grey] : toUploadAhead()) {
    SDL_Texture*& made = texture->m_madeAhead[grey];
    if (made || texture->m_handles[grey] || texture->m_uploads[grey] || texture->m_broken) continue;
    made = SpareTextures::instance().take(renderer, static_cast<int>(texture->m_size.width),
                                          static_cast<int>(texture->m_size.height));
  }
}

SDL_Texture* Texture::make(SDL_Renderer* renderer, bool grey, const SDL_Surface& pixels) {
  SDL_Texture* made = std::exchange(m_madeAhead[grey], nullptr);
  if (made && pixels.w == static_cast<int>(m_size.width) && pixels.h == static_cast<int>(m_size.height)) return made;
  letGo(made);
  return SpareTextures::instance().take(renderer, pixels.w, pixels.h);
}

void Texture::unload() {
  for (SDL_Texture*& texture : m_handles) letGo(std::exchange(texture, nullptr));
  for (SDL_Texture*& texture : m_madeAhead) letGo(std::exchange(texture, nullptr));
  // What was half uploaded starts again from its pixels.
  for (bool grey : {false, true}) {
    if (const std::unique_ptr<Upload> begun = std::move(m_uploads[grey])) m_decoded[grey].reset(begun->pixels.release());
  }
}

void Texture::unloadAll() {
  drawingDevice = nullptr;
  for (Texture* texture : std::exchange(uploaded(), {})) texture->unload();
  for (auto [texture, grey] : toUploadAhead()) texture->unload();
  SpareTextures::instance().clear();
}

}  // namespace engine
