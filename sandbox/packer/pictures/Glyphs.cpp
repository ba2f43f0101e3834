#include "sandbox/packer/pictures/Glyphs.h"

#include <pango/pangocairo.h>

#include <algorithm>

#ifdef __SANITIZE_ADDRESS__
/// The font libraries keep their caches for as long as the process lives.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libpango\n"; }
#endif

namespace packer {
namespace {

constexpr const char* kEmojiFont = "Noto Color Emoji";
constexpr const char* kTextFont = "Quicksand, WenQuanYi Micro Hei Bold";
/// The one size at which the emoji font holds its pictures.
constexpr double kEmojiSize = 109;
constexpr double kCapitalHeightPerSize = 0.7;

using Layout = Owned<PangoLayout, g_object_unref>;

Layout layOut(const std::string& text, const char* fontName, double size) {
  const Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_round_glyph_positions(context.get(), false);

  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_from_string(fontName));
  pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
  Layout layout(pango_layout_new(context.get()));
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  return layout;
}

bool isFigure(char glyph) { return glyph >= '0' && glyph <= '9'; }

/// The ink's width, or for a figure of a digit sheet that of the sheet's widest figure: all of them shrink alike, so that
/// they share one size and one baseline, and a number's figures sit evenly.
double widestInk(const Text& text, double own) {
  if (text.content.size() != 1 || !isFigure(text.content[0])) return own;
  double widest = own;
  for (const char glyph : text.sheet) {
    if (!isFigure(glyph)) continue;
    PangoRectangle ink;
    pango_layout_get_extents(layOut(std::string(1, glyph), kTextFont, text.fontSize).get(), &ink, nullptr);
    widest = std::max(widest, pango_units_to_double(ink.width));
  }
  return widest;
}

}  // namespace

std::optional<Bitmap> drawEmoji(const std::string& emoji) {
  const Layout layout = layOut(emoji, kEmojiFont, kEmojiSize);
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) return std::nullopt;
  int width = 0, height = 0;
  pango_layout_get_pixel_size(layout.get(), &width, &height);
  const Bitmap bitmap(std::max(1, width), std::max(1, height));
  pango_cairo_show_layout(bitmap.context(), layout.get());
  return bitmap.cropped();
}

void traceText(cairo_t* context, const Text& text, Vector box) {
  const Layout layout = layOut(text.content, kTextFont, text.fontSize);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout.get(), &ink, &logical);
  // A cell of a digit sheet keeps a clear column at each side: a label drawn smaller samples across its glyph's edge, and would
  // read the neighbour's ink there.
  const double clear = text.sheet.empty() ? 0 : 1.5;
  const double room = std::max(1.0, box.x - 2 * (text.outline.width + clear));
  const double scale = std::min(1.0, room / std::max(1.0, widestInk(text, pango_units_to_double(ink.width))));

  // Capitals are centred, not the ink, so that all the glyphs of a digit sheet share one baseline.
  const int lines = pango_layout_get_line_count(layout.get());
  const double furtherLines = pango_units_to_double(logical.height) * (lines - 1) / lines;
  const double baseline = pango_units_to_double(pango_layout_get_baseline(layout.get()));
  cairo_save(context);
  cairo_translate(context, box.x / 2, box.y / 2);
  cairo_scale(context, scale, scale);
  cairo_move_to(context, -pango_units_to_double(ink.x + ink.width / 2),
                (text.fontSize * kCapitalHeightPerSize - furtherLines) / 2 - baseline);
  pango_cairo_layout_path(context, layout.get());
  cairo_restore(context);
}

}  // namespace packer
