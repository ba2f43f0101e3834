#pragma once

#include <string>

#include "engine/ui/TouchGroup.h"

namespace engine {
class Label;
}

/// The busy spinner, which swallows every touch while the client waits, and cancels the one in progress below it. Shows
/// are counted, and each takes one hide. There is one at most. The running scene owns it, so a change of
/// scene ends it whatever its count.
class WaitingLayer : public engine::TouchGroup {
public:
  static constexpr int kZOrder = 10001;
  static constexpr int kTouchPriority = -1280;

  static WaitingLayer* create() { return engine::create<WaitingLayer>(); }

  static void show();
  /// For a caller that is about to change the scene: a new spinner joins the one that runs a frame later.
  static void showAtNextFrame();
  static void hide();
  /// Ends the spinner, whatever its count.
  static void purge();
  static bool isShown() { return bool(waiting); }
  /// Writes across the spinner, if there is one.
  static void setTextLoad(const std::string& text);
  /// Gives up waiting, with a blank dialog.
  void timeout(float);

  bool init() override;
  void registerWithTouchDispatcher() override;
  bool ccTouchBegan(const engine::Touch&) override { return true; }

private:
  /// Counts one more show, and returns the spinner if that took a new one.
  static WaitingLayer* raise();
  void addToSceneAtNextFrame();
  void addToScene();

  static inline engine::WeakPtr<WaitingLayer> waiting;

  int m_extraShows = 0;
  engine::Label* m_label = nullptr;
};
