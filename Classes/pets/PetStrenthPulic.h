#pragma once

#include <array>
#include <vector>

#include "pets/SubView.h"
#include "shell/QorLayer.h"
#include "ui/Replies.h"
#include "ui/Window.h"

namespace engine {
class Armature;
class ImageView;
class LayerMultiplex;
class Sprite;
class Widget;
enum class MovementEvent;
}  // namespace engine
struct PetItem;
class PetStrengthJinhua;
class PetStrengthJinjie;
class PetStrengthTunshi;
class PetStrengthXunlian;
class PetStrengthHuanyuan;
class PetStrengPeiyang;
class PetStrengthWeiYang;
class PetStrengthWanShua;
class PetStrengthTuPo;

/// The pet growth hub: a full-screen window where the player picks one owned pet in a carousel and strengthens it on one of
/// nine tabs (`SubViewType`). It keeps the carousel, the tabs' red points and opening-level locks, help, close and a shared
/// success effect, and forwards the replies of five operations to their tabs. The running scene owns it; it closes itself.
///
/// Openers: one of the two `createAndAddToCurrentScene`, then, for a tab other than devour, `gotoSubView` (the caller checks
/// the tab's opening level).
class PetStrenthPulic : public QorLayer {
public:
  static constexpr int kTag = 51;

  static PetStrenthPulic* create() { return engine::create<PetStrenthPulic>(); }
  /// The open hub, or a new one on the devour tab with the first pet of the carousel chosen.
  static PetStrenthPulic* createAndAddToCurrentScene();
  /// The open hub with that pet chosen (its tab stays, its carousel is not rebuilt), or a new one that enters with it.
  static PetStrenthPulic* createAndAddToCurrentScene(int petId);
  /// While the town stands: reads the layouts of the hub and its nine tabs, which it builds in the frame that opens it, notes
  /// the glyphs of the hub and of its devour tab, which it opens on, and has the currency bar readied.
  static void readyAhead();

  ~PetStrenthPulic() override;
  bool init() override;
  void onEnter() override;
  /// The tabs' controls and the carousel; a tab switches them off while an effect of its own runs.
  void setTouchEnabled(bool on) override;

  /// Shows the tab, whether or not it is locked, and refreshes it.
  void gotoSubView(SubViewType type);
  /// Shows the current tab, fills it with the chosen pet and refreshes the red points.
  void updateUI();
  /// The shared success effect; the hub takes touches while it plays.
  void OnPlayAnimation();
  /// Rebuilds the carousel from the pet store and chooses that pet (-1: the first); an id that is not there keeps the
  /// previous choice.
  void reLoadAndSetSelected(int petId);
  /// Chooses that pet (-1: the first) in the carousel as it stands.
  void setSelectPet(int petId);
  /// Nothing to refresh of the hub's own; tabs call it once their effects end.
  void updateItems() {}
  /// The pet-food shop has closed: the feed tab rebuilds its food list.
  void updateFood();

  SubViewType getCurrentSubView() const { return m_currentType; }
  /// Null until a pet is chosen.
  PetItem* getSelectedPet() const;
  int getSelectedIndex() const { return m_selectedIndex; }
  /// The carousel's pet ids, in order.
  const std::vector<int>& carousel() const { return m_petIds; }

private:
  void loadingComplete();
  void bindButtons();
  void setSelect();
  void updateRedPoint();
  void updateLocks();
  void chooseFrom(int petId);

  void changeSubView(engine::Widget* sender);
  void closeOnTouch();
  void openHelp();
  void petimgTouch();
  void OnButtonL();
  void OnButtonR();
  void onArmatureMovement(engine::MovementEvent event);

  void xunlianCallback(const char* data, int len);
  void tunshiCallback(const char* data, int len);
  void jinjieCallback(const char* data, int len);
  void jinhuaCallback(const char* data, int len);
  void huanyuanCallback(const char* data, int len);

  PetStrengthJinhua* m_jinhua = nullptr;
  PetStrengthJinjie* m_jinjie = nullptr;
  PetStrengthTunshi* m_tunshi = nullptr;
  PetStrengthXunlian* m_xunlian = nullptr;
  PetStrengthHuanyuan* m_huanyuan = nullptr;
  PetStrengPeiyang* m_peiyang = nullptr;
  PetStrengthWeiYang* m_weiyang = nullptr;
  PetStrengthWanShua* m_wanshua = nullptr;
  PetStrengthTuPo* m_tupo = nullptr;
  std::array<SubView*, kSubViewCount> m_views{};

  engine::Widget* m_root = nullptr;
  engine::Widget* m_bg = nullptr;
  engine::TouchGroup* m_backLayer = nullptr;
  engine::TouchGroup* m_contentLayer = nullptr;
  engine::LayerMultiplex* m_tabs = nullptr;
  std::array<engine::Widget*, kSubViewCount> m_tabPictures{};
  std::array<engine::Widget*, kSubViewCount> m_selectMarks{};
  std::array<engine::Widget*, kSubViewCount> m_locks{};  ///< None for devour.
  std::array<engine::Sprite*, 3> m_redPoints{};          ///< Devour, evolve, advance.
  engine::ImageView* m_petPicture = nullptr;
  engine::Widget* m_right = nullptr;
  engine::Widget* m_left = nullptr;
  engine::Armature* m_effect = nullptr;

  SubViewType m_currentType = SUBVIEW_TUNSHI;
  /// Ids, not pointers: devouring and selling erase records while the hub is open.
  std::vector<int> m_petIds;
  int m_selectedPetId = 0;  ///< 0: no pet chosen yet.
  int m_selectedIndex = 0;
  int m_pendingPetId = -1;
  LifetimeLog m_lifetime{"PetStrength"};
  Replies m_replies{this};
};
