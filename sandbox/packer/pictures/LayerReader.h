#pragma once

#include "sandbox/packer/core/Fields.h"
#include "sandbox/packer/core/Styles.h"
#include "sandbox/packer/pictures/Layer.h"
#include "sandbox/packer/pictures/Palette.h"

namespace packer {

/// Turns one recipe into layers: applies its styles, checks every key, and works out percentages, copies and scatterings.
/// It lives for the reading of that one picture.
class LayerReader {
public:
  LayerReader(const Styles& styles, const Palette& palette, Problems& problems)
      : m_styles(styles), m_palette(palette), m_problems(problems) {}

  /// The picture, whose size is that of its root layer.
  std::optional<Layer> readPicture(const Json& recipe);

  /// Everything that went into the picture, styles and named colours included.
  const std::string& fingerprint() const { return m_fingerprint; }

private:
  void readInto(Layer& parent, const Json& recipe, int depth);
  void readPlacement(Layer& layer, Fields& fields, Vector parentSize);
  void readContent(Layer& layer, Fields& fields, int depth);
  void readScatter(Layer& layer, Fields& fields, int depth);
  Shape readShape(Fields& fields, const Layer& layer);
  Text readText(Fields& fields, Vector size);
  Effects readEffects(Fields& fields);

  /// Pixels, or a percentage of `whole`.
  double length(const Json& value, double whole);
  /// [x, y], or one length for both.
  Vector pair(const Json& value, Vector whole);
  Color color(const Json& value);
  Paint paint(const Json* value);
  Stroke stroke(const Json* value, Vector size);
  /// The value, if it is a list of `count` items; `form` shows what is expected.
  const std::vector<Json>* tuple(const Json* value, size_t count, const char* form);

  const Styles& m_styles;
  const Palette& m_palette;
  Problems& m_problems;
  std::string m_fingerprint;
};

}  // namespace packer
