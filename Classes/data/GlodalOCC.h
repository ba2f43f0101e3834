#pragma once

#include <map>

#include "data/Singleton.h"

/// One pack of the potential shop: its row of st_potential, and how often the player has bought it.
struct tagPotentialShop {
  int cost = 0;
  int num = 0;  ///< The limit.
  int potential = 0;
  int buy_number = 0;
};

/// The player's own hold on a land (rescal).
struct OccupationState {
  bool has_rescal = false;
  int occupy_time = 0;     ///< In server seconds; 0 without a land.
  int do_main = 0;         ///< The land's domain id.
  bool is_occupy = false;  ///< The land was taken empty rather than robbed.
  int area = 0;            ///< The area that the occupation screen shows.
  int buy_potential_times = 0;
  int buy_potential_id = 0;  ///< The pack whose purchase is under way.
};

/// The player's part in the territory occupation, and the potential shop by pack id; an unknown pack is blank.
/// It lives until the return to the login scene.
class CGlodalOCC {
public:
  static CGlodalOCC* GetInstance() { return Singleton<CGlodalOCC>::get(); }
  static void purge() { Singleton<CGlodalOCC>::purge(); }
  CGlodalOCC();

  OccupationState* GetGlobalUserData() { return &m_state; }

  int getCost(int packId) { return m_packs[packId].cost; }
  int getPotential(int packId) { return m_packs[packId].potential; }
  /// Purchases left.
  int getNum(int packId) { return m_packs[packId].num - m_packs[packId].buy_number; }
  void addBuyNumber(int packId) { ++m_packs[packId].buy_number; }
  void setBuyNumber(int packId, int times) { m_packs[packId].buy_number = times; }

private:
  OccupationState m_state;
  std::map<int, tagPotentialShop> m_packs;
};
