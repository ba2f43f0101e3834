#pragma once

#include "shell/QorLayer.h"
#include "ui/Window.h"

/// The choice between the two camps, which the camp-change item leads to: the player picks one, and the window asks the server
/// for it and closes once it is granted. Whoever creates it adds it to the scene; it closes itself.
class GuildCampLayer : public QorLayer {
public:
  /// `mode` 1 is a change of camp by the item.
  static GuildCampLayer* create(int mode);
  ~GuildCampLayer() override;
  bool init() override;
  int mode() const { return m_mode; }

private:
  void choose(int camp);
  void OnSChooseCamp(const char* data, int len);

  int m_mode = 0;
  int m_pendingCamp = 0;
  LifetimeLog m_lifetime{"GuildCampLayer"};
};
