#pragma once

#include "data/GlobalEquipInfo.h"
#include "data/PetManager.h"
#include "data/TeamManager.h"
#include "net/msg/equip.pb.h"
#include "net/msg/pet.pb.h"
#include "tests/data/DataTest.h"

/// A handful of pets, specials and equipment, with numbers small enough to work with by hand.
class PetWorldTest : public DataTest {
protected:
  static constexpr int kCub = 101;  ///< Fire; the first form of family 1, with a special of every type.
  static constexpr int kHunter = 102;
  static constexpr int kElder = 103;
  static constexpr int kMegaElder = 104;
  static constexpr int kOtter = 202;  ///< Water; the second form of family 2, which has no first.
  static constexpr int kFireClaw = 11;
  static constexpr int kWeakFireBoots = 21;
  static constexpr int kFireBoots = 22;
  static constexpr int kWaterBoots = 23;

  void SetUp() override;
  static void loadTables();

  static PetManager& pets() { return *PetManager::getInstence(); }
  static CGlobalEquipInfo& bag() { return *CGlobalEquipInfo::GetInstance(); }
  static TeamManager& team() { return *TeamManager::getInstence(); }

  /// As the server sends them: a pet of level 1 that fights if it has a seat, and a piece that nobody has worked on.
  static pro_pet::PetInfo petInfo(int petId, int configId, int grid = kNoGrid);
  static pro_equip::EquipInfo equipInfo(int equipId, int configId, int grid = kNoGrid);
};
