#pragma once

#include "battle/IEvent.h"
#include "battle/TableRows.h"

class PetWarriors;

/// Whether a fighter can take a mega form, in which way, and whether it has it now. Each `PetWarriors` owns one.
class PetMega {
public:
  enum Form { Ordinary = 0, Mega = 1 };

  /// `data` is null for a pet without a mega form.
  PetMega(PetWarriors& owner, const MegaData* data) : m_owner(owner), m_megaData(data) {}

  bool CanMegaEvolve() const { return canEvolve(m_megaData); }
  static bool canEvolve(const MegaData* data) {
    return data && (data->mega_condition == MegaData::kActive || data->mega_condition == MegaData::kTriggered);
  }
  /// Whether it is the active kind, which the super skill takes and leaves.
  bool GetAccord() const { return m_megaData && m_megaData->mega_condition == MegaData::kActive; }
  Form GetMegaType() const { return m_megaType; }

  /// Both are false when there is nothing to do.
  bool PetMegaEvolve();
  bool PetMegaDegeneration();

  /// Zeros in the ordinary form.
  MegaFightData GetMegaFightData() const;

private:
  void enter(Form form);

  PetWarriors& m_owner;
  const MegaData* m_megaData;
  Form m_megaType = Ordinary;
};
