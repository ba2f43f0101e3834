#pragma once

#include "engine/scene/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows one picture, plain or nine-sliced. Its parent owns it.
class ImageView : public Widget {
public:
  static ImageView* create(std::string_view path = {});

  /// An empty path clears the picture.
  void loadTexture(std::string_view path);
  const std::string& getTexturePath() const { return m_path; }
  /// The margins that keep their size when the picture is stretched.
  void setCapInsets(Insets margins) { m_margins = margins; }

protected:
  const Picture& picture() const { return m_picture; }
  Insets capInsets() const { return m_margins; }

  void draw(Renderer& renderer, const DrawState& state) override;
  void layOut() override { adaptTo(m_picture.size()); }
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget& other) override;

private:
  std::string m_path;
  Picture m_picture;
  Insets m_margins;
};

}  // namespace engine
