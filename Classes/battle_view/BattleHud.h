#pragma once

#include <cstdint>

#include "battle_view/BattleKinds.h"
#include "engine/scene/Texture.h"
#include "engine/ui/TouchGroup.h"

namespace engine {
class AtlasLabel;
class ImageView;
class Label;
}  // namespace engine
class CCGamePKLayer;
class CCPetLayer;

/// Where drops fly to be counted.
inline constexpr engine::Vec2 kDropCounterPosition{400, 610};

/// The battle's layout: the background, the counters, the switches and the row of fighter cards. The battle screen owns it,
/// and its widgets.
class BattleHud {
public:
  explicit BattleHud(CCGamePKLayer& battle);
  /// Hands the loader the pictures of the bar's layout, for a battle that opens in a frame or two, so that its first drawing
  /// does not decode them (nor, `Readied::Uploaded`, make their textures). A catch's bar has a dock of its own.
  static void preparePictures(engine::Readied readied = engine::Readied::Decoded, EnumPKStart kind = PKSTART_STAGE);

  /// The root of "BattleUI_1.json".
  engine::Widget* root() const { return m_root; }
  engine::ImageView* background() const { return m_background; }
  /// The counters and the pause button, drawn over the field.
  engine::Widget* topBar() const { return m_topBar; }
  /// Lies over all fighters and effects.
  engine::TouchGroup* topLayer() const { return m_topLayer; }

  /// The height on the screen at which the row of cards ends, cards included.
  float cardRowTop() const;

  /// Gives each of our fighters its card, the foremost fighter's on the right.
  void dealCards();
  void showBackground(int number);
  void showClock(int frame);
  void showGold(std::int64_t gold);
  void showWave(int wave);
  void showArrow(bool shown);
  /// The drop counter grows by `count`.
  void OnRewardIncrease(int count);

  void pointAtSpeedOnFirstStage();
  void removeGuideFinger();

private:
  void bindCards();
  void bindAutoSwitch();
  void bindSpeedSwitch();
  void bindTopBar();
  void liftOverTheField(engine::Widget& bar);
  void showWaveCount();
  void addArrow();
  void dealCard(int soleId, CCPetLayer& view, float rowStart);

  CCGamePKLayer& m_battle;
  engine::Widget* m_root;
  engine::ImageView* m_background;
  engine::ImageView* m_cardRow;
  engine::AtlasLabel* m_waveLabel;
  engine::TouchGroup* m_topLayer;
  engine::Widget* m_topBar = nullptr;
  engine::ImageView* m_arrow = nullptr;
  engine::Label* m_goldLabel = nullptr;
  engine::Label* m_itemLabel = nullptr;
  engine::Label* m_timeLabel = nullptr;
  engine::WeakPtr<engine::Node> m_guideArmature;
  std::int64_t m_pickedCount = 0;
};
