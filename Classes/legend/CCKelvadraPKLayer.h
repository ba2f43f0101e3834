#pragma once

#include "battle_view/BattleKinds.h"
#include "engine/ui/TouchGroup.h"
#include "ui/Replies.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

namespace engine {
class AtlasLabel;
class Widget;
}  // namespace engine

/// The legendary lair from the event's third week: the tries left, the four difficulties (each a stage), extra tries for
/// diamonds, and the event's coin shop. The running scene owns it under its tag; it closes itself, or the battle's result
/// removes it when the player goes on elsewhere.
class CCKelvadraPKLayer : public engine::TouchGroup, public BattleCaller {
public:
  static constexpr int kTag = TAG_LEGEND_EVENT_SCREEN;

  static CCKelvadraPKLayer* create() { return engine::create<CCKelvadraPKLayer>(); }
  bool init() override;

  /// After a purchase, and when the player comes back from a battle of the lair.
  void OnUpdateTimes();
  void OnReturnFromBattle(EnumPKStart) override {
    setVisible(true);
    OnUpdateTimes();
  }
  int remainingTimes() const { return m_nRemainTimes; }

private:
  static int remainingTries();

  void OnButtonExit();
  void OnButtonShop();
  void OnButtonOpenPK();
  void OnButtonCloseWidget();
  void OnButtonGoInPK(engine::Widget* sender);
  void OnButtonBuy();
  void OnButtonIsBuy();
  void OnSBuyZorvathTimes(const char* data, int len);
  void showTriesPanel();

  int m_nRemainTimes = 0;
  engine::Widget* m_pDifficultyWidget = nullptr;
  engine::AtlasLabel* m_pTimesLabel = nullptr;
  bool m_isBuying = false;
  Replies m_replies{this};
};
