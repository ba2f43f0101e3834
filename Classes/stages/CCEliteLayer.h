#pragma once

#include "stages/ChapterMap.h"

/// The map of the elite (jingying) chapters, six stages each, on the pages of the ordinary ones. The stage hub owns it.
class CCEliteLayer : public ChapterMap {
public:
  static CCEliteLayer* create(CCFBLayer& hub) { return engine::create<CCEliteLayer>(hub); }
  explicit CCEliteLayer(CCFBLayer& hub) : ChapterMap(hub, true, {"jingying.json", "Button_shouchang", "Image_bg"}) {}

  /// The next elite stage if its ordinary chapter is completed, or else the last one passed.
  static int GetCanUseTollgate();
  void ccTouchEnded(const engine::Touch& touch) override;

private:
  int frontier() const override { return GetCanUseTollgate(); }
  int reachedChapter() const override;
  void showWaypoint(engine::Widget* button, Progress) const override;
  void switchMap() override;
};
