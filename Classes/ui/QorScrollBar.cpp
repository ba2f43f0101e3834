/*
 * Lays a bar over a track and derives the bar's length and place from how a view is scrolled. The
 * pictures have to be loaded before `setSize`, which keeps their widths and changes only the
 * lengths. `showAt` does nothing until `setSize` has found the content longer than the view.
 */
#include "ui/QorScrollBar.h"

#include <algorithm>

#include "engine/scene/Actions.h"

using namespace engine;

namespace {

constexpr Rect kDefaultInsets{{6, 9}, {10, 300}};
constexpr float kFadeSeconds = 0.3f;
constexpr int kFadeAction = 1;
constexpr int kOpaque = 255;

void loadStretchable(ImageView* image, std::string_view file, Rect middle) {
  image->loadTexture(file);
  image->sizeToContent();
  const Size size = image->getSize();
  // Turns the stretching rectangle into distances from the edges. For a picture of 20 by 320, the
  // default insets give 6, 9, 20 - 16 = 4 and 320 - 309 = 11.
  image->setCapInsets({middle.minX(), middle.minY(), size.width - middle.maxX(), size.height - middle.maxY()});
}

}  // namespace

bool QorScrollBar::init() {
  addChild(m_track = ImageView::create(), 0);
  addChild(m_bar = ImageView::create(), 1);
  return true;
}

void QorScrollBar::loadDefaultImages() {
  loadCustomerImages("gonggong/QDUI_jindutiaodicao.png", kDefaultInsets, "gonggong/QDUI_jindutiao.png", kDefaultInsets);
}

void QorScrollBar::loadCustomerImages(std::string_view trackFile, Rect trackInsets, std::string_view barFile, Rect barInsets) {
  loadStretchable(m_track, trackFile, trackInsets);
  loadStretchable(m_bar, barFile, barInsets);
}

void QorScrollBar::setSize(float viewLength, float contentLength) {
  m_isScrollable = viewLength < contentLength;
  setVisible(m_isScrollable);
  // The bar is to the track as the view is to the content: 200 of 800 gives a bar of 50.
  if (m_isScrollable) setLength(viewLength, viewLength * viewLength / contentLength);
}

void QorScrollBar::setLength(float trackLength, float barLength) {
  m_trackLength = trackLength;
  m_barLength = barLength;
  m_track->setSize({m_track->getSize().width, trackLength});
  m_bar->setSize({m_bar->getSize().width, barLength});
}

void QorScrollBar::setBarPos(float fraction) {
  const float travel = m_trackLength - m_barLength;
  // Measured upwards from the middle of the track. With a track of 200 and a bar of 50, 0 gives 75
  // and 1 gives -75. The clamp keeps the bar on its track when the view is pulled past an end.
  m_bar->setPositionY(travel / 2 - travel * std::clamp(fraction, 0.0f, 1.0f));
}

void QorScrollBar::showAt(float fraction) {
  if (!m_isScrollable) return;
  // A fade still running would keep lowering the opacity that is set below.
  stopActionByTag(kFadeAction);
  setVisible(true);
  setOpacity(kOpaque);
  setBarPos(fraction);
  runAction(act::fadeOut(kFadeSeconds), kFadeAction);
}
