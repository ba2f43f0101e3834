#pragma once

#include <string>
#include <vector>

#include "data/Singleton.h"

namespace pro_pvp {
class PVPHistoryPack;
}

/// One past arena fight.
struct tagHistoryInfo {
  int replayer_id = 0;
  int attack_player_id = 0;
  int attack_player_level = 0;
  int attack_player_icon = 0;
  std::string attack_player_name;
  int defend_player_id = 0;
  int defend_player_level = 0;
  int defend_player_icon = 0;
  std::string defend_player_name;
  int seed = 0;
  int time = 0;
  int rank_change = 0;
  int result = 0;
};

tagHistoryInfo readHistoryInfo(const pro_pvp::PVPHistoryPack& pack);

/// The player's last six arena fights, newest first, until the return to the login scene.
class CGlodalPVP {
public:
  static CGlodalPVP* GetInstance() { return Singleton<CGlodalPVP>::get(); }
  static void purge() { Singleton<CGlodalPVP>::purge(); }

  const std::vector<tagHistoryInfo>& GetGlobalHistoryInfo() const { return m_fights; }
  /// A fight from the history reply goes to the end if there is room; a new one goes to the front and pushes the oldest out.
  void AddHistoryInfo(const tagHistoryInfo& fight, bool fromList);
  /// Whether there is no need to ask the server for the history.
  bool isSetAllData() const { return m_loaded || isFull(); }

private:
  bool isFull() const;

  std::vector<tagHistoryInfo> m_fights;
  bool m_loaded = false;
};
