#pragma once

#include "engine/scene/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that draws digits from a sheet of equal glyphs, which follow one another in ASCII order. Its parent owns it.
class AtlasLabel : public Widget {
public:
  static AtlasLabel* create() { return engine::create<AtlasLabel>(); }
  static AtlasLabel* create(std::string text, std::string_view sheet, Size glyph, char first);

  void setProperty(std::string text, std::string_view sheet, Size glyph, char first);
  const std::string& getStringValue() const { return m_content.string; }
  /// A character that the sheet lacks leaves a gap, and is reported unless it is a space.
  void setText(std::string text);

protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  void layOut() override;
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget& other) override { m_content = static_cast<const AtlasLabel&>(other).m_content; }

private:
  struct Content {
    std::string string;
    std::string path;
    Picture sheet;
    Size glyph;
    char first = '0';
  };

  Picture glyphOf(char character) const;

  Content m_content;
};

}  // namespace engine
