/*
 * Draws a text as a row of equal cells cut from one sheet. Setting the text reports characters
 * that have no cell and sizes the label by the text's length. Drawing looks the cells up again
 * through glyphOf.
 */
#include "engine/ui/AtlasLabel.h"

#include "engine/core/Log.h"
#include "engine/ui/Surface.h"

namespace engine {

AtlasLabel* AtlasLabel::create(std::string text, std::string_view sheet, Size glyph, char first) {
  AtlasLabel* label = create();
  label->setProperty(std::move(text), sheet, glyph, first);
  return label;
}

void AtlasLabel::setProperty(std::string text, std::string_view sheet, Size glyph, char first) {
  m_content = {{}, std::string(sheet), Picture::load(sheet), glyph, first};
  // Comes after the new sheet is in place, since setText checks the characters against it and lays
  // the label out.
  setText(std::move(text));
}

void AtlasLabel::setText(std::string text) {
  m_content.string = std::move(text);
  for (const char character : m_content.string) {
    if (m_content.sheet && character != ' ' && !glyphOf(character)) {
      reportMissing("glyph", std::string(1, character) + " in " + m_content.path);
    }
  }
  layOut();
}

Picture AtlasLabel::glyphOf(char character) const {
  const Size glyph = m_content.glyph;
  // Guards the divisions below against a glyph without a size.
  if (glyph.width < 1 || glyph.height < 1) return {};
  const int columns = static_cast<int>(m_content.sheet.size().width / glyph.width);
  const int rows = static_cast<int>(m_content.sheet.size().height / glyph.height);
  // On a 100 by 40 sheet of 20 by 20 glyphs starting at '0', '7' has index 7: column 2, row 1, so
  // its cell begins at (40, 20). ':' has index 10, past the 5 * 2 cells.
  const int index = character - m_content.first;
  if (index < 0 || index >= columns * rows) return {};
  return m_content.sheet.part({{index % columns * glyph.width, index / columns * glyph.height}, glyph});
}

void AtlasLabel::layOut() { adaptTo({m_content.glyph.width * m_content.string.size(), m_content.glyph.height}); }

void AtlasLabel::draw(Renderer& renderer, const DrawState& state) {
  Rect place{localBounds().origin, m_content.glyph};
  for (const char character : m_content.string) {
    drawSurface(renderer, glyphOf(character), {}, place, state);
    // Moves on even where the glyph is missing, in step with the width that layOut reserved.
    place.origin.x += place.size.width;
  }
}

}  // namespace engine
