#pragma once

#include "data/FighterRecords.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TouchGroup.h"

/// One card of the arena's list: the player's own, an opponent with the challenge button, or a row of the ranking. The list
/// owns it; its tag is its place in the list.
class CCPvPUserLayer : public engine::ImageView {
public:
  static CCPvPUserLayer* create(bool isPKList, int playerId, bool topFifty) {
    return engine::create<CCPvPUserLayer>(isPKList, playerId, topFifty);
  }
  CCPvPUserLayer(bool isPKList, int playerId, bool topFifty);

  void SetInfo(tagPVPUserInfo info, bool isNewBest);
  const tagPVPUserInfo& info() const { return m_userInfo; }

private:
  void InitCardHead();
  void InitMeUI();
  void InitPKUserUI();
  void InitRankUI();
  void OnButtonPK();

  tagPVPUserInfo m_userInfo;
  bool m_isPKList;
  bool m_isNewBest = false;
};

/// A player's details and defence team, over the arena. The running scene owns it; the next touch on it closes it.
class CCUserInfoLayer : public engine::TouchGroup {
public:
  /// Over the arena's cards and under the dialogs.
  static constexpr int kZOrder = 999999;
  static CCUserInfoLayer* create(const tagPVPUserInfo& info) { return engine::create<CCUserInfoLayer>(info); }
  explicit CCUserInfoLayer(const tagPVPUserInfo& info);

  bool ccTouchBegan(const engine::Touch& touch) override;
  void ccTouchEnded(const engine::Touch& touch) override;
};
