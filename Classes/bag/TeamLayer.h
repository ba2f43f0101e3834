#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "shell/QorLayer.h"
#include "ui/Replies.h"
#include "ui/Window.h"

namespace engine {
class AtlasLabel;
class ImageView;
class Label;
class TouchGroup;
}  // namespace engine
struct Equip;
struct PetItem;
struct TeamMember;
class EquipBagCell;
class EquipChooseLayer;
class EquipTempCell;
class PetChooseLayer;
class PetTempCell;

/// The team screen, the one place where pets are seated and equipment is worn. It shows five seats and, for the selected one,
/// the pet's picture, numbers, four equipment slots, combinations and awakening. It owns the pet and the equipment pickers as
/// children; the running scene owns it, and it closes itself.
class TeamLayer : public QorLayer {
public:
  static constexpr int kTag = 47;

  static TeamLayer* create() { return engine::create<TeamLayer>(); }
  static TeamLayer* createAndAddToCurrentScene() { return findOrAddWindow<TeamLayer>(kTag); }
  TeamLayer();
  ~TeamLayer() override;
  bool init() override;
  void onEnter() override;

  /// The tutorial's next step on this screen, as the callback of its overlay.
  void OnNewClickCell();

  // The refreshes, which tests and the tutorial call too.
  void setSelect(PetItem* pet);
  void setSelect(int slot);
  void clearContent();
  void updateRedPoint();
  void updateInfo();
  void updatePetJuexingLV();

  int selectedSlot() const { return m_selected; }

private:
  struct PendingEquip {
    int equipId;
    int grid;
  };

  void bindButtons();
  void registMsg();

  void showHelp();
  void backOnTouch(engine::Widget* sender, engine::TouchEvent event);
  void changePetOnTouch();
  void autoEquipOnTouch();
  void showPetDetail();
  void cellOnTouch(engine::Widget* sender, engine::TouchEvent event);
  void changeEquipOnTouch(engine::Widget* sender, engine::TouchEvent event);
  void showZhuHeTips(engine::Widget* sender, engine::TouchEvent event);

  // The requests and their replies: TeamRequests.cpp
  void selectPetCallback(PetTempCell* cell);
  void selectEquipCallback(EquipTempCell* cell);
  void sendUseEquip(int equipId);
  void unequipCallback(Equip* equip);
  void petFightCallback(const char* data, int len);
  void equipUseCallback(const char* data, int len);
  void equipUnUseCallback(const char* data, int len);

  // The awakening: TeamAwakening.cpp
  void loadJuexingData();
  void onJuexingDetailTouched();
  void onJuexingPanelTouched(engine::Widget* sender, engine::TouchEvent event);

  void setOneEquip(Equip* equip, int slot, int element);
  void setOneGroup(int combinationId, engine::Label* label);
  void setPetData(PetItem* pet, int slot);
  void openEquipPicker(int slot);
  void showSelected();
  TeamMember& selectedMember() const;
  PetItem* selectedPet() const;

  int m_selected = 0;
  std::optional<int> m_pendingUnequip;               // The piece named in the last take-off request.
  std::deque<PendingEquip> m_pendingEquips;          // Put-on requests, answered in order.
  std::optional<std::pair<int, int>> m_pendingSeat;  // Pet id and seat.
  int m_juexingLevel = 0;
  std::map<int, std::string> m_juexingTexts;
  engine::WeakPtr<engine::TouchGroup> m_juexingPanel;

  std::array<engine::Widget*, 5> m_petSlots{};
  std::array<engine::ImageView*, 5> m_petRedPoints{};
  std::array<PetTempCell*, 5> m_petCells{};
  std::array<engine::Widget*, 4> m_equipSlots{};
  std::array<EquipBagCell*, 4> m_equipCells{};
  std::array<engine::ImageView*, 4> m_equipRedPoints{};
  std::array<engine::Label*, 6> m_groupLabels{};
  std::array<int, 6> m_groupIds{};
  engine::ImageView* m_petFull = nullptr;
  engine::Label* m_hp = nullptr;
  engine::Label* m_attack = nullptr;
  engine::Label* m_speed = nullptr;
  engine::Label* m_defence = nullptr;
  engine::AtlasLabel* m_power = nullptr;
  engine::AtlasLabel* m_juexingNumber = nullptr;
  EquipChooseLayer* m_equipPicker = nullptr;
  PetChooseLayer* m_petPicker = nullptr;
  LifetimeLog m_lifetime{"TeamLayer"};
  Replies m_replies{this};
};
