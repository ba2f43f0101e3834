#pragma once

#include "stages/ChapterMap.h"

/// The map of the story's chapters, sixteen stages each. The stage hub owns it.
class CCOrdinaryLayer : public ChapterMap {
public:
  static CCOrdinaryLayer* create(CCFBLayer& hub) { return engine::create<CCOrdinaryLayer>(hub); }
  explicit CCOrdinaryLayer(CCFBLayer& hub) : ChapterMap(hub, false, {"putong.json", "Button_shouchang_0", "Image_bg_0"}) {}

  /// The stage after the last one passed, or the very last.
  static int GetCanUseTollgateEx();
  /// The same, but the last one passed while the next chapter needs a higher level.
  int GetCanUseTollgate() const;

private:
  int requiredLevel() const;
  int frontier() const override { return GetCanUseTollgate(); }
  int reachedChapter() const override;
  void showWaypoint(engine::Widget* button, Progress progress) const override;
  void switchMap() override;
  void OnButtonTollgate(int place) override;
  void OnMoveRight() override;
};
