/*
 * Draws a tree of layers with cairo: a layer's shape comes first, then its emoji, its text and its
 * children on top. Each layer moves the context into its own box, with the origin at the top left
 * corner, and its children are placed in that space. Fills and strokes keep the context's current
 * path so that several can follow one trace, and it is dropped once the shape or text is done. A
 * layer with effects is drawn with its children on a bitmap of its own and altered there before it
 * reaches the target.
 */
#include "sandbox/packer/pictures/Painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "sandbox/packer/pictures/Glyphs.h"
#include "sandbox/packer/pictures/Shapes.h"

namespace packer {
namespace {

/// A blur thins a glow out; painting it twice brings its colour back.
constexpr int kGlowCoats = 2;
constexpr double kGlossHeight = 0.5;

cairo_pattern_t* createGradient(Paint::Direction direction) {
  switch (direction) {
    case Paint::Direction::Horizontal: return cairo_pattern_create_linear(0, 0, 1, 0);
    case Paint::Direction::Diagonal: return cairo_pattern_create_linear(0, 0, 1, 1);
    case Paint::Direction::Radial: return cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, 0.5);
    default: return cairo_pattern_create_linear(0, 0, 0, 1);
  }
}

void usePaint(cairo_t* context, const Paint& paint, Vector box) {
  const Owned<cairo_pattern_t, cairo_pattern_destroy> pattern(createGradient(paint.direction));
  for (const auto& [offset, color] : paint.stops) {
    cairo_pattern_add_color_stop_rgba(pattern.get(), offset, color.red, color.green, color.blue, color.alpha);
  }
  cairo_matrix_t toUnitBox;
  // The matrix leads from the layer to the pattern, hence the inverse: in a box 200 wide, x = 100
  // looks up 0.5. Neither side may be zero.
  cairo_matrix_init_scale(&toUnitBox, 1 / box.x, 1 / box.y);
  cairo_pattern_set_matrix(pattern.get(), &toUnitBox);
  cairo_set_source(context, pattern.get());
}

void fillPath(cairo_t* context, const Paint& paint, Vector box) {
  if (paint.stops.empty()) return;
  usePaint(context, paint, box);
  cairo_fill_preserve(context);
}

void strokePath(cairo_t* context, double width, const Paint& paint, Vector box) {
  if (width <= 0) return;
  usePaint(context, paint, box);
  cairo_set_line_width(context, width);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(context);
}

void paintShape(cairo_t* context, const Shape& shape, Vector box) {
  traceShape(context, shape, box, shape.border.width / 2);
  fillPath(context, shape.fill, box);
  if (shape.gloss > 0) {
    const Paint sheen{{{0, {1, 1, 1, shape.gloss}}, {kGlossHeight, {1, 1, 1, shape.gloss / 3}}, {kGlossHeight, {1, 1, 1, 0}}}};
    fillPath(context, sheen, box);
  }
  strokePath(context, shape.border.width, shape.border.paint, box);
  cairo_new_path(context);
}

void paintText(cairo_t* context, const Text& text, Vector box) {
  if (text.content.empty() || text.fontSize <= 0) return;
  traceText(context, text, box);
  // The fill covers the inner half of the stroke, so an outline of 3 needs a line of 6 to show 3
  // outside the letters.
  strokePath(context, 2 * text.outline.width, text.outline.paint, box);
  fillPath(context, text.paint, box);
  cairo_new_path(context);
}

void paintShadow(const Bitmap& target, const Bitmap& caster, const Shadow& shadow, int coats) {
  Bitmap outline(caster.width(), caster.height());
  cairo_set_source_rgba(outline.context(), shadow.color.red, shadow.color.green, shadow.color.blue, shadow.color.alpha);
  cairo_mask_surface(outline.context(), caster.surface(), shadow.offset.x, shadow.offset.y);
  outline.blur(shadow.blur);
  cairo_save(target.context());
  // The outline is already in the bitmap's pixels, while the context of a layer with effects still
  // carries that layer's placement, which would move it again.
  cairo_identity_matrix(target.context());
  // This paints beneath what is there. Coats add up: on an empty spot, two of opacity 0.4 give
  // 0.64.
  cairo_set_operator(target.context(), CAIRO_OPERATOR_DEST_OVER);
  cairo_set_source_surface(target.context(), outline.surface(), 0, 0);
  while (coats-- > 0) cairo_paint(target.context());
  cairo_restore(target.context());
}

// The order matters: colours change before the shadow is cast, so it keeps its own, and the glow
// comes last, cast by layer and shadow together.
void applyEffects(Bitmap& bitmap, const Effects& effects) {
  bitmap.shiftColors(effects.hue, effects.saturation);
  if (effects.tint) bitmap.tint(*effects.tint);
  bitmap.blur(effects.blur);
  if (effects.shadow) paintShadow(bitmap, bitmap, *effects.shadow, 1);
  if (effects.glow) paintShadow(bitmap, bitmap, *effects.glow, kGlowCoats);
}

/// Walks the layers of one picture.
class Painter {
public:
  explicit Painter(Problems& problems) : m_problems(problems) {}

  void paint(const Bitmap& target, const Layer& layer) {
    // A scale of zero has no inverse and would put the cairo context into a lasting error state; a
    // negative one mirrors the layer.
    if (layer.size.x <= 0 || layer.size.y <= 0 || layer.scale.x == 0 || layer.scale.y == 0) return;
    cairo_t* context = target.context();
    cairo_save(context);
    cairo_translate(context, layer.center.x, layer.center.y);
    cairo_rotate(context, layer.rotation * std::numbers::pi / 180);
    cairo_scale(context, layer.scale.x, layer.scale.y);
    cairo_translate(context, -layer.size.x / 2, -layer.size.y / 2);
    layer.effects.any() ? paintWithEffects(target, layer) : paintContent(target, layer);
    cairo_restore(context);
  }

  bool failed() const { return m_failed; }

private:
  void paintWithEffects(const Bitmap& target, const Layer& layer) {
    Bitmap alone(target.width(), target.height());
    cairo_matrix_t placement;
    cairo_get_matrix(target.context(), &placement);
    cairo_set_matrix(alone.context(), &placement);
    // The content may set a clip; restoring lifts it, so that shadow, glow and blur can reach
    // beyond the shape.
    cairo_save(alone.context());
    paintContent(alone, layer);
    cairo_restore(alone.context());
    applyEffects(alone, layer.effects);

    cairo_identity_matrix(target.context());
    // Inside a parent with effects the target is that parent's own bitmap, so nothing below the
    // parent is erased. The restore in paint() brings the usual operator back.
    if (layer.effects.erases) cairo_set_operator(target.context(), CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_surface(target.context(), alone.surface(), 0, 0);
    cairo_paint_with_alpha(target.context(), layer.effects.opacity);
  }

  void paintContent(const Bitmap& target, const Layer& layer) {
    cairo_t* context = target.context();
    paintShape(context, layer.shape, layer.size);
    if (layer.clips) {
      // The clip follows the inner edge of the border until the caller restores the context. If
      // the border fills the box, the path is empty and the content is hidden.
      traceShape(context, layer.shape, layer.size, layer.shape.border.width);
      cairo_clip(context);
    }
    if (!layer.emoji.empty()) paintEmoji(context, layer);
    paintText(context, layer.text, layer.size);
    for (const Layer& child : layer.layers) paint(target, child);
  }

  void paintEmoji(cairo_t* context, const Layer& layer) {
    std::optional<Bitmap>& emoji = m_emojis[layer.emoji];
    // A drawn emoji is kept for later layers. A missing one stays empty, so each layer that asks
    // for it is reported.
    if (!emoji) emoji = drawEmoji(layer.emoji);
    if (!emoji) {
      m_failed = true;
      return m_problems.report(layer.place, "the emoji font has no " + inQuotes(layer.emoji));
    }
    const double scale = std::min(layer.size.x / emoji->width(), layer.size.y / emoji->height());
    cairo_save(context);
    // A square emoji of 100 in a box of 50 by 80 is scaled by 0.5; grounded, its centre is at 80 -
    // 25 = 55 and its foot at 80.
    cairo_translate(context, layer.size.x / 2, layer.grounded ? layer.size.y - scale * emoji->height() / 2 : layer.size.y / 2);
    cairo_scale(context, scale, scale);
    cairo_set_source_surface(context, emoji->surface(), -emoji->width() / 2.0, -emoji->height() / 2.0);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BEST);
    cairo_paint(context);
    cairo_restore(context);
  }

  Problems& m_problems;
  std::map<std::string, std::optional<Bitmap>> m_emojis;
  bool m_failed = false;
};

}  // namespace

std::optional<Bitmap> paintPicture(const Layer& picture, Problems& problems) {
  Bitmap bitmap(static_cast<int>(std::ceil(picture.size.x)), static_cast<int>(std::ceil(picture.size.y)));
  Painter painter(problems);
  painter.paint(bitmap, picture);
  if (painter.failed()) return std::nullopt;
  return bitmap;
}

}  // namespace packer
