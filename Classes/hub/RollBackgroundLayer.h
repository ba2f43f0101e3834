#pragma once

#include <optional>

#include "ui/Window.h"

class FastButtonLayer;
namespace engine {
class Armature;
}

/// A building's two movements: at rest, and when something waits inside.
inline constexpr std::string_view kBuildingIdle = "action1";
inline constexpr std::string_view kBuildingCalling = "action2";

/// The town: buildings on a wheel that the player turns by dragging, under the top bar and the quick menu. The hub scene owns
/// it; MainLayer.h opens and closes it.
class RollBackgroundLayer : public engine::TouchGroup {
public:
  /// How far the town turns, in degrees clockwise.
  static constexpr float kLeastAngle = -60;
  static constexpr float kGreatestAngle = 75;
  static constexpr float kDegreesPerPoint = 0.1f;

  static RollBackgroundLayer* create() { return engine::create<RollBackgroundLayer>(); }
  /// Hands the scenery of the hour, the largest pictures of the game, to the loader before the town is built.
  static void prepareScenery();
  /// Hands the buildings' pictures to the loader before the town is built.
  static void prepareBuildings();
  RollBackgroundLayer();
  bool init() override;
  void onEnter() override;
  void onExit() override;
  /// Switches the touches of the town and its quick menu.
  void setEnabled(bool enabled);

  // Turning the town: TownDrag.cpp
  bool ccTouchBegan(const engine::Touch& touch) override;
  void ccTouchMoved(const engine::Touch& touch) override;
  void ccTouchEnded(const engine::Touch& touch) override;
  void ccTouchCancelled(const engine::Touch& touch) override;
  void setTouchEnabled(bool enabled) override;
  void update(float seconds) override;

  // TownRefresh.cpp
  /// Brings all that the town shows up to date with the stores and the server's clock, by the end of the frame.
  void updateTop();

  // The entrances that scripts and other screens use too: TownEntrances.cpp
  void OpenQianghua();   ///< Pet growth.
  void OpenZhuangBei();  ///< The forge.
  void OpenTower();
  void OpenPavileon();  ///< The gym.
  void OpenMega();
  void OpenOCC();  ///< Territory occupation.
  void OpenTB();   ///< Camp team battles.
  void OpenPvp();
  void OpenDiamond();
  void OpenChampionRoad();
  void openkelvadra();  ///< The legendary creature.
  // What the tutorial calls when the building that it points at is touched.
  void OnClickniuDan();
  void OnClickPvE();
  void OnClickReward();

  /// The wheel. Its rotation is the town's.
  engine::Widget* m_earth = nullptr;
  /// Where the last step of a drag left the wheel.
  float m_target_angle = 0;
  bool isDown = false;
  engine::Armature* m_arm_mega = nullptr;
  engine::Widget* m_mainUI = nullptr;
  /// All that does not turn, but the quick menu.
  engine::Widget* m_topPanel = nullptr;

private:
  using Entrance = void (RollBackgroundLayer::*)();
  /// A building of the wheel: its armature, the plot of the layout that it stands on, and what its tap opens.
  struct Building {
    const char* name;
    const char* plot;
    Entrance entrance;
    bool standsOnGround = true;
    engine::Armature* RollBackgroundLayer::*kept = nullptr;  ///< Where the town keeps it, for those that it plays later.
  };
  /// In the order in which they are built.
  static const Building kBuildings[];

  static engine::Armature* getArmature(const char* name);
  void buildTown();
  engine::Armature* addBuilding(const char* name, const char* panelName, Entrance entrance, bool standsOnGround = true);
  void buildTopBar();
  void buildSideButtons();
  void addChannelButtons();
  engine::Widget* bindButton(const char* name, Entrance entrance);
  /// Every control of the town goes through this.
  void listen(engine::Widget* button, Entrance entrance);
  /// Returns the button's highlight.
  engine::Armature* pinToRightEdge(engine::Widget* button);
  void startSnow();

  void keepNamePlatesInView();
  engine::Touch touchForWidgets(const engine::Touch& touch) const;
  void endDrag();
  void returnFromBackground() { isDown = false; }

  void updateRoleIcon();
  void refreshNow();
  void showNextFeatureTip();
  void showPlayer();
  void showWhatWaits();
  void setBgDay();
  void setBgNight();

  // The buildings
  void qianghuaBtnTouch();
  void mailBtnTouch();
  void qiandaolibaoTouch();  ///< The rewards.
  void youlunTouch();        ///< The cruise ship.
  void shopTouch();
  void craftBtnTouch();  ///< The stages.
  void niudanTouch();    ///< The capsule machine.
  void gonhuiTouch();    ///< The guild.
  void zhuangbeiqianghuaTouch() { OpenZhuangBei(); }
  void arenaBtnTouch();
  void heishiTouch();  ///< The black market, which sells pets.
  void belquntaTouch() { OpenChampionRoad(); }
  void qifuTouch();  ///< The shrine.
  void megaTouch() { OpenMega(); }
  void gateTouch() { OpenTB(); }
  void kelvadraTouch() { openkelvadra(); }

  // The fixed panel
  void addMoneyBtnTouch();
  void addDiamondBtnTouch() { OpenDiamond(); }
  void addTlBtnTouch();
  void addTLAlertCallback(int answer);
  void openRoleInfo();
  void huodongTouch();  ///< The activities.
  void OnButtonDoctor();
  void OnButtonQiandao();  ///< The sign-in.
  void OnButtonCZ();       ///< The top-up (chongzhi) offer.
  void addChatBtnTouch();
  void vipShopTouch();
  void menuFenXiang();  ///< Sharing.
  void OnButtonOpenFaceBook();

  LifetimeLog m_log{"RollBackgroundLayer"};
  FastButtonLayer* m_fastLayer = nullptr;
  engine::Widget* m_ground = nullptr;
  engine::Widget* m_clouds = nullptr;
  engine::Widget* m_topBar = nullptr;
  engine::Armature* m_mailBuilding = nullptr;
  engine::Armature* m_rewardBuilding = nullptr;
  engine::Armature* m_prayerBuilding = nullptr;
  engine::Armature* m_signInEffect = nullptr;
  engine::Node* m_snow = nullptr;
  struct NamePlate {
    engine::Widget* plate;
    engine::Vec2 resting;  ///< Under its building's foot.
  };
  std::vector<NamePlate> m_namePlates;

  engine::Vec2 m_touchBegin;
  engine::Vec2 m_touchLast;
  /// Where the touch began on the wheel, when it began on one of the wheel's buildings. The wheel may still be turning from
  /// the last fling, and a tap of a building is meant for the building, not for the point of the screen.
  std::optional<engine::Vec2> m_touchOnWheel;
  float m_beginAngle = 0;
  float m_lastStepX = 0;
  float m_flingSpeed = 0;  ///< Degrees a frame.
};
