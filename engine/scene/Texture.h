#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Coverage.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct PendingPixels;

/// How far a picture is readied before its first drawing: decoded by the loader, or uploaded too, a slice a frame as soon as
/// the loader has decoded it, or decoded with its texture made at once, so that its first drawing only fills that in.
/// Uploading ahead is for what the next screen is sure to show while this one stands: it takes the frames' time, and the
/// graphics card's memory, before the picture is seen. Making the texture at once is for a big picture that a screen opening
/// in a frame or two will show: making a big texture clears fresh memory, which is the most of what its first drawing costs.
enum class Readied { Decoded, Uploaded, Made };

/// Pixels on the graphics card. Pictures and the cache share its ownership.
///
/// It keeps the file's bytes and decodes them when it is first drawn. So what is never seen costs next to nothing, and a
/// lost graphics context needs no file that may have gone since. What is loaded ahead of its use can be `prepare`d, and is then
/// decoded away from the frames.
class Texture : public std::enable_shared_from_this<Texture> {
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
  /// it, or, once `uploadAhead` has uploaded it, not even that. `Readied::Made` makes its texture here, once anything has
  /// been drawn (before that it is only decoded). A picture that is drawn before the loader has started on it is
  /// decoded where it is drawn, as if never prepared; one that the loader is decoding at that moment is waited for, which is
  /// sooner than decoding it again.
  void prepare(bool grey = false, Readied readied = Readied::Decoded);
  /// True when drawing it in colour, or in greys, for the first time decodes nothing: it is uploaded, or written into, or cannot
  /// be drawn, or the loader has done with what was prepared.
  bool isDecoded(bool grey = false) const;
  /// Where its pixels are clear and where opaque; null until it is first uploaded, and for one that is written into.
  const Coverage* coverage() const { return m_coverage.get(); }
  /// True when drawing it in colour for the first time uploads nothing more.
  bool isUploaded() const { return m_handles[0] != nullptr; }
  /// Waits until the loader has decoded all that was prepared so far.
  static void awaitPrepared();
  /// Decodes side by side, on a few threads, what drawing these for the first time would decode one after the other: a screen
  /// that opens often draws from several sheets that it is the first to use. Each is in colour or in greys.
  static void decodeTogether(std::span<const std::pair<Texture*, bool>> wanted);

  /// Uploads, a slice at a time and for about `milliseconds` but at least a slice, what the loader has decoded of the textures
  /// that were prepared to be `Readied::Uploaded`, so that a big picture's first frame neither decodes nor uploads it. A texture
  /// counts as uploaded only once all of it is: until then it is drawn as if it were not, and its first drawing uploads the rest.
  /// The frames call it once each, before drawing; it does nothing before anything has been drawn.
  static void uploadAhead(double milliseconds);

  /// Has the first drawing make a texture of this size and keep it for the first picture of that size, as if such a picture
  /// had let it go. Making a big texture clears fresh memory, page by page, which a moving screen cannot spare; the first
  /// drawing has a budget of its own. What is asked for after the first drawing is not made ahead.
  static void reserveSpare(Size size);

  /// Drops the uploaded form of every texture, and the textures kept for reuse; each is uploaded again when it is next drawn.
  static void unloadAll();

private:
  struct FreeSurface {
    void operator()(SDL_Surface* surface) const;
  };
  struct Upload;

  SDL_Texture* upload(SDL_Renderer* renderer, bool grey);
  /// Makes, in the first drawing, the textures of what was prepared to be uploaded before it. Making a big texture on a
  /// software driver takes milliseconds; the first drawing has a budget of its own, and the frames after it then only fill
  /// them in, a slice at a time.
  static void makeWhatWaits(SDL_Renderer* renderer);
  /// A texture for these pixels: the one made ahead, or one that another picture of that size let go, or a new one.
  SDL_Texture* make(SDL_Renderer* renderer, bool grey, const SDL_Surface& pixels);
  /// Starts uploading a form from pixels that are ready; false if there are none yet.
  bool startUploadAhead(SDL_Renderer* renderer, bool grey);
  /// Reads where a decoded picture is clear and where opaque, once.
  void noteCoverage(const SDL_Surface& pixels);
  void unload();

  Size m_size;
  std::string m_name;
  std::shared_ptr<const std::string> m_encoded;  ///< Null for a texture that is written into.
  std::array<std::shared_ptr<PendingPixels>, 2> m_prepared;
  std::array<SDL_Texture*, 2> m_handles{};
  std::array<SDL_Texture*, 2> m_madeAhead{};  ///< Made in the first drawing, not written into yet.
  /// What `decodeTogether` made, or what was being uploaded ahead when the graphics context went, until it is uploaded.
  std::array<std::unique_ptr<SDL_Surface, FreeSurface>, 2> m_decoded;
  std::array<std::unique_ptr<Upload>, 2> m_uploads;  ///< A form that is being uploaded ahead, slice by slice.
  std::unique_ptr<const Coverage> m_coverage;
  bool m_broken = false;
};

/// Keeps every texture that is prepared while `prepare` runs, so that purging the caches lets go of none of them: loading one
/// of them again after the purge finds it as the loader and the frames left it. For a screen that readies what the next one
/// shows when the caches are purged between the two; once the next one has loaded them, letting this go leaves each texture
/// to what shows it.
class PreparedTextures {
public:
  PreparedTextures() = default;
  explicit PreparedTextures(const std::function<void()>& prepare);

  bool empty() const { return m_kept.empty(); }

private:
  std::vector<std::shared_ptr<Texture>> m_kept;
};

}  // namespace engine
