#pragma once

#include <optional>

#include "engine/ui/TouchGroup.h"
#include "ui/Replies.h"
#include "ui/Window.h"

namespace engine {
class AtlasLabel;
class Label;
}  // namespace engine

/// The guild's boss of the moment: the picture of the day, the boss and the monsters of its group, its description and level,
/// the player's and the guild's boss scores and the fights left, and the button that starts a fight. The guild window owns it
/// as a child under `kTag`; the guild window's boss replies find it there and write back into it. It closes itself.
class CCGuildBossLayer : public engine::TouchGroup {
public:
  static constexpr int kTag = 9999999;
  static constexpr int kZOrder = 1;
  static CCGuildBossLayer* create() { return engine::create<CCGuildBossLayer>(); }
  /// The guild window, whose boss button opens this, has the tables that it reads and the pictures that it shows first
  /// made ahead, so that it opens within a frame.
  static void readyAhead();
  CCGuildBossLayer();
  bool init() override;

  /// Shows the scores and the fights left as `GuildManger` holds them.
  void OnUpdate();

  void OnButtonEixt();
  void OnButtonPKRank();
  void OnButtonIntegralRank();
  void OnButtonMyReward();
  void OnButtonStartPK();
  void OnButtonUpgradeLV();
  void OnSSetGuildBossLevel(const char* data, int len);
  /// The next boss level before the choice that has just been sent, to put back if the server refuses it.
  void rememberNextLevel(int level) { m_nextLevelBefore = level; }

  /// The most that one fight can score; 0 when the boss has no row.
  int m_scoreMax = 0;
  engine::Label* m_guildRankLabel = nullptr;
  engine::Label* m_myRankLabel = nullptr;

private:
  void bindButtons();
  void showDescription(int bossId);
  void showMonsters(int bossId);

  engine::Widget* m_body = nullptr;
  engine::AtlasLabel* m_myScore = nullptr;
  engine::AtlasLabel* m_guildScore = nullptr;
  engine::Label* m_fightsLeft = nullptr;
  std::optional<int> m_nextLevelBefore;
  LifetimeLog m_lifetime{"CCGuildBossLayer"};
  Replies m_replies{this};
};
