#pragma once

#include <vector>

#include "data/PayRules.h"
#include "engine/ui/TouchGroup.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

namespace engine {
class PageView;
class ScrollView;
enum class PageEvent;
}  // namespace engine
class MainBgLayer;
class CCVIPLayerEx;

/// The VIP screen: the player's level and the way to the next, the packs for sale, and a page of privileges for each level.
/// Every opener adds it to the running scene under `kTag` (`openVipScreen`); the hub's purchase replies find it there. It
/// closes itself.
class CCVIPLayer : public engine::TouchGroup {
public:
  static constexpr int kTag = TAG_VIP_SCREEN;
  static constexpr int kZOrder = 9999;

  static CCVIPLayer* create(bool topUpPage) { return engine::create<CCVIPLayer>(topUpPage); }
  explicit CCVIPLayer(bool topUpPage) : m_topUpPage(topUpPage) {}
  ~CCVIPLayer() override;
  bool init() override;
  void ccTouchEnded(const engine::Touch& touch) override;

  /// Refreshes the level, the bar and what the next level needs.
  void OnUpdate();
  /// After the first top-up the packs name their lasting bonus.
  void OnFirstTopUp();
  /// The bonus that the first top-up's thanks name.
  void setDiamond(int diamonds) { m_firstBonus = diamonds; }
  int firstBonus() const { return m_firstBonus; }
  void closeSecondList();
  bool isTopUpPage() const { return m_topUpPage; }
  int shownVipLevel() const { return m_shownLevel; }

private:
  void buildPackList();
  std::string describe(const tagPayInfo& pack) const;
  int extraCellIndex() const;
  void OnToggle();
  void showPage();
  void buildPrivileges();
  void OnCell(engine::Widget* sender, engine::TouchEvent event);
  void choosePack(int index);
  void pay();
  void payOnButton();
  void OnLeft();
  void OnRight();
  void OnPageTurned(engine::PageView* sender, engine::PageEvent event);
  void showLevel(int level);
  int vipRows() const;

  bool m_topUpPage;
  int m_shownLevel = 1;
  int m_chosen = 0;
  int m_firstBonus = 0;
  std::vector<tagPayInfo> m_packs;

  engine::Widget* m_vipPanel = nullptr;
  engine::Widget* m_topUpPanel = nullptr;
  engine::Widget* m_toggle = nullptr;
  engine::PageView* m_pages = nullptr;
  engine::Widget* m_left = nullptr;
  engine::Widget* m_right = nullptr;
  engine::Widget* m_header = nullptr;
  engine::Widget* m_topUpRoot = nullptr;
  engine::Widget* m_vipRoot = nullptr;
  engine::ScrollView* m_list = nullptr;
  MainBgLayer* m_currencyBar = nullptr;
  engine::WeakPtr<CCVIPLayerEx> m_secondList;
  LifetimeLog m_lifetime{"CCVIPLayer"};
};

/// Every way to the VIP screen: it opens on its top-up page, over everything.
void openVipScreen();
/// Has the VIP screen's layout read, its glyphs noted and its pictures uploaded, so that the frame of the tap that opens it
/// only builds it.
void readyVipScreenAhead();
/// The VIP screen's part in a top-up that the server has confirmed, if the screen is open.
void thankForTopUp(bool wasFirstTopUp);
