#pragma once

#include <array>
#include <optional>

#include "data/PetItem.h"
#include "engine/core/Ref.h"
#include "engine/ui/TouchGroup.h"

namespace engine {
class Armature;
class CheckBox;
class ImageView;
class ScrollView;
enum class CheckBoxEvent;
}  // namespace engine
class Stars;

/// What the detail pop-up shows: one of the player's pets, or a handbook entry that the player may not own.
enum PetDetailType : int { kPetDetailOwned = 0, kPetDetailHandbook = 1 };

/// The pet detail pop-up (xiangqing): one pet on four tabs, its attributes, skills, traits (texing) and group bonuses (zuhe).
/// For an owned pet it steps to the previous and next pet by id and leads to the growth hub; for a handbook entry it offers
/// activation or recall. The running scene owns it under its tag; it closes itself.
///
/// Openers: `createAndAddToCurrentScene()`, then `setData(pet)` and `show()`; the handbook calls `showTujianDetail`.
class PetDetailLayer : public engine::TouchGroup {
public:
  static constexpr int kTag = 300;

  enum Tab : int { kTabAttributes, kTabSkills, kTabTraits, kTabGroups };

  static PetDetailLayer* create() { return engine::create<PetDetailLayer>(); }
  /// The open pop-up, or a new one on the running scene. It is not shown until `show`.
  static PetDetailLayer* createAndAddToCurrentScene();
  /// Opens a handbook entry: its config id, a property that is not used, its three grades, whether it is activated, and its
  /// stars. The pointer stays valid until the pop-up closes.
  static PetDetailLayer* showTujianDetail(int configId, int property, int grade1, int grade2, int grade3, bool activated,
                                          int stars);

  ~PetDetailLayer() override;
  bool init() override;
  void onEnter() override;

  /// Shows an owned pet: the header, the arrows and the attributes. The tab stays, and its list is not rebuilt.
  void setData(PetItem* pet);
  /// Pops the frame in, visible and touchable.
  void show();
  void setType(PetDetailType type);
  PetDetailType getType() const { return m_type; }
  /// Shows a handbook entry from a record of the pop-up's own. The property is not used.
  void setPetId(int configId, int property, int grade1, int grade2, int grade3, bool activated, int stars);
  /// Replaces the handbook animation by that of the icon id.
  void setTujianArm(int iconId);
  /// An activated entry offers recall, any other activation.
  void setTujianActiveState(bool activated);
  /// Shows the current tab, and rebuilds its list.
  void updateTab();
  int getCurrentTab() const { return m_currentTab; }
  /// Adds a skill row to the list at its row number.
  void setCellPostionAndAddToBox(engine::Widget* cell, int row);
  /// Whether one of the pet's three ordinary skill slots holds the skill.
  static bool hasSkill(const PetItem* pet, int skillId);
  /// The shown pet, or null: an owned pet that has left the store is gone.
  const PetItem* shownPet() const;
  PetItem* shownPet();
  /// Removes the pop-up at once, and moves the first-pet tutorial on.
  void close();

private:
  void findWidgets(const engine::Widget& root);
  void bindButtons();
  void showPetNumbers(PetItem& pet);
  void showForm(const PetConfig& config);

  // The tabs and their lists: PetDetailTabs.cpp
  void tabBtnOnTouch(engine::CheckBox* box, engine::CheckBoxEvent event);
  void setListRows(int rows, float step, float margin);
  void fillSkills(PetItem& pet);
  void fillTraits(const PetItem& pet);
  void fillGroups(const PetItem& pet);

  void closeBtnOnTouch(engine::Widget* sender, engine::TouchEvent event);
  void addStriveOnTouch();
  void gotoStrengthOnTouch();
  void changeLastPet();
  void changeNextPet();
  void activeTujianTouch();
  void OnReCallTouch();

  int m_currentTab = kTabAttributes;
  std::array<int, 3> m_grades{};  ///< The handbook entry's, for the recall pop-up.
  PetDetailType m_type = kPetDetailOwned;
  std::optional<int> m_ownedPetId;  ///< An id, since the store may drop the pet under the pop-up.
  PetItem m_handbookPet;            ///< The record of a handbook entry.
  bool m_showsHandbookPet = false;

  engine::Widget* m_frame = nullptr;       // "Image_1"
  engine::Widget* m_background = nullptr;  // "ImageView_bg"
  std::array<engine::CheckBox*, 4> m_tabs{};
  engine::Widget* m_ownedHeader = nullptr;    // "Panel_type_1" of the background
  engine::Widget* m_handbookPanel = nullptr;  // "Panel_type_2"
  engine::Widget* m_moreStrive = nullptr;     // "Button_nulizhi"
  engine::Widget* m_strengthen = nullptr;     // "Button_qianghua"
  engine::Widget* m_activate = nullptr;       // "Button_qianghua_0"
  engine::Widget* m_recall = nullptr;         // "Button_zhaohui"
  std::array<engine::Widget*, 3> m_gradeRows{};
  engine::ScrollView* m_list = nullptr;  // "ScrollView_box"
  engine::Widget* m_previous = nullptr;  // "Image_left1"
  engine::Widget* m_next = nullptr;      // "Image_right1"
  engine::Widget* m_previousEnd = nullptr;
  engine::Widget* m_nextEnd = nullptr;
  engine::Widget* m_attributesTab = nullptr;    // "Panel_shuxing"
  engine::Widget* m_numbers = nullptr;          // "Panel_type_1" of the attributes tab
  engine::Widget* m_handbookNumbers = nullptr;  // "Image_type_2"
  Stars* m_stars = nullptr;
  engine::WeakPtr<engine::Armature> m_handbookArmature;
};

/// The door to the pop-up: opens it on one of the player's pets, or on the first by id for 0. A pet that is gone opens nothing.
void openPetDetails(int petId);
