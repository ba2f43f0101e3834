#pragma once

#include "collection/CatchPetInfo.h"
#include "engine/ui/TouchGroup.h"

/// A ranking: the first ten players and the player's own rank, as the last ranking reply gave them. The contest screen, or the
/// team battle's map with its kill ranking, owns it; it closes itself.
class CCCatchPetRank : public engine::TouchGroup {
public:
  static constexpr int kRows = 10;
  /// The contest's ranking, which it reads from the open contest.
  static CCCatchPetRank* create() { return engine::create<CCCatchPetRank>(); }
  /// Any other ranking, with its rows and the player's own place.
  static CCCatchPetRank* create(std::vector<CatchPetRank> rows, int selfRank);
  bool init() override;

  void UpdataRank();

private:
  void OnButtonExit() { removeFromParent(); }
  void build(int selfRank);

  std::vector<CatchPetRank> m_rows;
  engine::Widget* m_table = nullptr;
};
