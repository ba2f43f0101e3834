#pragma once

#include <vector>

#include "battle_view/BattleKinds.h"
#include "data/FighterRecords.h"
#include "engine/ui/TouchGroup.h"
#include "ui/WindowTags.h"

class CCPvPHistoryLayer;
namespace engine {
class Label;
class LoadingBar;
class ScrollView;
enum class ScrollEvent;
}  // namespace engine

/// The arena: the player's rank, the opponents to challenge or the ranking, the arena points and their purchase, and the ways
/// to the history, the arena shop and the team. The running scene owns it under `PVP_LAYER_TAG`; it is hidden while one of its
/// fights or replays runs, and it owns the history window while that is open.
class CCPvPLayer : public engine::TouchGroup, public BattleCaller {
public:
  static constexpr int kTag = PVP_LAYER_TAG;
  static CCPvPLayer* create(int bestRank, int rank) { return engine::create<CCPvPLayer>(bestRank, rank); }
  /// The one that is open, hidden or not, or null.
  static CCPvPLayer* running();
  CCPvPLayer(int bestRank, int rank);

  void SetInfoPK();
  void SetInfoRank();
  void SendInfoPK();
  void SendInfoRank();
  /// Asks again for the tab that is showing.
  void SendUpdate();

  void SetRank(int rank);
  int GetRank() const { return m_rank; }
  int GetHistoryRank() const { return m_historyRank; }
  bool isShowingChallenges() const;

  void OnOpenHistory();
  void OnCloseHistory();
  void OnUpdateTL();
  void OnBuyTL(int button);

  void OnReturnFromBattle(EnumPKStart kind) override;

  /// The diamonds, paid once, for climbing from the best rank to `rank`, and the reward of holding `rank`.
  static int GetDiamond(int bestRank, int rank);
  static int GetAwarding(int rank);

  /// The entries of the tab that is showing, in display order.
  std::vector<tagPVPUserInfo> m_userList;
  /// Of the next fight or replay, drawn by a challenge or taken from a history row.
  int m_seed = 0;

private:
  void bindButtons(engine::Widget* body);
  void fillCards(bool challenges);
  void OnButtonExit();
  void OnButtonHistory();
  void OnButtonShop();
  void OnButtonTeam();
  void OnButtonTL();
  void OnButtonOpenPetPvp();
  void OnClickSele(engine::Widget* sender);
  void OnClickCell(engine::Widget* sender);
  void OnScrollViewEvent(engine::ScrollView* sender, engine::ScrollEvent event);

  int m_historyRank;
  int m_rank;
  float m_listHeight = 0;
  engine::ScrollView* m_list = nullptr;
  engine::LoadingBar* m_pointsBar = nullptr;
  engine::Label* m_points = nullptr;
  engine::Label* m_maxPoints = nullptr;
  engine::Widget* m_challengeTab = nullptr;
  engine::Widget* m_rankingTab = nullptr;
  engine::Widget* m_leftArrow = nullptr;
  engine::Widget* m_rightArrow = nullptr;
  engine::Widget* m_leftShade = nullptr;
  engine::Widget* m_rightShade = nullptr;
  engine::WeakPtr<CCPvPHistoryLayer> m_historyLayer;
};

/// `addLayout` for the arena's windows, whose layer stands 120 to the left.
engine::Widget* addArenaLayout(engine::Node* window, std::string_view file);
