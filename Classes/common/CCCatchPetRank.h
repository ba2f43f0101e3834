#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/TouchGroup.h"

/// One row of a ranking: of the contest, or of kills in a team battle.
struct CatchPetRank {
  int player_id = 0;
  std::string name;
  int score = 0;
  int rank = 0;
};

/// The screen whose ranking the pop-up's first form shows: the catching contest, under `TAG_CATCH_CONTEST`.
class RankedScreen {
public:
  virtual const std::vector<CatchPetRank>& ranking() const = 0;
  virtual int getMyRank() const = 0;

protected:
  ~RankedScreen() = default;
};

/// A ranking: the first ten players and the player's own place, as the last ranking reply gave them. The contest screen, or the
/// team battle's map with its kill ranking, owns it; it closes itself.
class CCCatchPetRank : public engine::TouchGroup {
public:
  static constexpr int kRows = 10;
  /// Where one form of the ranking keeps its widgets.
  struct Form {
    const char* layout;
    const char* table;
    const char* rank;
    const char* name;
    const char* score;
    const char* self;
  };

  /// The contest's ranking, which it reads from the open contest.
  static CCCatchPetRank* create() { return engine::create<CCCatchPetRank>(); }
  /// The camp battle's kill ranking, with its rows and the player's own place; its scores are kills.
  static CCCatchPetRank* create(std::vector<CatchPetRank> rows, int self) {
    return engine::create<CCCatchPetRank>(std::move(rows), self);
  }
  CCCatchPetRank() = default;
  CCCatchPetRank(std::vector<CatchPetRank> rows, int self) : m_rows(std::move(rows)), m_killsPlace(self) {}
  bool init() override;

  void UpdataRank();

private:
  void OnButtonExit() { removeFromParent(); }
  void build(const Form& form, int self);

  std::vector<CatchPetRank> m_rows;
  /// The player's place in the kill ranking; empty for the contest's, whose rows and place come from the contest.
  std::optional<int> m_killsPlace;
  const Form* m_form = nullptr;
  engine::Widget* m_table = nullptr;
};
