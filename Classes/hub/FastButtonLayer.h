#pragma once

#include "engine/ui/Panel.h"
#include "shell/QorLayer.h"

/// The quick menu: a row of shortcuts that rise from the bottom edge one after another. The town owns it.
class FastButtonLayer : public QorLayer {
public:
  static FastButtonLayer* create() { return engine::create<FastButtonLayer>(); }
  /// Hands the pictures that the layout does not name, the red points, to the loader before the town is built.
  static void preparePictures();
  bool init() override;

  void open();
  void close();
  void updateRedPoint();
  /// A modal menu dims the screen while it is up, and a touch beside its buttons lowers it.
  void enableModal(bool modal);
  /// What the tutorial calls when the team's shortcut is touched.
  void OnOpenTeam();

private:
  void OpenAndClose(engine::Widget*, engine::TouchEvent event);
  void FastFunction(engine::Widget* sender);
  void toggle();
  void openModal();
  void closeModal();

  engine::Panel* m_root = nullptr;
  engine::Widget* m_row = nullptr;
  engine::Widget* m_openButton = nullptr;
  bool m_isOpen = false;
  bool m_isModal = false;
};
