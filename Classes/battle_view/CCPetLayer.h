#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "battle_view/Effects.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TouchGroup.h"
#include "ui/icons/PetIconPK.h"

/// One skill of a fighter, as far as its view has to know it.
struct SkillInfo {
  enum Kind : int { Normal = 1, Extra = 2, Super = 3, Speciality = 4 };

  int kind = Normal;
  int skillId = 0;
  int showProperty = 0;  ///< The number of the casting circle, which only extra skills show.
};

/// One change of a bar (blood is HP), on its way to the screen.
struct BloodArmature {
  int start = 0;
  int delta = 0;
  int steps = 1;  ///< Rendered frames.

  int valueWithStepsLeft(int left) const;
};

/// One fighter on the field: its figure and poses, its bars, its buff icons and the effects that play on it. It only shows,
/// and never talks to the simulation. The battle screen owns it and fills in the public fields. Its origin is at the feet.
class CCPetLayer : public engine::TouchGroup {
public:
  static CCPetLayer* create() { return engine::create<CCPetLayer>(); }
  bool init() override;

  /// Builds the figure of `m_modelId`, for each wave anew.
  void SetPetArmature(bool ours, float speed);
  /// Without a figure the poses do nothing.
  bool isCanPlay() const { return m_armature != nullptr; }
  bool isPlaying(std::string_view movement) const { return m_armature && m_armature->getCurrentMovement() == movement; }
  bool isInSuperSkillPose() const;
  engine::Armature* figure() const { return m_armature; }
  engine::Vec2 head() const { return getPosition() + engine::Vec2{0, m_height}; }

  // Getting about. The first place of a wave is taken at once, whatever `seconds` is.
  void glideTo(engine::Vec2 place, float seconds);
  /// A knock-back.
  void OnRepel(engine::Vec2 place);
  /// The end of a dash; nothing unless the figure is still in it.
  void OnMovePetEx(engine::Vec2 place);
  /// Lower fighters are drawn in front.
  void sortByHeight();

  // Poses
  void PlayMove();
  /// Unlike `PlayMove` it lets a walk go on, and leaves the scale alone.
  void keepWalking();
  void PlayStand();
  void PlayWin();
  void PlayHurt();
  void PlayDead();
  /// `effect` plays at `point`; `replacement` is the movement in place of the plain attack. Either may be `kNoName`.
  void PlayAttack(int skillId, engine::Vec2 point, std::string_view effect, const std::string& replacement);
  /// The cut-in of the super skill.
  void PlayBigRecruit(engine::Vec2 point, std::string_view effect, float speed);
  /// Swaps the figure, the ids and the super skill with those of the other form.
  void SetEvolution(bool changeIcon, bool mega);

  // Effects on the fighter
  /// The hit of the armature `effect`.
  void PlayHurt(engine::Vec2 point, std::string_view effect);
  void AddBuff(std::string_view icon, int buffId, float height);
  void RemoveBuff(int buffId, bool hasEndMovement);
  /// Flushes the figure red.
  void OnInjured();

  // The bars: CCPetLayerBars.cpp. `m_hp` or `m_power` has already been changed by that much.
  void SetPetBlood(int change);
  /// A change of 0 shows the anger as it is, at once.
  void SetPetPower(int change);
  engine::LoadingBar* hpBar() const { return m_hpBar; }

  /// As `PauseAllActions`, but the fighter also stops where it is, and stays bright in its super-skill pose.
  void StopAllPetActions(bool darken);
  void PauseAllActions(bool darken);
  void ContinueAllPetActions();
  /// Keeps the facing, and a boss's size.
  void SetScaleAll(float scale);
  void setAllSpeedScale(float speed);
  /// Ends every effect, and lets a living fighter stand.
  void CleanAllState();
  /// Removes the figure too.
  void CleanAllArmature();

  int m_hp = 0;
  int m_maxHp = 0;
  int m_power = 0;          ///< Anger.
  int m_residualPower = 0;  ///< The anger that a super skill leaves.
  bool m_dead = false;
  bool m_superSkillReady = false;
  bool m_placed = false;  ///< It has had its first place in this wave.
  float m_height = 0;     ///< Of the figure.

  /// Of the form that is shown, and of the other one; the other's model is 0 without a mega form.
  int m_modelId = 0;
  int m_petId = 0;
  int m_superSkillId = 0;
  int m_megaModelId = 0;
  int m_megaPetId = 0;
  int m_megaSuperSkillId = 0;
  std::string m_megaAura{kNoName};
  bool m_isMega = false;

  int m_advance = 0;
  int m_star = 0;
  int m_level = 0;
  bool m_isBoss = false;
  std::vector<SkillInfo> m_skillInfos;

  /// Our fighters' cards in the battle bar.
  bool m_hasIcon = false;
  int m_sortId = -1;
  engine::WeakPtr<PetIconPK> m_icon;
  engine::WeakPtr<engine::LoadingBar> m_iconHpBar;
  engine::WeakPtr<engine::LoadingBar> m_iconPowerBar;
  /// The catch overlay's `UpdateBlood`, held weakly, for a wild pet. It hears each percentage that the HP bar shows.
  std::function<void(int percent)> m_catchOverlay;

private:
  void buildFigure(float speed);
  void AnimationEvent(engine::Armature*, engine::MovementEvent event, const std::string& movement);
  void takePose(std::string_view movement);
  void placeAt(engine::Vec2 place);
  void landDash();
  float animationSpeed() const { return m_armature ? m_armature->getSpeedScale() : 1; }
  engine::Armature* addEffect(engine::Armature* effect, engine::Vec2 point, int zOrder);
  void tintBody(engine::Color tint);
  void OnInjuredOver(float);
  void stopHurtTint();

  void buildHpBar(bool ours);
  void OnBloodTime(float);
  void lingerHpBar();
  void showHp(int hp);
  void setHpBarShown(bool shown);
  void OnPowerTime(float);

  engine::RefPtr<engine::Armature> m_armature;
  int m_dashOffset = 0;
  engine::Vec2 m_destination;  ///< Where it stands once every glide, shudder and toss has ended.
  int m_hurtTint = 0;          ///< Frames left.

  EffectList m_effects;  ///< All of the following, the hits and the buff icons, whose tag is the buff's id.
  engine::WeakPtr<engine::Armature> m_cutIn;
  engine::WeakPtr<engine::Armature> m_superSkillEffect;
  engine::WeakPtr<engine::Armature> m_castCircle;
  engine::WeakPtr<engine::Armature> m_attackEffect;
  engine::WeakPtr<engine::Armature> m_megaAuraArmature;

  engine::ImageView* m_board = nullptr;
  engine::LoadingBar* m_hpBar = nullptr;
  std::deque<BloodArmature> m_hpQueue;  ///< The first one is running.
  std::deque<BloodArmature> m_powerQueue;
  int m_hpSteps = 0;  ///< Left of the running change; below 0 while the bar lingers.
  int m_powerSteps = 0;
  bool m_powerRunning = false;
};
