#pragma once

/// The weather: one element whose damage is raised until its caster falls or the wave ends. `BattleLogic` owns it.
class Wather {
public:
  int GetWatherUp(int element) const { return element == m_element && element != kNoElement ? m_boost : 0; }

  /// False when the present weather holds out. Takes a draw unless one of the two elements restrains the other.
  bool ChangeWather(int element, int casterId, int casterCamp, int casterLevel, int boost);
  /// Clears the sky without an event.
  void ReSetWather() { *this = {}; }
  void PetDie(int camp, int id);

private:
  static constexpr int kNoElement = 0;
  static constexpr int kNobody = -1;

  int m_element = kNoElement;
  int m_casterId = kNobody;
  int m_casterCamp = kNobody;
  int m_boost = 0;
};
