#pragma once

#include <functional>
#include <vector>

#include "data/ItemIds.h"
#include "sandbox.pb.h"

/// The player that a test starts from: one of the server's presets, and what is changed about it.
class PlayerSetup {
public:
  using Edit = std::function<void(sandbox::Player&)>;

  explicit PlayerSetup(sandbox::Preset preset) : m_preset(preset) {}

  [[nodiscard]] PlayerSetup with(Edit edit) const;
  [[nodiscard]] PlayerSetup withLevel(int level, int exp = 0) const;
  [[nodiscard]] PlayerSetup withVip(int level) const;
  [[nodiscard]] PlayerSetup withEnergy(int energy) const;
  [[nodiscard]] PlayerSetup withGold(int gold) const;
  [[nodiscard]] PlayerSetup withDiamonds(int diamonds) const;
  /// A count of 0 takes the item away.
  [[nodiscard]] PlayerSetup withItem(int itemId, int count) const;
  [[nodiscard]] PlayerSetup withPetLevel(int level) const;
  /// Adds a piece of equipment that nobody wears, refined to that level.
  [[nodiscard]] PlayerSetup withLoosePiece(int configId, int refineLevel = 0) const;
  /// Replaces all progress by these stages, from the first to the last.
  [[nodiscard]] PlayerSetup withStagesPassed(int first, int last, int stars = 3) const;

  sandbox::Preset preset() const { return m_preset; }
  void applyTo(sandbox::Player& player) const;

private:
  sandbox::Preset m_preset;
  std::vector<Edit> m_edits;
};

/// Level 1, with five creatures seated.
inline PlayerSetup newcomer() { return PlayerSetup(sandbox::NEWCOMER); }
/// Level 1 without a creature, which leads into the opening battle.
inline PlayerSetup emptyRole() { return PlayerSetup(sandbox::EMPTY); }
/// Rich, at a high level, with every stage of the chapters passed.
inline PlayerSetup veteran() { return PlayerSetup(sandbox::VETERAN); }
/// A veteran with 2,000 pets and 2,000 pieces of equipment: more than one frame can carry.
inline PlayerSetup hoarder() { return PlayerSetup(sandbox::HOARDER); }
