#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/FighterBuilding.h"
#include "engine/core/Ref.h"

class CCPetLayer;

/// A pet's row of st_pet_mega, as far as the screen needs it.
struct PKPetMega {
  int megaPetId = 0;
  std::string megaBuff;  ///< The armature of the aura, or "null".
};

/// Makes the view of each fighter from its input record. The battle screen owns it.
class FighterViews {
public:
  using Camp = std::vector<engine::RefPtr<CCPetLayer>>;

  /// Until this has run, no view gets a mega form.
  void OnInItMegaDoc();
  /// The table that it reads.
  static constexpr std::string_view kMegaTable = "AllData/st_pet_mega.json";

  Camp ourCamp(const WoundedCamp& camp) const;
  Camp enemyCamp(const WoundedCamp& camp) const;
  /// `fighters` are the monsters of that wave.
  Camp monsterCamp(const std::vector<PetData>& fighters, const PKStageInfo& stage, int wave) const;

private:
  CCPetLayer* viewOf(const PetData& fighter) const;
  void addMegaForm(CCPetLayer& view) const;

  std::map<int, PKPetMega> m_petMegas;
};
