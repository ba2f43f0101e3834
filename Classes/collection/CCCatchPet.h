#pragma once

#include "battle_view/BattleKinds.h"
#include "collection/CatchPetInfo.h"
#include "common/CCCatchPetRank.h"
#include "engine/ui/Widgets.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

class CCCatchPetRewardLayer;

/// The catching contest of the day: the tries left, the grid of pets caught, the player's score and rank, the featured pet and
/// the way into a catch battle. The hub scene owns it; it closes itself, or a battle that leads elsewhere closes it. While its
/// battle runs it stays hidden and deaf, and still hears the catch's reply.
class CCCatchPet : public engine::TouchGroup, public BattleCaller, public RankedScreen {
public:
  static constexpr int kTag = TAG_CATCH_CONTEST;

  static CCCatchPet* create(const CatchPetInfo& info) { return engine::create<CCCatchPet>(info); }
  explicit CCCatchPet(CatchPetInfo info) : m_info(std::move(info)) {}
  bool init() override;

  void OnUpdataCatchPet();
  void OnUpdataPetGird();
  /// The tries left, which a catch lowers before its battle and shows only after it.
  void OnUpdateTL();

  /// The server has sent a wild pet: the search through the grass plays, and then its battle begins.
  void SetCatchPetInfo(int petId, int strive, int roll, int rate);
  void OnStartCatch();
  void OnCatchSucc(int rank, int score);
  void OnFreeSucc();
  void OpenRank();
  void OnGetSucceed();
  void OnCloseReward();
  void SetBuyCatchTimesSucc(int tries);
  void setRanking(std::vector<CatchPetRank> rows) { m_ranking = std::move(rows); }

  int getSeleIndex() const { return m_selected; }
  int getMyRank() const override { return m_info.rank; }
  const CatchPetInfo& info() const { return m_info; }
  const std::vector<CatchPetRank>& ranking() const override { return m_ranking; }
  /// The pet of the grid at the selected slot, or null.
  const PetGird* selectedPet() const;

  void OnReturnFromBattle(EnumPKStart kind) override;

private:
  void bindButtons(engine::Widget* body);
  void showFeaturedPet();
  void OnButtonExit();
  void OnButtonRank();
  void OnButtonRankReward();
  void OnButtonReward();
  void OnButtonGoIn();
  void OnButtonbuyTL();
  void OnButtonHelp();
  void OnButtonClickPet(engine::Widget* slot);
  void OnOpenBuyTL();
  void OnBuyTL(int button);
  /// Hidden, it would still take the touches meant for its battle.
  void setShown(bool shown);

  CatchPetInfo m_info;
  CatchTarget m_catch;  ///< The wild pet of the current encounter.
  std::vector<CatchPetRank> m_ranking;
  int m_selected = 0;
  int m_purchaseLimit = 0;
  engine::WeakPtr<CCCatchPetRewardLayer> m_reward;
  engine::Label* m_score = nullptr;
  engine::Label* m_rank = nullptr;
  engine::AtlasLabel* m_tries = nullptr;
  engine::Widget* m_badge = nullptr;
  std::vector<engine::Widget*> m_slots;
};

/// Opens the contest on its state, replacing a screen that is open already.
void openCatchContest(const CatchPetInfo& info);
