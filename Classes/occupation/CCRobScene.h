#pragma once

#include <array>
#include <vector>

#include "data/DataTable.h"
#include "shell/QorScene.h"

namespace engine {
class ImageView;
class ScrollView;
class TouchGroup;
class Widget;
enum class TouchEvent;
}  // namespace engine

struct PropChip;

/// One item whose chips can be robbed, and the chips of it that the player owns.
struct RobProp {
  static constexpr int kMostChips = 5;
  int nPropId = 0;                           ///< The item's config id.
  int nChipNum = 0;                          ///< How many chips make the item; at most `kMostChips` are shown.
  std::array<int, kMostChips> nChipCount{};  ///< Owned, by the chip's position less one.
};

enum RobScene_UI { ROB_SCENE_UI = 0 };

/// A scene of its own for robbing item chips: a strip of the items that can be robbed, and for the chosen one a cell for
/// each of its chips, with those that the player owns filled in. A chip that he lacks is asked for from the server, whose
/// answer is only acknowledged. A ring marks the chosen item, and the close button goes back to the town. The director owns
/// the scene.
class CCRobScene : public QorScene {
public:
  static constexpr int kSceneFileTag = 4;
  static constexpr int kUiNodeTag = 10003;
  /// Runs a new robbing scene, if its tables load.
  static void show();
  static CCRobScene* create() { return engine::create<CCRobScene>(); }

  bool init() override;
  void onEnter() override;
  void dealMsg(game_cmd::GameCmd cmd, const char* data, int len) override;

  void initGameScene();
  bool isHaveProp(const PropChip* chip);
  /// The item-table row of the chip's item, or -1 when there is none.
  int GetDocPropIndex(int nPropchipId);
  /// The chip-table row of the chip, or -1 when there is none.
  int GetDocPropChipIndex(int nPropchipId);
  engine::TouchGroup* GetRobLayer(RobScene_UI ui);
  void UpdataPropChip(int index);
  void OnClickProp(engine::Widget* sender, engine::TouchEvent event);
  void OnClickPropChip(engine::Widget* sender, engine::TouchEvent event);
  void OnWhetherRob(int button);

  const std::vector<RobProp>& robProps() const { return m_tagRobProp; }
  int selectedProp() const { return m_nSeleProp; }

private:
  /// The item-table row of an item, or -1.
  int propRow(int propId) const;
  /// Puts the ring around the chosen item of the strip.
  void markSelectedProp();
  void OnButtonClose();

  std::vector<RobProp> m_tagRobProp;
  DataTable m_docProp;
  DataTable m_docPropChip;
  engine::ScrollView* m_pScrollEquip = nullptr;
  engine::ImageView* m_selection = nullptr;
  int m_nSeleProp = -1;
  int m_nSeleChip = 0;
};
