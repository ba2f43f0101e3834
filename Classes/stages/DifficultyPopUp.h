#pragma once

#include "stages/Dungeon.h"
#include "ui/Window.h"

inline constexpr int TAG_DAILY_DIFFICULTY = 999999998;
inline constexpr int TAG_GYM_DIFFICULTY = 999999999;

/// The choice among a dungeon's eight stages, with the day's attempts and a button to buy another. The dungeon's screen owns it,
/// and it closes itself.
class DifficultyPopUp : public engine::TouchGroup {
public:
  bool init() override;
  /// Shows the attempts anew.
  void OnupdataTimes();

protected:
  virtual Dungeon dungeon() const = 0;
  virtual void requestAttempt() const = 0;
  engine::Widget* row(int slot) const;

private:
  void showStage(int slot, int stage);
  void OnClickGuanKa(engine::Widget* button);
  void OnButtonbuyTimes();
  void OnClose() { removeFromParent(); }

  engine::Widget* m_body = nullptr;
  engine::Widget* m_footer = nullptr;
  engine::Node* m_buyHint = nullptr;
};

/// The pop-up of a daily dungeon.
class CCMessageDayFBLayer : public DifficultyPopUp {
public:
  /// For a `DailyDungeonKind`.
  static CCMessageDayFBLayer* create(int kind) { return engine::create<CCMessageDayFBLayer>(kind); }
  explicit CCMessageDayFBLayer(int kind) : m_kind(kind) {}

private:
  Dungeon dungeon() const override { return Dungeon::daily(m_kind); }
  void requestAttempt() const override;

  int m_kind;
};

/// The pop-up of the day's gym.
class CCPavilionMessageLayer : public DifficultyPopUp {
public:
  static CCPavilionMessageLayer* create() { return engine::create<CCPavilionMessageLayer>(); }
  bool init() override;

private:
  Dungeon dungeon() const override { return Dungeon::gym(); }
  void requestAttempt() const override;
};
