#pragma once

#include "shell/QorLayer.h"
#include "ui/Replies.h"
#include "ui/Window.h"

/// The choice of a camp, which the camp-change item leads to: one of the two camps or a random one, each confirmed first. It
/// has no close button and stays until the server grants a choice; then it asks for what comes next and closes. Whoever
/// creates it adds it to the scene.
class GuildCampLayer : public QorLayer {
public:
  /// `mode` 1 is a change of camp by the item, which goes on to the camp team battle; any other goes on to the guild.
  static GuildCampLayer* create(int mode) { return engine::create<GuildCampLayer>(mode); }
  explicit GuildCampLayer(int mode) : m_openMode(mode) {}
  bool init() override;
  int mode() const { return m_openMode; }

private:
  void btnTouch(int camp);
  void OnChooseCamp();
  void chooseCampCallback(const char* data, int len);

  int m_openMode;
  int m_chosenCamp = 0;  ///< 1 or 2, or 3 for a random one.
  bool m_isAsking = false;
  LifetimeLog m_lifetime{"GuildCampLayer"};
  Replies m_replies{this};
};
