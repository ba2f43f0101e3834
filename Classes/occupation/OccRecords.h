#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/RewardItem.h"

namespace pro_rascal {
class RescalData;
class BalanceData;
}  // namespace pro_rascal

/// One pet of a land's holder, as the land panels show it.
struct tagOccOtherPetInfo {
  int level = 0;
  int star = 0;
  int advance = 0;
  int config_id = 0;  ///< The species; the wire's `uu_id`.
};

/// One land as the occupation screens show it. Readers look past `is_taken` only when it is set.
struct OCCLandInfo {
  std::string name;  ///< The holder's.
  bool is_taken = false;
  int occupy_time = 0;  ///< In server seconds.
  int player_id = 0;
  int icon_id = 0;
  bool is_occupy = false;  ///< Taken empty, rather than robbed.
  int fight_power = 0;     ///< Of the holder's pets together.
  std::vector<tagOccOtherPetInfo> pets;
};

/// The nine lands of one area, by slot.
struct OCCAreaLayerInfo {
  int area = 0;
  std::array<OCCLandInfo, 9> lands;
};

/// The holder of one land, as the other-land pop-up shows him.
struct tagOccOtherInfo {
  int domain_id = 0;
  int occupy_time = 0;
  int player_id = 0;
  int icon_id = 0;
  int level = 0;  ///< The holder's player level.
  bool is_occupy = false;
  std::string name;
  int fight_power = 0;
  std::vector<tagOccOtherPetInfo> pets;
};

/// The first land of one area, for the area overview.
struct OCCareaInfo {
  std::string name;
  bool is_taken = false;
  int player_id = 0;
  int occupy_time = 0;
};

struct OCCinfo {
  std::array<OCCareaInfo, 6> areas;
};

OCCLandInfo FillOccLandInfo(const pro_rascal::RescalData& wire);
tagOccOtherInfo FillOccOtherInfo(const pro_rascal::RescalData& wire);
/// The pets of the player's own team, in slot order, each refreshed first; and their power.
std::vector<tagOccOtherPetInfo> ownTeamPets();
/// What a settlement pays out; nothing counted 0.
std::vector<RewardItem> settlementRewards(const pro_rascal::BalanceData& balance);
