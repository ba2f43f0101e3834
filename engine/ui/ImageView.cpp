/*
 * Loads a picture, fits the widget to it through `layOut`, and stretches it over the bounds when
 * drawing.
 */
#include "engine/ui/ImageView.h"

#include "engine/ui/Surface.h"

namespace engine {

ImageView* ImageView::create(std::string_view path) {
  ImageView* image = engine::create<ImageView>();
  image->loadTexture(path);
  return image;
}

void ImageView::loadTexture(std::string_view path) {
  m_picture = Picture::load(path);
  m_path = path;
  // This comes after the picture is stored, because `layOut` takes the size from `m_picture`.
  layOut();
}

void ImageView::draw(Renderer& renderer, const DrawState& state) {
  drawSurface(renderer, m_picture, m_margins, localBounds(), state);
}

void ImageView::copySpecialProperties(const Widget& other) {
  const auto& image = static_cast<const ImageView&>(other);
  m_path = image.m_path;
  m_picture = image.m_picture;
  m_margins = image.m_margins;
}

}  // namespace engine
