#pragma once

#include "collection/CatchPetInfo.h"
#include "engine/ui/TouchGroup.h"

/// The contest's ranking: the first ten players and the player's own rank, as the last ranking reply gave them. The contest
/// screen owns it; it closes itself.
class CCCatchPetRank : public engine::TouchGroup {
public:
  static constexpr int kRows = 10;
  static CCCatchPetRank* create() { return engine::create<CCCatchPetRank>(); }
  bool init() override;

  void UpdataRank();

private:
  void OnButtonExit() { removeFromParent(); }

  std::vector<CatchPetRank> m_rows;
  engine::Widget* m_table = nullptr;
};
