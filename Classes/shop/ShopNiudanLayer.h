#pragma once

#include <vector>

#include "engine/armature/Armature.h"
#include "shell/QorLayer.h"
#include "ui/Replies.h"
#include "ui/Window.h"

namespace engine {
class CheckBox;
enum class CheckBoxEvent;
class Label;
class LoadingBar;
class ImageView;
}  // namespace engine

/// The capsule machine: single and ten draws of pets on its gold and its diamond side, the anger gauge with its free draw, and
/// the view of what came out. It also carries the tutorial's two first draws. The running scene owns it; it closes itself.
class ShopNiudanLayer : public QorLayer {
public:
  static constexpr int kTag = 50;
  enum Side : int { kGoldSide, kDiamondSide };

  static ShopNiudanLayer* create() { return engine::create<ShopNiudanLayer>(); }
  static ShopNiudanLayer* createAndAddToCurrentScene() { return findOrAddWindow<ShopNiudanLayer>(kTag); }
  bool init() override;
  void onEnter() override;

  void updateUI();
  Side side() const { return m_side; }
  /// The pets of the last draw, by id, in the order they came.
  const std::vector<int>& drawnPets() const { return m_pets; }

private:
  void loadCallbackInit();

  bool checkDaoju(int lotteryId) const;
  int getMoney(int lotteryId) const;
  bool checkEnoughPetBag() const;
  void sendPetDrawMsg(int lotteryId);
  void drawOne();
  void drawTen();

  void oneDraw(engine::Widget* sender, engine::TouchEvent event);
  void tenDraw();
  void petKickDraw();
  void close(engine::Widget* sender, engine::TouchEvent event);
  void gotoGoldDraw(engine::CheckBox* sender, engine::CheckBoxEvent event);
  void gotoDiamondDraw(engine::CheckBox* sender, engine::CheckBoxEvent event);
  void isUseMidasCallback(int answer);
  void OnClickNewbieGuidelayer();
  void petMsgCallback(const char* data, int len);

  void playNiudanNormal();
  void playNiudanDraw();
  void effComplete(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
  void effing(engine::Armature* armature, const std::string& event, int originFrame, int currentFrame);
  void showEff();

  // The view of what came out: ShopNiudanReward.cpp
  void buildRewardView();
  void showReward();
  void setOneReward(engine::ImageView* picture, int petId);
  void showTip(engine::Widget* sender, engine::TouchEvent event);
  void closeReward(engine::Widget* sender, engine::TouchEvent event);
  void closeReardCallback();
  void againOne();
  void againTen();

  Side m_side = kGoldSide;
  int m_pendingLottery = 0;  // Of the draw on its way, or 0.
  std::vector<int> m_pets;
  std::vector<engine::WeakPtr<engine::Node>> m_effects;

  engine::Widget* m_board = nullptr;
  engine::CheckBox* m_goldBox = nullptr;
  engine::CheckBox* m_diamondBox = nullptr;
  engine::Label* m_costOne = nullptr;
  engine::Label* m_costTen = nullptr;
  engine::LoadingBar* m_gauge = nullptr;
  engine::Widget* m_goldPanel = nullptr;
  engine::Widget* m_diamondPanel = nullptr;
  engine::Widget* m_blocker = nullptr;
  engine::Armature* m_machine = nullptr;
  engine::Armature* m_capsule = nullptr;
  engine::Armature* m_flame = nullptr;
  QorLayer* m_reward = nullptr;
  engine::Widget* m_single = nullptr;
  engine::Widget* m_ten = nullptr;
  LifetimeLog m_lifetime{"ShopNiudanLayer"};
  Replies m_replies{this};
};
