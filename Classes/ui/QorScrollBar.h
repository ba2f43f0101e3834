#pragma once

#include "engine/ui/ImageView.h"

/// An upright indicator that shows for a moment how far a view is scrolled. Its origin is the middle of its track. Its parent
/// owns it.
class QorScrollBar : public engine::Node {
public:
  static QorScrollBar* create() { return engine::create<QorScrollBar>(); }
  bool init() override;

  void loadDefaultImages();
  /// The insets are the part of each picture that stretches, from its top left.
  void loadCustomerImages(std::string_view trackFile, engine::Rect trackInsets, std::string_view barFile, engine::Rect barInsets);

  /// Hides the scroll bar when all the content is in view.
  void setSize(float viewLength, float contentLength);
  void setLength(float trackLength, float barLength);
  /// 0 is the top and 1 the bottom.
  void setBarPos(float fraction);
  /// Shows the bar there, and fades out.
  void showAt(float fraction);

private:
  engine::ImageView* m_track = nullptr;
  engine::ImageView* m_bar = nullptr;
  float m_trackLength = 0;
  float m_barLength = 0;
  bool m_isScrollable = false;
};
