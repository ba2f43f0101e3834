#pragma once

#include "engine/scene/Texture.h"
#include "ui/Window.h"

class CCFBLayer;

namespace engine {
class ImageView;
}

/// What the ordinary and the elite map (ditu) share: one chapter's page of stages, the pointer, the page turns and the star box.
/// The stage hub owns both maps.
class ChapterMap : public engine::TouchGroup {
public:
  void onEnter() override;
  /// No touch gets through to the town.
  bool ccTouchBegan(const engine::Touch& touch) override;

  /// Shows or hides the map, together with its touches.
  void setInFront(bool inFront);
  /// Catches up with the player's progress, and moves on to a chapter that has opened.
  void OnUpDataDiTu();
  /// Has the loader upload the page of a chapter that has opened, which `OnUpDataDiTu` moves on to, and keeps it through the
  /// purges of the caches until then. Nothing when no chapter has opened.
  void readyNextChapter();
  /// Shows the star box, which glows (guang) while it can be claimed.
  void SetGetGuang();

protected:
  /// Where the two layouts differ.
  struct Names {
    const char* layout;
    const char* favourites;
    const char* starBox;
  };
  /// A place on the page, compared with the frontier.
  enum class Progress { Passed, Frontier, Ahead };

  ChapterMap(CCFBLayer& hub, bool elite, Names names) : m_hub(hub), m_elite(elite), m_names(names) {}

  /// The furthest stage that can be entered.
  virtual int frontier() const = 0;
  /// The chapter that the player has come to, open or not.
  virtual int reachedChapter() const = 0;
  /// Shows one of the ten places between the key stages.
  virtual void showWaypoint(engine::Widget* button, Progress progress) const = 0;
  virtual void switchMap() = 0;
  virtual void OnButtonTollgate(int place);
  virtual void OnMoveRight();

  CCFBLayer& m_hub;
  int m_accessibleChapter = 0;
  int m_shownChapter = 0;
  bool m_turning = false;

private:
  void bindControls();
  void loadPage();
  void showWhenDecoded();
  void showPage();
  void showKeyStage(engine::Widget* button, int stage, Progress progress) const;
  engine::Widget* stageButton(int place) const;
  bool pointAt(int stage);
  void announceIfPassed(int chapter) const;
  void SetPage();
  /// True when a tap on the arrow of this direction turns the page.
  bool canTurn(int direction) const;
  /// An arrow readies the page that it leads to as the finger comes down, and turns to it as the finger lifts.
  void OnArrowLeft(engine::Widget* arrow, engine::TouchEvent event);
  void OnArrowRight(engine::Widget* arrow, engine::TouchEvent event);
  void OnMoveLeft();
  void turnPage(int direction);
  void OnMoveOver();

  const bool m_elite;
  const Names m_names;
  int m_reachedChapter = 0;
  bool m_pointerPending = false;  ///< The pointer shows when the turn ends.
  engine::Widget* m_root = nullptr;
  engine::Widget* m_page = nullptr;  ///< During a turn, the incoming one.
  engine::ImageView* m_pointer = nullptr;
  engine::PreparedTextures m_nextPage;
};
