#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"

struct SDL_Renderer;

namespace engine {

struct GlyphStyle;

/// What the grey program makes of a colour.
constexpr Color greyed(Color color) {
  const auto grey = static_cast<std::uint8_t>((299 * color.r + 587 * color.g + 114 * color.b) / 1000);
  return {grey, grey, grey, color.a};
}

/// Collects what the nodes ask for and draws it all when the frame ends, so that uploading a new picture or glyph never waits
/// for drawing that is under way. Quads with the same texture and clip make one call, also when others lie between them, as
/// long as none of those overlaps them; where a picture is clear, as round a frame's corners or an icon's edge, it overlaps
/// nothing, and a quad that is clear all over is not drawn. Nor is what lies wholly under an opaque quad drawn later, as the
/// town under a window's body; one over the whole frame, as a full-screen window's backdrop, drops all that came before it,
/// whose pictures are then not even uploaded.
/// The window owns it.
/// Every `place` is in the space of the `DrawState`; a negative width or height mirrors the picture.
class Renderer {
public:
  explicit Renderer(SDL_Renderer* device);
  ~Renderer();

  void drawPicture(const Picture& picture, Rect place, const DrawState& state);
  /// The margins shrink in proportion when `place` is too small for them.
  void drawNineSlice(const Picture& picture, Insets margins, Rect place, const DrawState& state);
  void fillRect(Rect place, Color color, const DrawState& state);
  /// `pen` is on the baseline. Most callers want `Text`.
  void drawGlyph(char32_t character, GlyphStyle style, Vec2 pen, const DrawState& state);

  /// `area` is on the screen, in design points. It narrows the clip that is in force.
  void pushClip(Rect area);
  void popClip();

  /// A frame shows the design area `visible` through `toPixels`, and is black around it.
  void beginFrame(Size visible, const Transform& toPixels);
  void endFrame();
  /// The calls to the driver that the last frame made.
  int drawCount() const { return m_drawCount; }
  /// Forgets everything that was uploaded, after the graphics context was lost.
  void reloadTextures();

  /// Goes through `tree` as drawing it would, but draws nothing: it notes the glyphs that it is going to need, which the
  /// frames that follow raster a few at a time, so that the frame that first shows it only draws them. For a screen that
  /// comes next, built while the one before stands with little to do.
  void expectGlyphsOf(Node& tree);

private:
  struct Quad;
  struct Frame;

  void addQuad(const Picture& picture, Rect place, const Transform& toPixels, Color color, bool grey);
  /// The last quad that is opaque over the whole frame, which hides all before it; 0 when there is none. Only the
  /// textures of the quads over the whole frame, from the last on, are uploaded to find it.
  std::size_t firstShown(const std::vector<Quad>& quads);
  /// Whether an upright quad whose `box` on the screen is clipped already reaches over the whole frame.
  bool coversTheFrame(const Rect& box, const Transform& toPixels) const;
  /// Whether the quad paints every pixel that it reaches over with an opaque colour; known once its texture is uploaded.
  static bool isOpaque(const Quad& quad);
  /// The part of the screen whose pixels the quad changes: its box, less the clear margins of its picture where these are
  /// known. Empty for a quad that changes none.
  static Rect shownBox(const Quad& quad);

  SDL_Renderer* m_device;
  Transform m_toPixels;
  std::vector<Rect> m_clips;  ///< In pixels.
  std::unique_ptr<Frame> m_frame;
  int m_drawCount = 0;
  /// While `expectGlyphsOf` runs: nothing is drawn, glyphs are only noted.
  bool m_noting = false;
};

}  // namespace engine
